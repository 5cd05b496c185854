// The Runegat, Tormax and Ostrel standalone-invoice forms on the two-area
// item routine: their sheets carried over, long services in turns with the
// withheld tax counted once, the held-back last product placed, Ostrel's
// discounts and observation, and a preview that writes nothing while its
// print button marks each invoice once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/NotaAvulsa.h"
#include "hostdb/Demo.h"
#include "platform/print/EscP.h"
#include "platform/rtl/SysUtils.h"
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

struct Forma {
  const char* nome;
  Rotina ex;
  bool dialogo;  // the print dialog before the set-up
  int produto, servico;  // the first line of each area
  int colunaDescricao;
  int linhaHora, colunaHora;
};

const Forma kFormas[] = {
    {"Runegat", ImprimeNotaAvulsaRunegat, false, 25, 39, 8, 18, 74},
    {"Tormax", ImprimeNotaAvulsaTormax, true, 31, 45, 11, 20, 152},
};


const Forma kOstrel = {"Ostrel", ImprimeNotaAvulsaOstrel, true, 26, 42, 8, 0, 0};

class RunegatTormaxAvulsaTest : public ::testing::Test {
 protected:
  std::int64_t Cria(std::int64_t numero, int produtos,
                    const std::vector<hostdb::TServicoAvulsoDemo>& servicos = {},
                    const std::string& corpo = "", int titulos = 1) {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = 7;
    n.Numero = numero;
    n.ObservacaoCorpo = corpo;
    n.Titulos = titulos;
    n.Itens = hostdb::ItensAvulsosDemo(produtos);
    std::int64_t s = hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
    if (!servicos.empty()) hostdb::AcrescentaServicosDemo(banco.Db(), s, servicos);
    return s;
  }
  std::string Situacao(std::int64_t s) {
    return Texto(banco.Db(),
                 "SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  std::string Titulos(std::int64_t s) {
    return Texto(banco.Db(),
                 "SELECT MIN(T.NUMERO_TITULO) FROM ZELTA_FIN.TITULO_RECEBER T,"
                 " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                 " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                 " AND R.SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  void Imprime(const Forma& f, const std::vector<std::int64_t>& notas) {
    impressora.impressos.clear();
    impressora.previstos.clear();
    impressora.mensagens.clear();
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
    for (std::int64_t n : notas)
      hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)",
                   {{"N", n}});
    testsupport::ScriptedDialogs dialogs;
    if (f.dialogo) dialogs.AnswerPrint(1);
    try {
      f.ex(&janela, &janela.RDprint());
    } catch (const rtl::EAbort&) {
    }
  }
  const Paginas& Saida() {
    if (!impressora.previstos.empty()) return impressora.previstos.back();
    return impressora.impressos.at(0);
  }

  BancoArquivo banco;
  Impressora impressora;
  host::NotaAvulsa janela{banco.Db()};
};

