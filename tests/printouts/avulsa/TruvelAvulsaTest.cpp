// The Truvel standalone-invoice form and the two-area item routine it shares
// with the Runegat and Tormax forms: products and services turn by turn, the
// sheets they carry over, the withheld tax counted once, the held-back last
// product that always ends up placed; and the hand-over of company 3 from the
// Delvast, Olvik and Pelmor forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/NotaAvulsa.h"
#include "hostdb/Demo.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/NotaAvulsa.h"
#include "printouts/avulsa/DuasAreas.h"
#include "tests/printouts/Fixtures.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

using Rotina = void (*)(TF_Nota_Avulsa*, print::TRDprint*);
using Paginas = std::vector<print::TTextPage>;

class TruvelAvulsaTest : public ::testing::Test {
 protected:
  std::int64_t Cria(int empresa, std::int64_t numero, int produtos,
                    const std::vector<hostdb::TServicoAvulsoDemo>& servicos = {},
                    const std::string& descricao = "") {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = empresa;
    n.Numero = numero;
    n.Itens = hostdb::ItensAvulsosDemo(produtos);
    if (!descricao.empty() && !n.Itens.empty()) n.Itens[0].Descricao = descricao;
    std::int64_t s = hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
    if (!servicos.empty()) hostdb::AcrescentaServicosDemo(banco.Db(), s, servicos);
    return s;
  }
  std::string Situacao(std::int64_t s) {
    return Texto(banco.Db(),
                 "SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  std::string PrimeiroTitulo(std::int64_t s) {
    return Texto(banco.Db(),
                 "SELECT MIN(T.NUMERO_TITULO) FROM ZELTA_FIN.TITULO_RECEBER T,"
                 " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                 " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                 " AND R.SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  // The export on the invoices filed under key 0, the print dialog confirmed
  // when the form shows one.
  void Imprime(Rotina r, const std::vector<std::int64_t>& notas, bool dialogo = true) {
    impressora.impressos.clear();
    impressora.previstos.clear();
    impressora.mensagens.clear();
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
    for (std::int64_t n : notas)
      hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)",
                   {{"N", n}});
    testsupport::ScriptedDialogs dialogs;
    if (dialogo) dialogs.AnswerPrint(1);
    try {
      r(&janela, &janela.RDprint());
    } catch (const rtl::EAbort&) {
    }
  }
  // The pages the run showed or printed.
  const Paginas& Saida() {
    if (!impressora.previstos.empty()) return impressora.previstos.back();
    return impressora.impressos.at(0);
  }

  BancoArquivo banco;
  Impressora impressora;
  host::NotaAvulsa janela{banco.Db()};
};

// How many times a text stands on the pages.
int Vezes(const Paginas& paginas, const std::string& texto) {
  int n = 0;
  for (const auto& p : paginas)
    for (int l = 1; l <= p.Linhas(); ++l)
      for (size_t k = Linha(p, l).find(texto); k != std::string::npos;
           k = Linha(p, l).find(texto, k + 1))
        ++n;
  return n;
}

// The text at a line and column, without the blanks that end it.
std::string Em(const print::TTextPage& p, int linha, int coluna, size_t n) {
  std::string l = Linha(p, linha);
  std::string t = coluna - 1 < static_cast<int>(l.size()) ? l.substr(coluna - 1, n) : "";
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

// Lines whose text at the column is the one given.
int NaColuna(const Paginas& paginas, int coluna, const std::string& texto) {
  int n = 0;
  for (const auto& p : paginas)
    for (int l = 1; l <= p.Linhas(); ++l) n += Em(p, l, coluna, texto.size()) == texto;
  return n;
}

std::string NomeServico(int k) {
  char d[32];
  std::snprintf(d, sizeof d, "SERVICO AVULSO %02d", k);
  return d;
}

std::vector<hostdb::TServicoAvulsoDemo> Servicos(int n) {
  return hostdb::ServicosAvulsosDemo(n);
}

// Products only and services only: the lines of each area, the sheets they
// take and the carried amounts.
TEST_F(TruvelAvulsaTest, ProductsOrServicesAloneFillTheirAreasAndCarryOver) {
  struct Caso {
    int produtos, servicos;
    size_t folhas;
    // A line of the last sheet and what stands there at the column.
    int linha, coluna;
    const char* texto;
  };
  const Caso casos[] = {
      {8, 0, 1, 37, 16, "PRODUTO AVULSO 08"},
      {10, 0, 1, 39, 16, "PRODUTO AVULSO 10"},
      {11, 0, 2, 27, 16, "PRODUTO AVULSO 11"},
      {12, 0, 2, 28, 16, "PRODUTO AVULSO 12"},
      {0, 5, 1, 56, 20, "SERVICO AVULSO 05"},
      {0, 7, 2, 54, 20, "SERVICO AVULSO 07"},
  };
  std::int64_t numero = 7100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.produtos) + " produtos, " + std::to_string(c.servicos) +
                 " servicos");
    std::int64_t s = Cria(7, ++numero, c.produtos, Servicos(c.servicos));
    Imprime(ImprimeNotaAvulsaTruvel, {s});
    const Paginas& p = Saida();
    ASSERT_EQ(p.size(), c.folhas);
    EXPECT_EQ(Em(p.back(), c.linha, c.coluna, 17), c.texto);
    EXPECT_EQ(Vezes(p, "PRODUTO AVULSO"), c.produtos);
    EXPECT_EQ(NaColuna(p, 125, "    100,00"), c.servicos);  // each service's total, once
    EXPECT_EQ(Em(p[0], 5, 100, 6), rtl::FormatFloat("000000", numero));
    if (c.folhas == 1) {
      EXPECT_EQ(Vezes(p, "A TRANSPORTAR"), 0);
      EXPECT_EQ(Em(p[0], 66, 141, 8), c.produtos ? rtl::FormatFloat("#,##0.00", c.produtos * 200.0) : "0,00");
      continue;
    }
    // The first sheet closes under the area that filled, the next opens with
    // the same amount, the header again with the server's time.
    if (c.produtos) {
      EXPECT_EQ(Em(p[0], 40, 28, 29), "A TRANSPORTAR....    2.000,00");
      EXPECT_EQ(Em(p[1], 26, 8, 28), "DE TRANSPORTE ..... 2.000,00");
      EXPECT_EQ(Em(p[1], 27 + (c.produtos - 11), 16, 17), c.texto);
      EXPECT_EQ(Em(p[0], 42, 70, 6), "");  // no service masks
    } else {
      // the masks of the carried sheet stand over its service lines 52, 54 and 56
      EXPECT_EQ(Em(p[0], 52, 125, 10), "    100,00");
      EXPECT_EQ(Em(p[0], 53, 20, 17), "SERVICO AVULSO 02");
      EXPECT_EQ(Em(p[0], 52, 2, 20), std::string(20, '*'));
      EXPECT_EQ(Em(p[0], 57, 28, 27), "A TRANSPORTAR....    500,00");
      EXPECT_EQ(Em(p[1], 52, 2, 26), "DE TRANSPORTE ..... 500,00");
      EXPECT_EQ(Em(p[1], 53, 20, 17), "SERVICO AVULSO 06");
      EXPECT_EQ(Em(p[0], 42, 70, 6), "******");
      EXPECT_EQ(Em(p[0], 44, 70, 6), "******");
      EXPECT_EQ(Em(p[1], 62, 144, 10), "    700,00");
      EXPECT_EQ(Em(p[0], 62, 144, 10), "");
    }
    EXPECT_EQ(Em(p[0], 69, 71, 6), rtl::FormatFloat("000000", numero));
    EXPECT_EQ(Em(p[1], 19, 114, 8), "12:00:00");
    EXPECT_EQ(Em(p[0], 19, 114, 8), "");
    EXPECT_EQ(Em(p[1], 66, 83, 4), "0,00");  // the totals only on the last sheet
    EXPECT_EQ(Em(p[0], 66, 83, 4), "");
  }
}

