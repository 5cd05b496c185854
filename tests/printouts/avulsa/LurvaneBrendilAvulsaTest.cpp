// Lurvane's two standalone-invoice forms and Brendil's: their own statements
// over every invoice the host window selected, the items followed by the
// ICMS-group observations and carried over 14/13 lines, Lurvane's number
// under the lock with the rural property chosen in the window, and Brendil's
// stored or running number.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/NotaAvulsa.h"
#include "hostdb/Demo.h"
#include "platform/data/Driver.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/NotaAvulsa.h"
#include "tests/printouts/Fixtures.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

using Rotina = void (*)(TF_Nota_Avulsa*, print::TRDprint*);

class AvulsaPropriaTest : public ::testing::Test {
 protected:
  AvulsaPropriaTest() {
    Controla(0);
    Numeracao(1499);
  }
  void Controla(int valor) {
    hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = :C",
                 {{"C", valor}});
  }
  void Numeracao(long long ultima) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :N"
                 " WHERE CODIGO_EMPRESA = 1",
                 {{"N", ultima}});
  }
  std::int64_t Cria(std::int64_t numero, std::vector<hostdb::TItemAvulsoDemo> itens,
                    int titulos = 1, const std::string& origem = "M") {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = 1;
    n.Numero = numero;
    n.Itens = std::move(itens);
    n.Titulos = titulos;
    n.Origem = origem;
    n.ObservacaoCorpo = std::string(85, 'C') + "FIM";
    return hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
  }
  std::string Coluna(const char* coluna, std::int64_t s) {
    return Texto(banco.Db(),
                 std::string("SELECT ") + coluna +
                     " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  std::string Ultima() {
    return Texto(banco.Db(),
                 "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
  }
  std::string PrimeiroTitulo(std::int64_t s) {
    return Texto(banco.Db(),
                 "SELECT MIN(T.NUMERO_TITULO) FROM ZELTA_FIN.TITULO_RECEBER T,"
                 " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                 " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                 " AND R.SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  // ICMS-group observations for the invoice's products, category and state.
  void ObservacoesGrupo(std::int64_t nota, const std::vector<std::string>& textos) {
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO)"
                 " VALUES (991, 'G8')");
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 991"
                 " WHERE CODIGO_PRODUTO IN (SELECT CODIGO_PRODUTO"
                 " FROM ZELTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
                 {{"S", nota}});
    if (hostdb::Scalar(banco.Db(), "SELECT COUNT(*) FROM ZELTA_MAT.ESTADO WHERE UF = 'RS'")
            .AsInteger() == 0)
      hostdb::Exec(banco.Db(), "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES ('RS', 'RS')");
    hostdb::Exec(banco.Db(), "UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = 1 WHERE UF = 'RS'");
    for (size_t k = 0; k < textos.size(); ++k)
      hostdb::Exec(banco.Db(),
                   "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS,"
                   " SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO,"
                   " CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO)"
                   " SELECT :K, 991, SEQUENCIAL_CATEGORIA_PEDIDO, 1, '000', :O"
                   " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                   {{"K", static_cast<long long>(980 + k)}, {"O", textos[k]}, {"S", nota}});
  }
  // The clerk's run; with the form control on the window asks for the first number.
  bool Imprime(Rotina r, const std::vector<std::int64_t>& notas, const std::string& primeiro = "") {
    testsupport::ScriptedDialogs dialogs;
    if (!primeiro.empty()) dialogs.AnswerText(primeiro);
    janela.EscolheEmpresa(1);
    janela.Seleciona(notas);
    return janela.Imprime(r);
  }
  // The export called on invoices filed under key 0 by other means than the
  // window's list (which shows only manual ones).
  void ImprimeDireto(Rotina r, const std::vector<std::int64_t>& notas) {
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
    for (std::int64_t n : notas)
      hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)",
                   {{"N", n}});
    r(&janela, &janela.RDprint());
  }

  BancoArquivo banco;
  Impressora impressora;
  host::NotaAvulsa janela{banco.Db()};
};