std::string Em(const print::TTextPage& p, int linha, int coluna, size_t n) {
  std::string l = Linha(p, linha);
  std::string t = coluna - 1 < static_cast<int>(l.size()) ? l.substr(coluna - 1, n) : "";
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

int Vezes(const Paginas& paginas, const std::string& texto) {
  int n = 0;
  for (const auto& p : paginas)
    for (int l = 1; l <= p.Linhas(); ++l)
      for (size_t k = Linha(p, l).find(texto); k != std::string::npos;
           k = Linha(p, l).find(texto, k + 1))
        ++n;
  return n;
}

std::string NomeServico(int k) {
  char d[32];
  std::snprintf(d, sizeof d, "SERVICO AVULSO %02d", k);
  return d;
}

// Ten products fill a sheet; the eleventh goes to the next one after the
// carried amount. Seven services: five a sheet, the rest carried over.
TEST_F(RunegatTormaxAvulsaTest, SheetsCarryOverAfterTenProductsOrFiveServices) {
  std::int64_t numero = 8100;
  for (const Forma& f : kFormas) {
    SCOPED_TRACE(f.nome);
    std::int64_t dez = Cria(++numero, 10);
    Imprime(f, {dez});
    ASSERT_EQ(Saida().size(), 1u);
    EXPECT_EQ(Vezes(Saida(), "A TRANSPORTAR"), 0);

    std::int64_t onze = Cria(++numero, 11);
    Imprime(f, {onze});
    const Paginas& p = Saida();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(Em(p[0], f.produto + 9, f.colunaDescricao, 17), "PRODUTO AVULSO 10");
    EXPECT_EQ(Em(p[0], f.produto + 10, 28, 29), "A TRANSPORTAR....    2.000,00");
    EXPECT_EQ(Em(p[1], f.produto, 8, 28), "DE TRANSPORTE ..... 2.000,00");
    EXPECT_EQ(Em(p[1], f.produto + 1, f.colunaDescricao, 17), "PRODUTO AVULSO 11");
    EXPECT_EQ(Em(p[0], 69, 71, 6), rtl::FormatFloat("000000", numero));
    EXPECT_EQ(Em(p[1], f.linhaHora, f.colunaHora, 8), "12:00:00");
    EXPECT_EQ(Em(p[0], f.linhaHora, f.colunaHora, 8), "");

    std::int64_t sete = Cria(++numero, 0, hostdb::ServicosAvulsosDemo(7));
    Imprime(f, {sete});
    const Paginas& s = Saida();
    ASSERT_EQ(s.size(), 2u);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Em(s[0], f.servico + k, 8, 17), NomeServico(k + 1));
    EXPECT_EQ(Em(s[0], f.servico + 5, 28, 27), "A TRANSPORTAR....    500,00");
    EXPECT_EQ(Em(s[1], f.servico, 2, 26), "DE TRANSPORTE ..... 500,00");
    EXPECT_EQ(Em(s[1], f.servico + 1, 8, 17), NomeServico(6));
    EXPECT_EQ(Em(s[1], f.servico + 2, 8, 17), NomeServico(7));
  }
}

// A 60-character service takes two turns (54, then 6) and a 28-character one
// two turns too (27, then 1); the withheld tax is counted once a service.
// The last product held back behind thirteen services with too few product
// lines on the sheet for them is placed all the same, every row once.
TEST_F(RunegatTormaxAvulsaTest, LongServicesTheWithheldTaxAndTheHeldBackProduct) {
  std::int64_t numero = 8200;
  for (const Forma& f : kFormas) {
    SCOPED_TRACE(f.nome);
    hostdb::TServicoAvulsoDemo a;
    a.Descricao = std::string(27, 'A') + std::string(27, 'B') + "CCCCCC";
    a.Preco = 1000;
    a.Irrf = 1.5;
    hostdb::TServicoAvulsoDemo b;
    b.Descricao = std::string(27, 'D') + "E";
    std::int64_t s = Cria(++numero, 0, {a, b});
    Imprime(f, {s});
    const auto& p = Saida().at(0);
    const int l = f.servico;
    EXPECT_EQ(Em(p, l, 8, 27), std::string(27, 'A'));
    EXPECT_EQ(Em(p, l + 1, 8, 27), std::string(27, 'B'));
    EXPECT_EQ(Em(p, l + 2, 8, 50), "Imposto de Renda Retido na Fonte 15,00");
    EXPECT_EQ(Em(p, l + 3, 8, 27), "CCCCCC");
    EXPECT_EQ(Em(p, l + 4, 8, 50), "Imposto de Renda Retido na Fonte 15,00");
    EXPECT_EQ(Em(p, l + 5, 8, 27), std::string(27, 'D'));
    EXPECT_EQ(Em(p, l + 6, 8, 27), "E");
  }
  for (const Forma& f : {kFormas[0], kFormas[1], kOstrel}) {
    SCOPED_TRACE(f.nome);
    std::int64_t retido = Cria(++numero, 1, hostdb::ServicosAvulsosDemo(13));
    Imprime(f, {retido});
    EXPECT_EQ(Vezes(Saida(), "PRODUTO AVULSO 01"), 1);
    EXPECT_EQ(Em(Saida().at(0), f.produto, f.colunaDescricao, 17), "PRODUTO AVULSO 01");
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(Vezes(Saida(), NomeServico(k)), 1) << k;
  }
}