// Long service descriptions take more than one turn; the withheld tax is
// counted once per service and printed under each of its turns.
TEST_F(TruvelAvulsaTest, LongServicesAndTheWithheldTax) {
  std::string longa;
  for (int k = 0; k < 170; ++k) longa += static_cast<char>('A' + k / 80);
  hostdb::TServicoAvulsoDemo s1;
  s1.Descricao = longa;
  s1.Preco = 1000;
  s1.Irrf = 1.2;
  s1.Iss = 5;
  hostdb::TServicoAvulsoDemo s2;
  s2.Descricao = "SERVICO CURTO";
  s2.Preco = 500;
  s2.Irrf = 1.2;
  hostdb::TServicoAvulsoDemo s3;
  s3.Descricao = "SEM RETENCAO";
  std::int64_t s = Cria(7, 7201, 0, {s1, s2, s3});
  Imprime(ImprimeNotaAvulsaTruvel, {s});
  const Paginas& p = Saida();
  ASSERT_EQ(p.size(), 1u);
  const auto& f = p[0];
  EXPECT_EQ(Em(f, 52, 20, 80), std::string(80, 'A'));
  EXPECT_EQ(Em(f, 53, 20, 80), std::string(80, 'B'));
  EXPECT_EQ(Em(f, 54, 8, 43), "Imposto de Renda Retido na Fonte 1% : 12,00");
  EXPECT_EQ(Em(f, 55, 20, 11), "CCCCCCCCCC");  // the third piece, in the next turn
  EXPECT_EQ(Em(f, 56, 8, 43), "Imposto de Renda Retido na Fonte 1% : 12,00");
  EXPECT_EQ(Em(f, 57, 20, 13), "SERVICO CURTO");
  EXPECT_EQ(Em(f, 58, 8, 43), "Imposto de Renda Retido na Fonte 1% : 18,00");
  EXPECT_EQ(Em(f, 59, 20, 12), "SEM RETENCAO");
  EXPECT_EQ(Em(f, 52, 125, 10), "  1.000,00");
  EXPECT_EQ(Em(f, 55, 125, 10), "");  // the values on the service's first turn only
  EXPECT_EQ(Em(f, 56, 144, 10), "       5,0");
  EXPECT_EQ(Em(f, 59, 144, 10), "     50,00");
  EXPECT_EQ(Em(f, 62, 144, 10), "  1.600,00");
}