struct FormaPropria {
  const char* nome;
  Rotina ex;
  int primeira;      // line of the first item
  int transportar;   // line and column of "A TRANSPORTAR" after a full first sheet
  int colunaTransportar;
  int deTransporte, colunaDeTransporte;  // the brought-forward line on a further sheet
  int colunaDescricao;
  int linhaAsterisco, colunaAsterisco;
  int linhaTotal;  // the totals line with the invoice's total
  int linhaNumero, colunaNumero, linhaNumeroPe, colunaNumeroPe;
};

const FormaPropria kFormas[] = {
    {"Lurvane", ImprimeNotaAvulsaLurvane, 19, 34, 32, 18, 32, 33, 41, 24, 43, 3, 130, 64, 124},
    {"LurvaneNovo", ImprimeNotaAvulsaLurvaneNovo, 19, 34, 32, 18, 32, 33, 41, 24, 43, 3, 130, 64,
     124},
    {"Brendil", ImprimeNotaAvulsaBrendil, 21, 36, 28, 20, 10, 10, 42, 14, 44, 3, 124, 63, 124},
};

// Fourteen one-line items fit a sheet; the fifteenth closes it with the
// running total and the marks and opens the next with the brought-forward
// line; the totals stand on the last sheet only.
TEST_F(AvulsaPropriaTest, FourteenLinesASheetThirteenOnceCarried) {
  std::int64_t numero = 8000;
  for (const FormaPropria& f : kFormas) {
    for (int itens : {14, 15, 28}) {
      SCOPED_TRACE(std::string(f.nome) + " " + std::to_string(itens));
      impressora.impressos.clear();
      std::int64_t s = Cria(++numero, hostdb::ItensAvulsosDemo(itens));
      ASSERT_TRUE(Imprime(f.ex, {s}));
      ASSERT_EQ(impressora.impressos.size(), 1u);
      const auto& p = impressora.impressos[0];
      ASSERT_EQ(p.size(), itens == 14 ? 1u : itens == 15 ? 2u : 3u);
      EXPECT_EQ(Linha(p[0], f.primeira).substr(f.colunaDescricao - 1, 17), "PRODUTO AVULSO 01");
      EXPECT_EQ(Linha(p[0], f.primeira + 13).substr(f.colunaDescricao - 1, 17),
                "PRODUTO AVULSO 14");
      for (size_t k = 0; k + 1 < p.size(); ++k) {
        SCOPED_TRACE(k);
        const double levado = 200.0 * (14 + 13 * static_cast<double>(k));
        // a further sheet's thirteen lines run from the line below its brought-forward one
        EXPECT_EQ(Linha(p[k], f.transportar - (k > 0 ? 1 : 0)).substr(f.colunaTransportar - 1),
                  "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", levado));
        EXPECT_EQ(Linha(p[k], f.linhaAsterisco).substr(f.colunaAsterisco - 1, 6), "******");
        EXPECT_EQ(Linha(p[k + 1], f.deTransporte).substr(f.colunaDeTransporte - 1),
                  "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", levado));
        EXPECT_EQ(Linha(p[k + 1], f.linhaNumero).substr(f.colunaNumero - 1, 6),
                  Linha(p[0], f.linhaNumero).substr(f.colunaNumero - 1, 6));
        EXPECT_EQ(Linha(p[k], f.linhaNumeroPe).substr(f.colunaNumeroPe - 1, 6),
                  Linha(p[0], f.linhaNumero).substr(f.colunaNumero - 1, 6));
      }
      if (itens == 15) {
        EXPECT_EQ(Linha(p[1], f.primeira).substr(f.colunaDescricao - 1, 17), "PRODUTO AVULSO 15");
      }
      const auto& ultima = p.back();
      EXPECT_EQ(Linha(ultima, f.transportar).find("A TRANSPORTAR"), std::string::npos);
      EXPECT_EQ(Linha(ultima, f.linhaAsterisco).find("******"), std::string::npos);
      EXPECT_NE(Linha(ultima, f.linhaTotal).find(rtl::FormatFloat("###,###,##0.00", 200.0 * itens)),
                std::string::npos);
      EXPECT_EQ(Coluna("SITUACAO", s), "I");
    }
  }
}