// A preview writes nothing however often it runs; printing from its button
// marks each unprinted invoice once and renumbers its titles.
TEST_F(RunegatTormaxAvulsaTest, APreviewWritesNothingAndItsButtonPrintsAndMarksOnce) {
  std::int64_t numero = 8300;
  for (const Forma& f : {kFormas[0], kFormas[1], kOstrel}) {
    SCOPED_TRACE(f.nome);
    std::int64_t a = Cria(++numero, 1, hostdb::ServicosAvulsosDemo(1));
    std::int64_t b = Cria(++numero, 2);
    impressora.preview = true;
    impressora.imprimeDoPreview = false;
    for (int k = 0; k < 2; ++k) {
      Imprime(f, {a, b});
      EXPECT_EQ(impressora.previstos.size(), 1u);
      EXPECT_TRUE(impressora.impressos.empty());
      EXPECT_EQ(Situacao(a), "F");
      EXPECT_EQ(Situacao(b), "F");
    }
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '1234-1'"
                 " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER"
                 " FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
                 {{"S", a}});
    impressora.imprimeDoPreview = true;
    Imprime(f, {a, b});
    ASSERT_EQ(impressora.impressos.size(), 1u);
    EXPECT_EQ(Situacao(a), "I");
    EXPECT_EQ(Situacao(b), "I");
    EXPECT_EQ(Titulos(a), std::to_string(numero - 1) + "-1");
    // Printed again: nothing moves.
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '1234-1'"
                 " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER"
                 " FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
                 {{"S", a}});
    Imprime(f, {a});
    EXPECT_EQ(Titulos(a), "1234-1");
    impressora.preview = false;
    impressora.imprimeDoPreview = false;
  }
}

// Titles run in a grid as many a line as the form has columns, all of them;
// a 60-character product description takes 27, 32 and 1 characters.
TEST_F(RunegatTormaxAvulsaTest, TitlesRunOnAndLongDescriptionsTakeThreeLines) {
  struct Grade {
    int linha, porLinha, vencimento;
  };
  const Grade grades[] = {{21, 3, 8}, {25, 2, 90}};
  std::int64_t numero = 8700;
  for (size_t k = 0; k < 2; ++k) {
    const Forma& f = kFormas[k];
    SCOPED_TRACE(f.nome);
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = 7;
    n.Numero = ++numero;
    n.Itens = hostdb::ItensAvulsosDemo(1);
    n.Itens[0].Descricao = std::string(27, 'A') + std::string(32, 'B') + "C";
    n.Titulos = 7;
    Imprime(f, {hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial});
    const auto& p = Saida().at(0);
    const Grade& g = grades[k];
    EXPECT_EQ(Em(p, g.linha, g.vencimento, 10), "29/01/2024");
    // the seventh title opens the line after two (three) full ones
    EXPECT_EQ(Em(p, g.linha + 6 / g.porLinha, g.vencimento, 10), "15/07/2024");
    EXPECT_EQ(Em(p, f.produto, f.colunaDescricao, 28), std::string(27, 'A'));
    EXPECT_EQ(Em(p, f.produto + 1, f.colunaDescricao, 40), std::string(32, 'B'));
    EXPECT_EQ(Em(p, f.produto + 2, f.colunaDescricao, 40), "C");
  }
}