// The last product waits while more than twelve services are pending and the
// sheet has too few product lines for them: it is placed all the same, and
// every row prints once.
TEST_F(TruvelAvulsaTest, AHeldBackProductIsPlacedAndEveryRowPrintsOnce) {
  for (int servicos : {13, 20}) {
    SCOPED_TRACE(servicos);
    std::int64_t s = Cria(7, 7300 + servicos, 1, Servicos(servicos));
    Imprime(ImprimeNotaAvulsaTruvel, {s});
    const Paginas& p = Saida();
    EXPECT_EQ(Vezes(p, "PRODUTO AVULSO 01"), 1);
    EXPECT_EQ(Em(p[0], 30, 16, 17), "PRODUTO AVULSO 01");
    EXPECT_EQ(NaColuna(p, 125, "    100,00"), servicos);  // each service's total, once
    EXPECT_EQ(Vezes({p.back()}, NomeServico(servicos)), 1);
    EXPECT_EQ(p.size(), static_cast<size_t>((servicos + 4) / 5));
  }
}

// A long product description: pieces of 45 on the lines below, the services
// beside them once ten product lines stand on the sheet.
TEST_F(TruvelAvulsaTest, ProductsAndServicesShareTheSheets) {
  std::string d(100, 'D');
  std::int64_t s = Cria(7, 7401, 9, Servicos(2), d);
  Imprime(ImprimeNotaAvulsaTruvel, {s});
  const Paginas& p = Saida();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Em(p[0], 30, 16, 45), std::string(45, 'D'));
  EXPECT_EQ(Em(p[0], 31, 16, 45), std::string(45, 'D'));
  EXPECT_EQ(Em(p[0], 32, 16, 11), std::string(10, 'D'));
  EXPECT_EQ(Em(p[0], 33, 16, 17), "PRODUTO AVULSO 02");
  // ten product lines: the first service goes, the second waits for the last product
  EXPECT_EQ(Em(p[0], 52, 125, 10), "    100,00");
  EXPECT_EQ(NaColuna({p[0]}, 125, "    100,00"), 1);
  EXPECT_EQ(Em(p[1], 52, 2, 26), "DE TRANSPORTE ..... 100,00");
  EXPECT_EQ(Vezes({p[1]}, "SERVICO AVULSO 02"), 1);
  EXPECT_EQ(Vezes(p, "PRODUTO AVULSO"), 8);
}