// Descriptions wrap at 40 (Lurvane, five lines at most) and 50 (Brendil,
// four); each piece is a used line of the sheet.
TEST_F(AvulsaPropriaTest, DescriptionsWrapAndCountTheirLines) {
  std::string longa;
  for (int k = 0; k < 250; ++k) longa += static_cast<char>('A' + k / 40);
  struct Caso {
    const FormaPropria& forma;
    int largura, pecas;
  } casos[] = {{kFormas[0], 40, 5}, {kFormas[2], 50, 4}};
  std::int64_t numero = 8100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.forma.nome);
    impressora.impressos.clear();
    auto itens = hostdb::ItensAvulsosDemo(3);
    itens[0].Descricao = std::string(c.largura, 'X') + "Y";
    itens[1].Descricao = longa;
    std::int64_t s = Cria(++numero, itens);
    ASSERT_TRUE(Imprime(c.forma.ex, {s}));
    const auto& p = impressora.impressos.at(0).at(0);
    const int col = c.forma.colunaDescricao - 1, l0 = c.forma.primeira;
    EXPECT_EQ(Linha(p, l0).substr(col, c.largura), std::string(c.largura, 'X'));
    EXPECT_EQ(Linha(p, l0 + 1).substr(col, 2), "Y");
    for (int k = 0; k < c.pecas; ++k)
      EXPECT_EQ(Linha(p, l0 + 2 + k).substr(col, c.largura), longa.substr(k * c.largura, c.largura))
          << k;
    EXPECT_EQ(Linha(p, l0 + 2 + c.pecas).substr(col, 17), "PRODUTO AVULSO 03");
  }
}

// The ICMS-group observations follow the items in condensed type, a blank
// line above each, a long one in pieces of 55 and 100; they count against
// the sheet, so many of them carry over instead of running into the totals.
TEST_F(AvulsaPropriaTest, GroupObservationsFollowTheItemsAndCarryOver) {
  for (const FormaPropria& f : {kFormas[0], kFormas[2]}) {
    SCOPED_TRACE(f.nome);
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = 991");
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_VEN.GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = 991");
    impressora.impressos.clear();
    std::int64_t s = Cria(f.primeira == 19 ? 8201 : 8202, hostdb::ItensAvulsosDemo(2));
    const std::string longa = std::string(55, 'L') + std::string(100, 'M') + "SOBRA";
    std::vector<std::string> textos = {"A " + longa};
    for (int k = 1; k <= 5; ++k) textos.push_back("B OBSERVACAO FISCAL " + std::to_string(k));
    ObservacoesGrupo(s, textos);
    ASSERT_TRUE(Imprime(f.ex, {s}));
    const auto& p = impressora.impressos.at(0);
    // 2 items, then 3 lines for the long one and 2 for each short one: 15 used lines.
    ASSERT_EQ(p.size(), 2u);
    const int l = f.primeira + 2;
    const int col = f.primeira == 19 ? 23 : 6;
    EXPECT_EQ(Linha(p[0], l), "");
    EXPECT_EQ(Linha(p[0], l + 1).substr(col, 55), "A " + std::string(53, 'L'));
    EXPECT_EQ(Linha(p[0], l + 2).substr(col, 100), "LL" + std::string(98, 'M'));
    EXPECT_EQ(Linha(p[0], l + 4).substr(col), "B OBSERVACAO FISCAL 1");
    EXPECT_EQ(Linha(p[0], f.transportar).substr(f.colunaTransportar - 1, 13), "A TRANSPORTAR");
    EXPECT_EQ(Linha(p[0], f.linhaAsterisco).substr(f.colunaAsterisco - 1, 6), "******");
    EXPECT_EQ(Linha(p[1], f.deTransporte).substr(f.colunaDeTransporte - 1, 13), "DE TRANSPORTE");
    EXPECT_EQ(Linha(p[1], f.deTransporte + 1).substr(col), "B OBSERVACAO FISCAL 5");
    for (int linha = f.primeira; linha < f.transportar; ++linha)
      EXPECT_EQ(Linha(p[0], linha).find("SOBRA"), std::string::npos);
  }
}