// Runegat: a sale to a public body shows the ICMS it is spared on line 59
// and its additional data below; with no ICMS there is no such line.
TEST_F(RunegatTormaxAvulsaTest, RunegatShowsTheIcmsAPublicBodyIsSpared) {
  if (hostdb::Scalar(banco.Db(), "SELECT COUNT(*) FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
                                 " WHERE CODIGO_SITUACAO_TRIBUTARIA = '000'")
          .AsInteger() == 0)
    hostdb::Exec(banco.Db(), "INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA"
                             " (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO) VALUES ('000', 'TRIBUTADA')");
  for (double icms : {12.0, 0.0}) {
    SCOPED_TRACE(icms);
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = 7;
    n.Numero = 8500 + static_cast<int>(icms);
    n.Itens = hostdb::ItensAvulsosDemo(2);
    for (auto& i : n.Itens) i.Icms = icms;
    n.ObservacaoAdicional = "ENTREGA NA PREFEITURA";
    std::int64_t s = hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 1"
                 " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = (SELECT SEQUENCIAL_CATEGORIA_PEDIDO"
                 " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
                 {{"S", s}});
    Imprime(kFormas[0], {s});
    const auto& p = Saida().at(0);
    if (icms > 0) {
      EXPECT_EQ(Em(p, 59, 2, 40), "Valor do ICMS descontado R$ 48,00");
      EXPECT_EQ(Em(p, 60, 2, 21), "ENTREGA NA PREFEITURA");
    } else {
      EXPECT_EQ(Em(p, 59, 2, 21), "ENTREGA NA PREFEITURA");
    }
  }
}

// An invoice printed elsewhere after this run read the selection is not
// marked or renumbered again: the run says so and stops, the invoices before
// it stay printed.
TEST_F(RunegatTormaxAvulsaTest, AnInvoicePrintedMeanwhileIsReportedAndLeftAlone) {
  std::int64_t antes = Cria(8601, 1);
  std::int64_t depois = Cria(8602, 1);
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '1234-1'"
                           " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER"
                           " FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                           " WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
               {{"S", depois}});
  // The other workstation's mark, while this run holds the first invoice.
  int vezes = 0;
  auto anterior = impressao::SetGanchoNumeroTomado([&](long long, double) {
    if (vezes++ == 0)
      hostdb::Exec(banco.Db(),
                   "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                   {{"S", depois}});
  });
  Imprime(kFormas[0], {antes, depois});
  impressao::SetGanchoNumeroTomado(anterior);
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_NE(impressora.mensagens[0].find("foi impressa em outra estação"), std::string::npos);
  EXPECT_EQ(Situacao(antes), "I");
  EXPECT_EQ(Titulos(depois), "1234-1");
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(impressora.impressos[0].size(), 1u);  // the first invoice's sheet only
}

// Runegat: an item with a reduced base in a group that reduces it shows the
// reduced base of its rate on line 59, the group's observation below.
TEST_F(RunegatTormaxAvulsaTest, RunegatShowsTheReducedBases) {
  std::int64_t s = Cria(8801, 2);
  hostdb::ObservacoesGrupoIcmsDemo(banco.Db(), s, {"BASE REDUZIDA CONFORME O REGULAMENTO"});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.ITEM_NOTA_SERVICO SET REDUCAO_BASE_ICMS = 20"
               " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", s}});
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_VEN.ITEM_GRUPO_ICMS SET REDUCAO = 20");
  Imprime(kFormas[0], {s});
  const auto& p = Saida().at(0);
  EXPECT_EQ(Em(p, 59, 2, 18), "Base Calc.Reduzida");
  EXPECT_EQ(p.TextoNoPapel(59, 29, 34), "400,00");
  EXPECT_EQ(Em(p, 60, 2, 36), "BASE REDUZIDA CONFORME O REGULAMENTO");
}

struct CasoObservacoesTormax {
  std::vector<std::string> observacoes;  // the products' ICMS-group texts
};

class ObservacoesTormax : public RunegatTormaxAvulsaTest,
                          public ::testing::WithParamInterface<CasoObservacoesTormax> {};