// Two invoices in one run: the second starts its areas and carried amounts
// afresh. The taxation summary prints its heading once, above its rows; four
// titles of five print.
TEST_F(TruvelAvulsaTest, EachInvoiceStartsAfreshAndTheSummaryHasOneHeading) {
  std::int64_t a = Cria(7, 7901, 11);
  hostdb::TNotaAvulsaDemo n;
  n.Empresa = 7;
  n.Numero = 7902;
  n.Itens = hostdb::ItensAvulsosDemo(11);
  n.Titulos = 5;
  std::int64_t b = hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
               " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO,"
               " BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES)"
               " VALUES (ZELTA_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, :S, 1, 1, 6101, 100, 7, 7,"
               " 'TRIBUTADA')",
               {{"S", b}});
  Imprime(ImprimeNotaAvulsaTruvel, {a, b});
  const Paginas& p = Saida();
  ASSERT_EQ(p.size(), 4u);
  for (size_t k : {size_t{0}, size_t{2}}) {
    EXPECT_EQ(Em(p[k], 30, 16, 17), "PRODUTO AVULSO 01");
    EXPECT_EQ(Em(p[k], 40, 28, 29), "A TRANSPORTAR....    2.000,00");
    EXPECT_EQ(Em(p[k + 1], 26, 8, 28), "DE TRANSPORTE ..... 2.000,00");
  }
  EXPECT_EQ(Em(p[2], 5, 100, 6), "007902");
  EXPECT_EQ(Em(p[3], 78, 92, 8), "Nat. Op.");
  EXPECT_EQ(Vezes({p[3]}, "Nat. Op."), 1);
  EXPECT_EQ(Em(p[3], 79, 93, 7), "   5101");
  EXPECT_EQ(Em(p[3], 80, 93, 7), "   6101");
  EXPECT_EQ(Em(p[2], 26, 139, 20), std::string(14, ' ') + "7902-4");
  EXPECT_EQ(Vezes({p[2]}, "7902-5"), 0);
}

// Truvel forces the preview: a preview writes nothing however often it runs;
// its print button prints, marks the invoice once and renumbers its titles.
TEST_F(TruvelAvulsaTest, APreviewWritesNothingAndItsPrintButtonMarksOnce) {
  std::int64_t s = Cria(7, 7501, 2);
  for (int k = 0; k < 2; ++k) {
    Imprime(ImprimeNotaAvulsaTruvel, {s});
    EXPECT_EQ(impressora.previstos.size(), 1u);
    EXPECT_TRUE(impressora.impressos.empty());
    EXPECT_EQ(Situacao(s), "F");
  }
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '1234-1'"
                           " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER"
                           " FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                           " WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
               {{"S", s}});
  impressora.imprimeDoPreview = true;
  Imprime(ImprimeNotaAvulsaTruvel, {s});
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(Situacao(s), "I");
  EXPECT_EQ(PrimeiroTitulo(s), "7501-1");
  EXPECT_EQ(Em(impressora.impressos[0].at(0), 26, 59, 20), std::string(14, ' ') + "7501-1");
}