// Lurvane's number under the lock skips six zeros and goes to the titles;
// the title line shows the first title after the whole number; a reprint
// keeps everything; with the form control off the stored number row rises.
TEST_F(AvulsaPropriaTest, LurvaneNumbersUnderTheLockAndSkipsSixZeros) {
  struct Caso {
    long long ultima;
    const char* impresso;
    const char* gravado;
  } casos[] = {{1499, "1500", "1500"}, {999999, "000001", "1000001"}};
  std::int64_t numero = 8300;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gravado);
    impressora.impressos.clear();
    Numeracao(c.ultima);
    std::int64_t s = Cria(++numero, hostdb::ItensAvulsosDemo(1), 2);
    ASSERT_TRUE(Imprime(ImprimeNotaAvulsaLurvane, {s}));
    const auto& p = impressora.impressos.at(0).at(0);
    const size_t n = std::string(c.impresso).size();
    EXPECT_EQ(Linha(p, 3).substr(129, n), c.impresso);
    EXPECT_EQ(Linha(p, 64).substr(123, n), c.impresso);
    EXPECT_EQ(Linha(p, 16).substr(44, 17 + std::string(c.gravado).size()),
              std::string("Titulo : ") + c.gravado + "-1  VENC");
    EXPECT_EQ(Coluna("NOTA_SAIDA", s), c.gravado);
    EXPECT_EQ(Coluna("SITUACAO", s), "I");
    EXPECT_EQ(PrimeiroTitulo(s), std::string(c.gravado) + "-1");
    EXPECT_EQ(Ultima(), c.gravado);
    impressora.impressos.clear();
    ASSERT_TRUE(Imprime(ImprimeNotaAvulsaLurvane, {s}));
    EXPECT_EQ(Linha(impressora.impressos.at(0).at(0), 3).substr(129, n), c.impresso);
    EXPECT_EQ(Ultima(), c.gravado);
  }
}

// A failure while an invoice holds its number drops that invoice's number,
// titles and marks; the invoice before it stays committed.
TEST_F(AvulsaPropriaTest, LurvaneRollsBackTheInvoiceWhoseNumberingFails) {
  std::int64_t a = Cria(8401, hostdb::ItensAvulsosDemo(1));
  std::int64_t b = Cria(8402, hostdb::ItensAvulsosDemo(1));
  int tomadas = 0;
  auto antes = impressao::SetGanchoNumeroTomado([&](long long, double) {
    if (++tomadas == 2) throw std::runtime_error("falha simulada");
  });
  EXPECT_THROW(Imprime(ImprimeNotaAvulsaLurvane, {a, b}), std::runtime_error);
  impressao::SetGanchoNumeroTomado(antes);
  EXPECT_EQ(Coluna("NOTA_SAIDA", a), "1500");
  EXPECT_EQ(Coluna("SITUACAO", a), "I");
  EXPECT_EQ(Coluna("NOTA_SAIDA", b), "8402");
  EXPECT_EQ(Coluna("SITUACAO", b), "F");
  EXPECT_EQ(PrimeiroTitulo(b), "8402-1");
  EXPECT_EQ(Ultima(), "1500");
}