// Tormax: each ICMS-group observation takes a blank line of the product area
// under the products; the observations then print from the line reached.
TEST_P(ObservacoesTormax, EachObservationTakesABlankLineUnderTheProducts) {
  const auto& c = GetParam();
  std::int64_t s = Cria(8811, 2);
  hostdb::ObservacoesGrupoIcmsDemo(banco.Db(), s, c.observacoes);
  Imprime(kFormas[1], {s});
  ASSERT_EQ(Saida().size(), 1u);
  const auto& p = Saida()[0];
  EXPECT_EQ(Em(p, 32, 11, 17), "PRODUTO AVULSO 02");
  const int primeira = 33 + static_cast<int>(c.observacoes.size());
  for (int l = 33; l < primeira; ++l) EXPECT_EQ(Linha(p, l), "") << l;
  for (size_t k = 0; k < c.observacoes.size(); ++k)
    EXPECT_EQ(Em(p, primeira + static_cast<int>(k), 1, 60), c.observacoes[k]);
  EXPECT_EQ(Linha(p, primeira + static_cast<int>(c.observacoes.size())), "");
}

INSTANTIATE_TEST_SUITE_P(
    Tormax, ObservacoesTormax,
    ::testing::Values(CasoObservacoesTormax{{}},
                      CasoObservacoesTormax{{"ICMS DIFERIDO CONFORME O REGULAMENTO"}},
                      CasoObservacoesTormax{{"BASE REDUZIDA CONFORME O REGULAMENTO",
                                             "ICMS DIFERIDO CONFORME O REGULAMENTO"}}));

// Runegat's standalone sheet against its hand-written golden page and its printer bytes: the
// nature of operation in condensed print before its code, a product of 45 characters in two
// lines of the product area, each field where its column is on paper.
TEST_F(RunegatTormaxAvulsaTest, RunegatMatchesItsGoldenPageAndPrinterBytes) {
  hostdb::TNotaAvulsaDemo n;
  n.Empresa = 7;
  n.Numero = 8901;
  n.Itens = hostdb::ItensAvulsosDemo(2);
  n.Itens[0].Descricao = "CORTE BOVINO DIANTEIRO RESFRIADO A VACUO 10KG";
  std::int64_t s = hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.ITEM_NOTA_SERVICO SET CODIGO_NATUREZA_OPERACAO = 5101"
               " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", s}});
  impressora.preview = false;
  Imprime(kFormas[0], {s});
  ASSERT_EQ(impressora.impressos.size(), 1u);
  ASSERT_EQ(impressora.bytes.size(), 1u);
  const auto& p = impressora.impressos[0].at(0);
  EXPECT_EQ(print::TextoPagina(p, 1), testeimpressao::PaginaDoGabarito("avulsa_runegat.txt", p))
      << testeimpressao::ListaDeColocacoes(p);
  EXPECT_EQ(
      print::EscPVisivel(impressora.bytes[0]),
      print::EscPVisivel(testeimpressao::Gabarito("avulsa_runegat.prn", &impressora.bytes[0])));
}

// The fixed fields of the four forms stay on their page and apart.
TEST_F(RunegatTormaxAvulsaTest, TheFormsFieldsStayOnTheirPage) {
  for (const impressao::TLayout* l :
       {&impressao::LayoutAvulsaTruvel(), &impressao::LayoutAvulsaRunegat(),
        &impressao::LayoutAvulsaTormax(), &impressao::LayoutAvulsaOstrel()}) {
    SCOPED_TRACE(l->Nome);
    for (auto campos : {l->Cabecalho, l->Rodape})
      EXPECT_EQ(impressao::VerificaGrade(campos, l->Linhas, l->Colunas, 0, l->Pitch),
                std::vector<std::string>{});
  }
}