// Twenty observation lines print below the products; twenty-one stop the
// run with the limit's message and mark nothing. A company without a number
// row is refused.
TEST_F(TruvelAvulsaTest, TwentyObservationLinesPrintAndTwentyOneStop) {
  const std::string corpo = std::string(133, 'O') + "FIM";
  for (int linhas : {20, 21}) {
    SCOPED_TRACE(linhas);
    std::int64_t s = Cria(7, 7700 + linhas, 2);
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :O"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"O", corpo}, {"S", s}});
    // Six texts of three pieces, and for 21 one more of one piece.
    std::vector<std::string> textos;
    for (int k = 0; k < 6; ++k) textos.push_back(std::string(300, static_cast<char>('A' + k)));
    if (linhas == 21) textos.push_back("ULTIMA");
    hostdb::ObservacoesGrupoIcmsDemo(banco.Db(), s, textos);
    impressora.imprimeDoPreview = true;
    Imprime(ImprimeNotaAvulsaTruvel, {s});
    impressora.imprimeDoPreview = false;
    if (linhas == 20) {
      ASSERT_TRUE(impressora.mensagens.empty());
      const auto& p = Saida().at(0);
      EXPECT_EQ(Em(p, 33, 16, 133), std::string(133, 'O'));
      EXPECT_EQ(Em(p, 34, 16, 3), "FIM");
      EXPECT_EQ(Em(p, 35, 16, 133), std::string(133, 'A'));
      EXPECT_EQ(Em(p, 52, 16, 34), std::string(34, 'F'));
      EXPECT_EQ(Situacao(s), "I");
    } else {
      ASSERT_EQ(impressora.mensagens.size(), 1u);
      EXPECT_EQ(impressora.mensagens[0], "A nota possui mais itens que o permitido!");
      EXPECT_TRUE(impressora.impressos.empty());
      EXPECT_EQ(Situacao(s), "F");
    }
  }
  std::int64_t sem = Cria(7, 7801, 1);
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 7");
  Imprime(ImprimeNotaAvulsaTruvel, {sem});
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_EQ(Situacao(sem), "F");
  EXPECT_TRUE(impressora.impressos.empty());
}

// The Delvast, Olvik and Pelmor forms hand a selection of company 3 (the
// demo's invoices with products only, services only and both) to Truvel; one
// that mixes company 3 with others is refused with nothing printed or written.
TEST_F(TruvelAvulsaTest, CompanyThreeGoesToTruvelAndMixedSelectionsAreRefused) {
  auto notas = [&](int empresa) {
    std::vector<std::int64_t> v;
    data::TQuery q(&banco.Db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA"
        " WHERE CODIGO_EMPRESA = :E AND ORIGEM = 'M' ORDER BY NOTA_SAIDA");
    q.ParamByName("E")->SetValue(rtl::Variant(static_cast<long long>(empresa)));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) v.push_back(q.Fields()[0]->AsInteger());
    return v;
  };
  std::vector<std::int64_t> tres = notas(3);
  ASSERT_EQ(tres.size(), 3u);
  std::int64_t dois = notas(2).at(0);
  std::int64_t um = Cria(1, 7602, 1);
  std::int64_t quatro = Cria(4, 7603, 1);
  for (Rotina r : {ImprimeNotaAvulsaDelvast, ImprimeNotaAvulsaOlvik, ImprimeNotaAvulsaPelmor}) {
    Imprime(r, tres);
    ASSERT_TRUE(impressora.mensagens.empty());
    const Paginas& p = Saida();
    ASSERT_EQ(p.size(), 4u);  // the third carries its twelve products over
    EXPECT_EQ(Em(p[0], 5, 100, 6), "003101");
    EXPECT_EQ(Em(p[0], 33, 16, 17), "PRODUTO AVULSO 04");
    EXPECT_EQ(Em(p[1], 5, 100, 6), "003102");
    EXPECT_EQ(Em(p[1], 52, 20, 20), "MANUTENCAO PREVENTIV");
    EXPECT_EQ(Vezes({p[1]}, "Imposto de Renda Retido na Fonte "), 1);
    EXPECT_EQ(Vezes({p[1]}, "% : 27,00"), 1);
    EXPECT_EQ(Em(p[2], 5, 100, 6), "003103");
    EXPECT_EQ(Em(p[3], 19, 114, 8), "12:00:00");
    for (std::int64_t n : tres) EXPECT_EQ(Situacao(n), "F");  // shown in the preview only
    for (const std::vector<std::int64_t>& mistura :
         {std::vector<std::int64_t>{um, dois, tres[0]}, std::vector<std::int64_t>{tres[0], quatro}}) {
      Imprime(r, mistura, false);
      ASSERT_EQ(impressora.mensagens.size(), 1u);
      EXPECT_NE(impressora.mensagens[0].find("empresa 3 em Truvel"), std::string::npos);
      EXPECT_TRUE(impressora.impressos.empty());
      EXPECT_TRUE(impressora.previstos.empty());
      for (std::int64_t n : mistura) EXPECT_EQ(Situacao(n), "F");
    }
  }
}

}  // namespace