// The rural property chosen in the window is every invoice's address; its
// state, when it has one, is written back; without one the invoice's state
// is left as it was. A company without a number row is refused.
TEST_F(AvulsaPropriaTest, LurvanePrintsTheChosenRuralPropertyOnEveryInvoice) {
  std::int64_t prop = hostdb::CriaPropriedadeRuralDemo(banco.Db(), "Fazenda Boa Vista", "0870077");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_COOP.PROPRIEDADE_RURAL SET BAIRRO = 'Linha Bonita', CIDADE = 'Putinga'"
               " WHERE ID_PROPRIEDADE_RURAL = :I",
               {{"I", prop}});
  std::int64_t a = Cria(8501, hostdb::ItensAvulsosDemo(1));
  std::int64_t b = Cria(8502, hostdb::ItensAvulsosDemo(1), 1, "A");  // not keyed by hand
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_MAT.NOTA_SAIDA SET UF = 'RS' WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", a}});
  janela.EscolhePropriedade(prop);
  ImprimeDireto(ImprimeNotaAvulsaLurvaneNovo, {a, b});
  const auto& p = impressora.impressos.at(0);
  ASSERT_EQ(p.size(), 2u);
  for (const auto& folha : p) {
    EXPECT_EQ(Linha(folha, 13).substr(23, 15), "Linha Harmonia ");
    EXPECT_EQ(Linha(folha, 13).substr(80, 12), "Linha Bonita");
    EXPECT_EQ(Linha(folha, 13).substr(108, 8), "95950000");
    EXPECT_EQ(Linha(folha, 15).substr(23, 7), "Putinga");
    EXPECT_EQ(Linha(folha, 15).substr(91, 1), ".");
    EXPECT_EQ(Linha(folha, 15).substr(101, 7), "0870077");
    EXPECT_EQ(Linha(folha, 11).substr(100, 14), "12345678000195");  // no CNPJ of its own
  }
  EXPECT_EQ(Coluna("UF", a), "RS");
  EXPECT_EQ(Coluna("SITUACAO", b), "I");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_COOP.PROPRIEDADE_RURAL SET UF = 'SC' WHERE ID_PROPRIEDADE_RURAL = :I",
               {{"I", prop}});
  std::int64_t c = Cria(8503, hostdb::ItensAvulsosDemo(1));
  ASSERT_TRUE(Imprime(ImprimeNotaAvulsaLurvane, {c}));
  EXPECT_EQ(Coluna("UF", c), "SC");
  // without a number row: refused, nothing marked
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
  std::int64_t d = Cria(8504, hostdb::ItensAvulsosDemo(1));
  impressora.mensagens.clear();
  Imprime(ImprimeNotaAvulsaLurvane, {d});
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_NE(impressora.mensagens[0].find("A empresa 1 não tem numeração"), std::string::npos);
  EXPECT_EQ(Coluna("SITUACAO", d), "F");
}

// With the form control on the numbers run from the window's first form
// number: Lurvane writes nothing, Brendil marks each invoice with its number
// and series 'U'; a reprint keeps its number and takes none; a run without
// a first number is refused before anything is printed.
TEST_F(AvulsaPropriaTest, TheFormControlRunsFromTheWindowsNumber) {
  Controla(1);
  std::int64_t a = Cria(8601, hostdb::ItensAvulsosDemo(1));
  std::int64_t b = Cria(8602, hostdb::ItensAvulsosDemo(1));
  std::int64_t c = Cria(8603, hostdb::ItensAvulsosDemo(1));
  ASSERT_TRUE(Imprime(ImprimeNotaAvulsaLurvane, {a, b, c}, "700"));
  ASSERT_EQ(impressora.impressos.at(0).size(), 3u);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(Linha(impressora.impressos[0][k], 3).substr(129, 3), std::to_string(700 + k));
  EXPECT_EQ(Coluna("SITUACAO", a), "F");
  EXPECT_EQ(Coluna("NOTA_SAIDA", b), "8602");
  EXPECT_EQ(Ultima(), "1499");

  impressora.impressos.clear();
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = :S",
               {{"S", b}});
  const std::string serieB = Coluna("SERIE", b);
  ASSERT_TRUE(Imprime(ImprimeNotaAvulsaBrendil, {a, b, c}, "900"));
  const auto& p = impressora.impressos.at(0);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(Linha(p[0], 3).substr(123, 3), "900");
  EXPECT_EQ(Linha(p[1], 3).substr(123, 4), "8602");  // printed before: its own number
  EXPECT_EQ(Linha(p[2], 3).substr(123, 3), "901");
  EXPECT_EQ(Linha(p[2], 63).substr(123, 3), "901");
  EXPECT_EQ(Coluna("NOTA_SAIDA", a), "900");
  EXPECT_EQ(Coluna("SERIE", a), "U");
  EXPECT_EQ(Coluna("SITUACAO", a), "I");
  EXPECT_EQ(Coluna("NOTA_SAIDA", c), "901");
  EXPECT_EQ(Coluna("SERIE", b), serieB);
  EXPECT_EQ(Ultima(), "1499");

  // called without the window's number: refused, nothing printed
  impressora.impressos.clear();
  impressora.mensagens.clear();
  std::int64_t d = Cria(8604, hostdb::ItensAvulsosDemo(1));
  janela.numero_formulario() = 0;
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
  hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)",
               {{"N", d}});
  for (Rotina r : {ImprimeNotaAvulsaLurvane, ImprimeNotaAvulsaBrendil})
    EXPECT_THROW(r(&janela, &janela.RDprint()), rtl::EAbort);
  EXPECT_EQ(impressora.mensagens.size(), 2u);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Coluna("SITUACAO", d), "F");
}