// Ostrel: twelve product lines a sheet, the discounts after the products
// (printed only without services) and after the services, the invoice
// observation where the items are, six titles of seven.
TEST_F(RunegatTormaxAvulsaTest, OstrelSheetsDiscountsObservationAndTitles) {
  auto desconto = [&](std::int64_t s) {
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO,"
                 " SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (:S, :S, 'ES', 5, 13)",
                 {{"S", s}});
  };
  std::int64_t treze = Cria(8401, 13, {}, "OBSERVACAO DA NOTA", 7);
  desconto(treze);
  Imprime(kOstrel, {treze});
  const Paginas& p = Saida();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Em(p[0], 37, 8, 17), "PRODUTO AVULSO 12");
  EXPECT_EQ(Em(p[0], 38, 28, 29), "A TRANSPORTAR....    2.400,00");
  EXPECT_EQ(Em(p[1], 26, 2, 28), "DE TRANSPORTE ..... 2.400,00");
  EXPECT_EQ(Em(p[1], 27, 8, 17), "PRODUTO AVULSO 13");
  EXPECT_EQ(Em(p[1], 28, 8, 21), "(#) DESCONTO ESPECIAL");
  EXPECT_EQ(Em(p[1], 28, 74, 10), "     5,00%");
  EXPECT_EQ(Em(p[1], 30, 7, 18), "OBSERVACAO DA NOTA");
  EXPECT_EQ(Em(p[0], 84, 87, 4), "8401");    // a continued sheet: the plain number
  EXPECT_EQ(Em(p[1], 84, 87, 6), "008401");  // the last one: six digits
  EXPECT_EQ(Em(p[0], 21, 1, 10), "Condicao.:");
  EXPECT_EQ(Em(p[0], 22, 74, 10), "17/06/2024");  // the sixth title
  EXPECT_EQ(Vezes({p[0]}, "15/07/2024"), 0);      // the seventh is not printed

  std::int64_t ambos = Cria(8402, 1, hostdb::ServicosAvulsosDemo(2));
  desconto(ambos);
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '   PRODUTO COM BRANCOS'"
               " WHERE SEQUENCIAL_NOTA_SAIDA = :S AND TIPO = 'P'",
               {{"S", ambos}});
  Imprime(kOstrel, {ambos});
  const auto& a = Saida().at(0);
  EXPECT_EQ(Vezes(Saida(), "DESCONTO ESPECIAL"), 1);  // the product discount prints nothing
  EXPECT_EQ(Em(a, 26, 8, 20), "PRODUTO COM BRANCOS");
  EXPECT_EQ(Em(a, 42, 5, 17), "SERVICO AVULSO 01");
  EXPECT_EQ(Em(a, 43, 5, 17), "SERVICO AVULSO 02");
  EXPECT_EQ(Em(a, 45, 8, 21), "(#) DESCONTO ESPECIAL");
  EXPECT_EQ(Em(a, 53, 84, 10), "    200,00");

  std::int64_t servicos = Cria(8403, 0, hostdb::ServicosAvulsosDemo(1), "SO SERVICOS");
  Imprime(kOstrel, {servicos});
  EXPECT_EQ(Em(Saida().at(0), 44, 7, 11), "SO SERVICOS");

  // The tax text of the invoice's operation, from line 70 in pieces of 46.
  hostdb::Exec(banco.Db(), "INSERT INTO ZELTA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO,"
                           " CODIGO_TIPO_IMPOSTO, OBSERVACAO) VALUES (5101, 1, :O)",
               {{"O", std::string(46, 'T') + "ICMS"}});
  Imprime(kOstrel, {servicos});
  EXPECT_EQ(Em(Saida().at(0), 70, 7, 46), std::string(46, 'T'));
  EXPECT_EQ(Em(Saida().at(0), 71, 7, 46), "ICMS");
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_MAT.OBSERVACAO_IMPOSTO");

  // The foot observation: 48 characters whole on line 70, 100 in pieces of 45.
  for (int tamanho : {48, 100}) {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = 7;
    n.Numero = 8404 + tamanho;
    n.Itens = hostdb::ItensAvulsosDemo(1);
    for (int k = 0; k < tamanho; ++k) n.ObservacaoAdicional += static_cast<char>('A' + k / 45);
    Imprime(kOstrel, {hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial});
    const auto& f = Saida().at(0);
    if (tamanho == 48) {
      EXPECT_EQ(Em(f, 70, 7, 60), std::string(45, 'A') + "BBB");
    } else {
      EXPECT_EQ(Em(f, 70, 7, 60), std::string(45, 'A'));
      EXPECT_EQ(Em(f, 71, 7, 60), std::string(45, 'B'));
      EXPECT_EQ(Em(f, 72, 7, 60), std::string(10, 'C'));
    }
  }
}

}  // namespace