// Brendil with the form control off prints the stored numbers, marks them
// printed and leaves the series and the number row; its titles run two to a
// line from line 17, eight at most, by due date.
TEST_F(AvulsaPropriaTest, BrendilPrintsStoredNumbersAndTitlesTwoToALine) {
  std::int64_t cinco = Cria(8701, hostdb::ItensAvulsosDemo(1), 5);
  std::int64_t nove = Cria(1234567, hostdb::ItensAvulsosDemo(1), 9);
  const std::string serie = Coluna("SERIE", cinco);
  ASSERT_TRUE(Imprime(ImprimeNotaAvulsaBrendil, {cinco, nove}));
  const auto& p = impressora.impressos.at(0);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[0], 3).substr(123, 4), "8701");
  EXPECT_EQ(Linha(p[1], 3).substr(123, 6), "234567");
  EXPECT_EQ(Linha(p[0], 17).substr(1, 6), "8701-1");
  EXPECT_EQ(Linha(p[0], 17).substr(69, 6), "8701-2");
  EXPECT_EQ(Linha(p[0], 18).substr(1, 6), "8701-3");
  EXPECT_EQ(Linha(p[0], 19).substr(1, 6), "8701-5");
  EXPECT_LT(Linha(p[0], 19).size(), 70u);
  EXPECT_EQ(Linha(p[0], 17).substr(43, 21), std::string(16, ' ') + "40,00");  // 200,00 in five
  EXPECT_EQ(Linha(p[1], 20).substr(69, 9), "1234567-8");
  EXPECT_EQ(Linha(p[1], 21).find("1234567-9"), std::string::npos);
  EXPECT_EQ(Linha(p[0], 10).substr(89, 18), "12.345.678/0001-95");
  EXPECT_EQ(Coluna("SITUACAO", cinco), "I");
  EXPECT_EQ(Coluna("NOTA_SAIDA", cinco), "8701");
  EXPECT_EQ(Coluna("SERIE", cinco), serie);
  EXPECT_EQ(Ultima(), "1499");
  // the body observation: 90 characters a line from line 36
  EXPECT_EQ(Linha(p[0], 36).substr(6, 90), std::string(85, 'C') + "FIM");
}

// A second workstation printing Lurvane's form at the same time waits for
// the first one's number and takes the next.
TEST_F(AvulsaPropriaTest, LurvaneSecondConnectionWaitsOnTheLock) {
  std::int64_t a = Cria(8801, hostdb::ItensAvulsosDemo(1));
  std::int64_t b = Cria(8802, hostdb::ItensAvulsosDemo(1));
  auto segunda = banco.Conecta();
  std::mutex m;
  std::condition_variable cv;
  bool esperando = false;
  std::atomic<int> tomadas{0};
  std::thread outra;
  auto antesEspera = data::SetLockWaitHook([&] {
    std::lock_guard<std::mutex> l(m);
    esperando = true;
    cv.notify_all();
  });
  auto antesNumero = impressao::SetGanchoNumeroTomado([&](long long, double) {
    if (tomadas++ != 0) return;
    outra = std::thread([&] {
      host::NotaAvulsa j2(*segunda);
      j2.EscolheEmpresa(1);
      j2.Seleciona({b});
      j2.Imprime(ImprimeNotaAvulsaLurvane);
    });
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return esperando; });
  });
  Imprime(ImprimeNotaAvulsaLurvane, {a});
  outra.join();
  data::SetLockWaitHook(antesEspera);
  impressao::SetGanchoNumeroTomado(antesNumero);
  EXPECT_TRUE(esperando);
  EXPECT_EQ(Coluna("NOTA_SAIDA", a), "1500");
  EXPECT_EQ(Coluna("NOTA_SAIDA", b), "1501");
  EXPECT_EQ(Ultima(), "1501");
}

}  // namespace
