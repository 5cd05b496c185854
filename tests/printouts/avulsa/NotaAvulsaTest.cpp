// The host's standalone-invoice window hands the clerk's manual invoices and
// its text printer to the standalone-invoice printouts: the Corvane group's
// form, its limits, and what each printed invoice leaves in the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <regex>
#include <set>
#include <thread>

#include "host/NotaAvulsa.h"
#include "hostdb/Demo.h"
#include "platform/rtl/SysUtils.h"
#include "platform/data/Driver.h"
#include "printouts/NotaAvulsa.h"
#include "tests/printouts/Fixtures.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

constexpr int kEmpresa = 7;  // the Corvane group's own company (no plant form)

class NotaAvulsaTest : public ::testing::Test {
 protected:
  hostdb::TNotaAvulsaDemo Nota(std::int64_t numero, int itens) {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = kEmpresa;
    n.Numero = numero;
    n.Itens = hostdb::ItensAvulsosDemo(itens);
    return n;
  }
  std::int64_t Cria(const hostdb::TNotaAvulsaDemo& n) {
    return hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
  }
  void Numeracao(int empresa, long long ultima) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :N"
                 " WHERE CODIGO_EMPRESA = :E",
                 {{"N", ultima}, {"E", empresa}});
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
  std::string UltimaNota(int empresa) {
    return Texto(banco.Db(),
                 "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :E",
                 {{"E", empresa}});
  }
  // The clerk's run: the company chosen, the invoices selected, the Corvane form printed.
  bool Imprime(const std::vector<std::int64_t>& notas, int empresa = kEmpresa) {
    janela.EscolheEmpresa(empresa);
    janela.Seleciona(notas);
    return janela.Imprime(ex);
  }
  static void ex(TF_Nota_Avulsa* j, print::TRDprint* rd) { ImprimeNotaAvulsaCorvane(j, rd); }

  BancoArquivo banco;
  Impressora impressora;
  host::NotaAvulsa janela{banco.Db()};
};

TEST_F(NotaAvulsaTest, TheClerksSelectionPrintsAndMarksEachInvoice) {
  auto n = Nota(4567, 2);
  n.NumeroTitulo = "123-1";
  n.Titulos = 2;
  std::int64_t a = Cria(n);
  std::int64_t b = Cria(Nota(4568, 1));
  Numeracao(kEmpresa, 500);
  ASSERT_TRUE(Imprime({a, b}));
  ASSERT_EQ(impressora.impressos.size(), 1u);  // one job for the run
  const auto& paginas = impressora.impressos[0];
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(Linha(paginas[0], 4).substr(97, 6), "004567");
  EXPECT_EQ(Linha(paginas[0], 6).substr(97, 2), "XX");
  EXPECT_EQ(Linha(paginas[0], 12).substr(51, 5), "5.101");
  // The titles print as they are renumbered, from the last line of the amount in words.
  EXPECT_EQ(Linha(paginas[0], 25).substr(13, 13), "QUATROCENTOS ");
  EXPECT_EQ(Linha(paginas[0], 25).substr(100, 6), "4567-1");
  EXPECT_EQ(Linha(paginas[0], 26).substr(100, 6), "4567-2");
  EXPECT_EQ(Linha(paginas[0], 33).substr(0, 7), "   9101");
  EXPECT_EQ(Linha(paginas[0], 33).substr(10, 17), "PRODUTO AVULSO 01");
  EXPECT_EQ(Linha(paginas[0], 34).substr(0, 7), "   9102");
  EXPECT_EQ(Linha(paginas[0], 77).substr(83, 11), "01-02013000");
  EXPECT_EQ(Linha(paginas[0], 86).substr(103, 19), "Valor Total: 400,00");
  EXPECT_EQ(Linha(paginas[1], 4).substr(97, 6), "004568");
  for (std::int64_t s : {a, b}) EXPECT_EQ(Situacao(s), "I");
  EXPECT_EQ(PrimeiroTitulo(a), "4567-1");
  EXPECT_EQ(PrimeiroTitulo(b), "4568-1");
  EXPECT_EQ(UltimaNota(kEmpresa), "4568");
}

TEST_F(NotaAvulsaTest, WithoutTheWindowOrASelectionNothingIsPrintedOrWritten) {
  std::int64_t a = Cria(Nota(4567, 1));
  Numeracao(kEmpresa, 500);
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
  hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :S)",
               {{"S", a}});
  ImprimeNotaAvulsaCorvane(nullptr, &janela.RDprint());
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Selecione as notas a imprimir.");
    janela.EscolheEmpresa(kEmpresa);
    EXPECT_FALSE(janela.Imprime(ex));
  }
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(impressora.setups, 0);
  EXPECT_EQ(Situacao(a), "F");
  EXPECT_EQ(UltimaNota(kEmpresa), "500");
}

// The item area holds twenty body lines: items, description pieces, the
// observations and the CIF clause all count.
TEST_F(NotaAvulsaTest, TwentyBodyLinesPrintAndTwentyOneStopTheJob) {
  struct Caso {
    const char* nome;
    int itens;
    std::string descricao;  // of the first item
    std::string observacao;
    double frete;
    bool imprime;
  } casos[] = {
      {"twenty items", 20, "", "", 0, true},
      {"twenty-one items", 21, "", "", 0, false},
      {"a description of 51 takes two lines", 19, std::string(51, 'D'), "", 0, true},
      {"... and one more item is too many", 20, std::string(51, 'D'), "", 0, false},
      {"the CIF clause counts", 19, "", "", 10, true},
      {"the body observation counts", 19, "", "OBS", 10, false},
  };
  std::int64_t numero = 4000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    numero += 10;
    impressora.impressos.clear();
    impressora.mensagens.clear();
    std::int64_t antes = Cria(Nota(numero, 1));
    auto n = Nota(numero + 1, c.itens);
    if (!c.descricao.empty()) n.Itens[0].Descricao = c.descricao;
    n.ObservacaoCorpo = c.observacao;
    n.Frete = c.frete;
    std::int64_t nota = Cria(n);
    std::int64_t depois = Cria(Nota(numero + 2, 1));
    Numeracao(kEmpresa, 500);
    ASSERT_TRUE(Imprime({antes, nota, depois}));
    ASSERT_EQ(impressora.impressos.size(), 1u);
    EXPECT_EQ(impressora.impressos[0].size(), c.imprime ? 3u : 1u);
    EXPECT_EQ(Situacao(antes), "I");
    EXPECT_EQ(Situacao(nota), c.imprime ? "I" : "F");
    EXPECT_EQ(Situacao(depois), c.imprime ? "I" : "F");
    EXPECT_EQ(UltimaNota(kEmpresa), std::to_string(numero + (c.imprime ? 2 : 0)));
    if (c.imprime) {
      EXPECT_TRUE(impressora.mensagens.empty());
    } else {
      ASSERT_EQ(impressora.mensagens.size(), 1u);
      EXPECT_EQ(impressora.mensagens[0], "A nota possui mais itens que o permitido!");
      EXPECT_EQ(PrimeiroTitulo(nota), std::to_string(numero + 1) + "-1");
    }
  }
}

TEST_F(NotaAvulsaTest, DescriptionsWrapAtFiftyUpToFourLines) {
  auto n = Nota(4567, 3);
  n.Itens[0].Descricao = std::string(50, 'A');
  n.Itens[1].Descricao = std::string(50, 'B') + "C";
  std::string longa;
  for (int k = 0; k < 25; ++k) longa += "0123456789";
  n.Itens[2].Descricao = longa;
  ASSERT_TRUE(Imprime({Cria(n)}));
  const auto& p = impressora.impressos.at(0).at(0);
  EXPECT_EQ(Linha(p, 33).substr(10, 50), std::string(50, 'A'));
  EXPECT_EQ(Linha(p, 34).substr(10, 50), std::string(50, 'B'));
  EXPECT_EQ(Linha(p, 35).substr(0, 11), std::string(10, ' ') + "C");
  EXPECT_EQ(Linha(p, 36).substr(0, 7), "   9103");
  for (int l = 36; l <= 39; ++l) EXPECT_EQ(Linha(p, l).substr(10, 10), "0123456789") << l;
  EXPECT_EQ(rtl::Trim(Linha(p, 40)), "");  // characters past 200 are not printed
}

TEST_F(NotaAvulsaTest, CifFreightIsAClauseAndFobFreightGoesToTheTotals) {
  auto cif = Nota(4567, 1);
  cif.Frete = 80;
  auto fob = Nota(4568, 1);
  fob.TipoFrete = "F";
  fob.Frete = 150;
  ASSERT_TRUE(Imprime({Cria(cif), Cria(fob)}));
  const auto& paginas = impressora.impressos.at(0);
  // One item, a blank line (fewer than 19 body lines), then the clause.
  EXPECT_EQ(Linha(paginas[0], 35).substr(10),
            "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 80,00");
  EXPECT_EQ(Linha(paginas[0], 59).substr(18, 4), "0,00");
  EXPECT_EQ(Linha(paginas[0], 63).substr(94, 1), "1");
  EXPECT_EQ(Linha(paginas[1], 35).find("CLAUSULA"), std::string::npos);
  EXPECT_EQ(Linha(paginas[1], 59).substr(18, 6), "150,00");
  EXPECT_EQ(Linha(paginas[1], 63).substr(94, 1), "2");
}

TEST_F(NotaAvulsaTest, AForeignClientPrintsTheZeroDocumentAndIsento) {
  auto n = Nota(4567, 1);
  n.TipoPessoa = "E";
  n.Uf = "EX";
  n.Documento = "";
  ASSERT_TRUE(Imprime({Cria(n)}));
  const auto& p = impressora.impressos.at(0).at(0);
  EXPECT_EQ(Linha(p, 16).substr(95, 18), "00.000.000/0000-00");
  EXPECT_EQ(Linha(p, 21).substr(95, 6), "ISENTO");
}

TEST_F(NotaAvulsaTest, APrintedInvoiceIsPrintedAgainWithNothingWritten) {
  auto n = Nota(4567, 1);
  n.Situacao = "I";
  n.NumeroTitulo = "123-1";
  std::int64_t s = Cria(n);
  Numeracao(kEmpresa, 500);
  ASSERT_TRUE(Imprime({s}));
  const auto& p = impressora.impressos.at(0).at(0);
  EXPECT_EQ(Linha(p, 4).substr(97, 6), "004567");
  EXPECT_EQ(Linha(p, 25).substr(100, 5), "123-1");
  EXPECT_EQ(PrimeiroTitulo(s), "123-1");
  EXPECT_EQ(UltimaNota(kEmpresa), "500");
}

// Printing an invoice under its own number raises the company's row only
// when the number is higher; a company without a row is refused by name.
TEST_F(NotaAvulsaTest, TheNumberRowNeverMovesBackAndIsRequired) {
  std::int64_t s = Cria(Nota(4567, 1));
  Numeracao(kEmpresa, 9000);
  ASSERT_TRUE(Imprime({s}));
  EXPECT_EQ(Situacao(s), "I");
  EXPECT_EQ(UltimaNota(kEmpresa), "9000");

  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :E",
               {{"E", kEmpresa}});
  impressora.impressos.clear();
  std::int64_t t = Cria(Nota(4568, 1));
  ASSERT_TRUE(Imprime({t}));
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_NE(impressora.mensagens[0].find("A empresa 7 não tem numeração"), std::string::npos);
  EXPECT_EQ(Situacao(t), "F");
  for (const auto& job : impressora.impressos)
    for (const auto& p : job) EXPECT_EQ(Linha(p, 4).find("004568"), std::string::npos);
}

TEST_F(NotaAvulsaTest, ANonManualInvoiceInTheSelectionPlaysNoPart) {
  std::int64_t manual = Cria(Nota(4567, 1));
  auto n = Nota(4568, 1);
  n.Origem = "A";
  std::int64_t automatica = Cria(n);
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
  for (std::int64_t s : {manual, automatica})
    hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :S)",
                 {{"S", s}});
  ImprimeNotaAvulsaCorvane(&janela, &janela.RDprint());
  ASSERT_EQ(impressora.impressos.at(0).size(), 1u);
  EXPECT_EQ(Situacao(manual), "I");
  EXPECT_EQ(Situacao(automatica), "F");
  // and the window does not list it
  janela.EscolheEmpresa(kEmpresa);
  EXPECT_THROW(janela.Seleciona({automatica}), rtl::Exception);
}

TEST_F(NotaAvulsaTest, APreviewWritesNothingAndItsPrintButtonMarksOnce) {
  std::int64_t s = Cria(Nota(4567, 1));
  Numeracao(kEmpresa, 500);
  impressora.preview = true;
  ASSERT_TRUE(Imprime({s}));
  EXPECT_EQ(impressora.previstos.size(), 1u);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Situacao(s), "F");

  impressora.imprimeDoPreview = true;
  ASSERT_TRUE(Imprime({s}));
  EXPECT_EQ(impressora.previstos.size(), 2u);
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(impressora.impressos[0].size(), 1u);
  EXPECT_EQ(Situacao(s), "I");
  EXPECT_EQ(UltimaNota(kEmpresa), "4567");
}

// The highest company of the manual invoices picks the plant's form; a
// selection whose companies go to different forms is refused.
TEST_F(NotaAvulsaTest, TheSelectionsCompaniesPickTheForm) {
  hostdb::CriaEmpresaDemo(banco.Db(), 3, "Corvane Alimentos S.A. - Unidade Lajeado", "FRIG", 300);
  auto nota = [&](int empresa, std::int64_t numero, const std::string& origem = "M") {
    auto n = Nota(numero, 1);
    n.Empresa = empresa;
    n.Origem = origem;
    return Cria(n);
  };
  auto chave0 = [&](const std::vector<std::int64_t>& notas) {
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
    for (std::int64_t s : notas)
      hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :S)",
                   {{"S", s}});
  };
  std::int64_t de4 = nota(4, 8801), de5 = nota(5, 9801), de3 = nota(3, 301), de7 = nota(7, 4601);
  std::int64_t de4Automatica = nota(4, 8802, "A");
  struct Caso {
    const char* nome;
    std::vector<std::int64_t> notas;
    int linhas;                // of the form printed; 0: refused
    int linhaNumero, colunaNumero;
    const char* numero;  // of the first page
  } casos[] = {
      {"company 4 on Caldrum's form", {de4}, 96, 3, 120, "008801"},
      {"company 5 on Ombrel's form", {de5}, 96, 2, 120, "009801"},
      {"companies 3 and 7 on the group's form", {de3, de7}, 86, 4, 98, "000301"},
      {"a non-manual invoice of company 4 plays no part", {de7, de4Automatica}, 86, 4, 98,
       "004601"},
      {"companies 4 and 7 are refused", {de4, de7}, 0, 0, 0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    impressora.impressos.clear();
    impressora.mensagens.clear();
    chave0(c.notas);
    try {
      ImprimeNotaAvulsaCorvane(&janela, &janela.RDprint());
    } catch (const rtl::EAbort&) {
    }
    if (c.linhas == 0) {
      EXPECT_TRUE(impressora.impressos.empty());
      ASSERT_EQ(impressora.mensagens.size(), 1u);
      EXPECT_NE(impressora.mensagens[0].find("empresa 4 em Corvane Caldrum"), std::string::npos)
          << impressora.mensagens[0];
      for (std::int64_t s : c.notas) EXPECT_EQ(Situacao(s), "F");
      continue;
    }
    ASSERT_EQ(impressora.impressos.size(), 1u);
    const auto& paginas = impressora.impressos[0];
    size_t manuais = c.notas.size() - (c.notas.back() == de4Automatica ? 1 : 0);
    ASSERT_EQ(paginas.size(), manuais);
    EXPECT_EQ(paginas[0].Linhas(), c.linhas);
    EXPECT_EQ(Linha(paginas[0], c.linhaNumero).substr(c.colunaNumero - 1, 6), c.numero);
    for (std::int64_t s : c.notas) EXPECT_EQ(Situacao(s), s == de4Automatica ? "F" : "I");
    for (std::int64_t s : c.notas)
      hostdb::Exec(banco.Db(),
                   "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                   {{"S", s}});
  }
}

// The producer line of company 2 names the producer its setting gives; unset, nothing is printed
// (no line of a producer without its name).
TEST_F(NotaAvulsaTest, TheProducerLineFollowsItsSettingAndIsLeftOutUnset) {
  const std::int64_t s = hostdb::Scalar(banco.Db(),
                                        "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA"
                                        " WHERE CODIGO_EMPRESA = 2 AND NOTA_SAIDA = 2150")
                             .AsInteger();
  struct Caso {
    const char* produtor;  // nullptr: unset
    const char* linha;     // "": none
  } casos[] = {
      {nullptr, ""},
      {"", ""},
      {"Harmonia Carnes Ltda", "MERCADORIA PRODUZIDA POR Harmonia Carnes Ltda SIF 3456"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.produtor ? c.produtor : "unset");
    if (c.produtor)
      ::setenv("ZELTA_PRODUTOR_EMPRESA_2", c.produtor, 1);
    else
      ::unsetenv("ZELTA_PRODUTOR_EMPRESA_2");
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
    impressora.impressos.clear();
    ASSERT_TRUE(Imprime({s}, 2));
    ASSERT_EQ(impressora.impressos.size(), 1u);
    std::string texto;
    for (const auto& pagina : impressora.impressos[0])
      for (int l = 1; l <= pagina.Linhas(); ++l) texto += Linha(pagina, l) + "\n";
    if (*c.linha)
      EXPECT_NE(texto.find(c.linha), std::string::npos) << texto;
    else
      EXPECT_EQ(texto.find("PRODUZIDA"), std::string::npos) << texto;
  }
  ::unsetenv("ZELTA_PRODUTOR_EMPRESA_2");
}

// The Sablor form holds thirteen body lines: items, observation pieces and
// the CIF clause count; one blank line before the clause below twelve.
TEST_F(NotaAvulsaTest, SablorHoldsThirteenBodyLines) {
  struct Caso {
    const char* nome;
    int itens;
    std::string observacao;
    const char* tipoFrete;
    double frete;
    bool imprime;
  } casos[] = {
      {"twelve items and the CIF clause", 12, "", "C", 25, true},
      {"... and one observation piece", 12, "OBS", "C", 25, false},
      {"thirteen items FOB", 13, "", "F", 25, true},
      {"fourteen items", 14, "", "F", 0, false},
  };
  std::int64_t numero = 5000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    numero += 10;
    impressora.impressos.clear();
    impressora.mensagens.clear();
    std::int64_t antes = Cria(Nota(numero, 1));
    auto n = Nota(numero + 1, c.itens);
    n.ObservacaoCorpo = c.observacao;
    n.TipoFrete = c.tipoFrete;
    n.Frete = c.frete;
    std::int64_t nota = Cria(n);
    Numeracao(kEmpresa, 500);
    janela.EscolheEmpresa(kEmpresa);
    janela.Seleciona({antes, nota});
    ASSERT_TRUE(janela.Imprime(
        [](TF_Nota_Avulsa* j, print::TRDprint* rd) { ImprimeNotaAvulsaSablor(j, rd); }));
    ASSERT_EQ(impressora.impressos.size(), 1u);
    const auto& paginas = impressora.impressos[0];
    ASSERT_EQ(paginas.size(), c.imprime ? 2u : 1u);
    EXPECT_EQ(Situacao(antes), "I");
    EXPECT_EQ(Situacao(nota), c.imprime ? "I" : "F");
    EXPECT_EQ(UltimaNota(kEmpresa), std::to_string(numero + (c.imprime ? 1 : 0)));
    if (!c.imprime) {
      ASSERT_EQ(impressora.mensagens.size(), 1u);
      EXPECT_EQ(impressora.mensagens[0], "A nota possui mais itens que o permitido!");
      EXPECT_EQ(PrimeiroTitulo(nota), std::to_string(numero + 1) + "-1");
      continue;
    }
    EXPECT_TRUE(impressora.mensagens.empty());
    const auto& p = paginas[1];
    EXPECT_EQ(Linha(p, 4).substr(127, 6), "00" + std::to_string(numero + 1));
    EXPECT_EQ(Linha(p, 4).substr(95, 2), "XX");
    EXPECT_EQ(Linha(p, 22).substr(0, 5), " 9101");
    EXPECT_EQ(Linha(p, 22).substr(8, 17), "PRODUTO AVULSO 01");
    EXPECT_EQ(Linha(p, 21 + c.itens).substr(8, 17),
              "PRODUTO AVULSO " + std::string(c.itens < 10 ? "0" : "") + std::to_string(c.itens));
    if (std::string(c.tipoFrete) == "C") {
      // Twelve body lines are not below twelve: the clause right after the items.
      EXPECT_EQ(Linha(p, 34).substr(10),
                "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 25,00");
      EXPECT_EQ(Linha(p, 43).substr(18, 4), "0,00");
      EXPECT_EQ(Linha(p, 46).substr(72, 1), "1");
    } else {
      EXPECT_EQ(Linha(p, 35).find("CLAUSULA"), std::string::npos);
      EXPECT_EQ(Linha(p, 43).substr(18, 5), "25,00");
      EXPECT_EQ(Linha(p, 46).substr(72, 1), "2");
    }
  }
}

// Every title prints, ten blanks apart, the next line before column 146.
TEST_F(NotaAvulsaTest, SablorTitlesRunOnFromLineEighteen) {
  auto n = Nota(4567, 1);
  n.Titulos = 6;
  std::int64_t s = Cria(n);
  Numeracao(kEmpresa, 500);
  janela.EscolheEmpresa(kEmpresa);
  janela.Seleciona({s});
  ASSERT_TRUE(janela.Imprime(
      [](TF_Nota_Avulsa* j, print::TRDprint* rd) { ImprimeNotaAvulsaSablor(j, rd); }));
  const auto& p = impressora.impressos.at(0).at(0);
  std::string todas;
  for (int l = 18; l <= 21; ++l) todas += Linha(p, l) + "\n";
  for (int k = 1; k <= 6; ++k)
    EXPECT_NE(todas.find("4567-" + std::to_string(k) + "  "), std::string::npos) << k;
  EXPECT_EQ(Linha(p, 18).substr(0, 8), "4567-1  ");
  EXPECT_LE(Linha(p, 18).size(), 146u);
  EXPECT_EQ(Linha(p, 19).substr(0, 5), "4567-");
  EXPECT_EQ(Situacao(s), "I");
}

// The Tessul form carries the item area over past 25 body lines and prints
// six of the titles.
TEST_F(NotaAvulsaTest, TessulCarriesOverPastTwentyFiveLinesAndPrintsSixTitles) {
  auto ex = [](TF_Nota_Avulsa* j, print::TRDprint* rd) { ImprimeNotaAvulsaCorvaneTessul(j, rd); };
  std::int64_t cabe = Cria(Nota(4567, 25));
  auto longa = Nota(4568, 26);
  longa.Titulos = 7;
  std::int64_t passa = Cria(longa);
  Numeracao(kEmpresa, 500);
  janela.EscolheEmpresa(kEmpresa);
  janela.Seleciona({cabe, passa});
  ASSERT_TRUE(janela.Imprime(ex));
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& paginas = impressora.impressos[0];
  ASSERT_EQ(paginas.size(), 3u);
  // 25 body lines: lines 27 to 51 of one sheet, the totals on line 52.
  EXPECT_EQ(Linha(paginas[0], 3).substr(146, 6), "004567");
  EXPECT_EQ(Linha(paginas[0], 27).substr(13, 17), "PRODUTO AVULSO 01");
  EXPECT_EQ(Linha(paginas[0], 51).substr(13, 17), "PRODUTO AVULSO 25");
  EXPECT_EQ(Linha(paginas[0], 52).find("TRANSPORTAR"), std::string::npos);
  EXPECT_EQ(Linha(paginas[0], 69).substr(107, 6), "004567");
  // The 26th: the sheet closes with the carried amount and the asterisks.
  const std::string fim = Linha(paginas[1], 52);
  // The first totals box's asterisks go over the carried line, as the form is printed.
  EXPECT_EQ(fim.substr(9, 9), "A TRANSPO");
  EXPECT_EQ(fim.substr(18, 8), "********");
  EXPECT_EQ(Linha(paginas[1], 62).substr(10, 8), "********");
  EXPECT_EQ(Linha(paginas[1], 69).find("004568"), std::string::npos);
  EXPECT_EQ(Linha(paginas[1], 84).find("Valor Total"), std::string::npos);
  const std::string inicio = Linha(paginas[2], 27);
  EXPECT_EQ(inicio.substr(9, 28), "DE TRANSPORTE....           ");
  auto valor = [](const std::string& l) {
    std::string v = l.substr(37, 13);
    return v.substr(0, v.find(' '));
  };
  EXPECT_FALSE(valor(inicio).empty());
  EXPECT_EQ(valor(inicio), valor(fim));
  EXPECT_EQ(Linha(paginas[2], 28).substr(13, 17), "PRODUTO AVULSO 26");
  EXPECT_EQ(Linha(paginas[2], 3).substr(146, 6), "004568");
  EXPECT_EQ(Linha(paginas[2], 69).substr(107, 6), "004568");
  EXPECT_NE(Linha(paginas[2], 84).find("Valor Total: "), std::string::npos);
  // Seven titles: the first six on lines 19 to 24, the seventh not printed.
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(Linha(paginas[1], 18 + k).substr(106, 6), "4568-" + std::to_string(k)) << k;
  std::string pagina;
  for (int l = 1; l <= 88; ++l) pagina += Linha(paginas[1], l);
  EXPECT_EQ(pagina.find("4568-7"), std::string::npos);
  for (std::int64_t s : {cabe, passa}) EXPECT_EQ(Situacao(s), "I");
  EXPECT_EQ(UltimaNota(kEmpresa), "4568");
}

// The Feston form carries the item area over past 24 body lines and prints
// eight titles in its two columns.
TEST_F(NotaAvulsaTest, FestonCarriesOverPastTwentyFourLinesAndPrintsEightTitles) {
  auto ex = [](TF_Nota_Avulsa* j, print::TRDprint* rd) { ImprimeNotaAvulsaCorvaneFeston(j, rd); };
  auto cabe = Nota(4567, 24);
  cabe.Frete = 30;  // CIF: no clause on this form
  std::int64_t a = Cria(cabe);
  auto longa = Nota(4568, 25);
  longa.Titulos = 9;
  std::int64_t b = Cria(longa);
  Numeracao(kEmpresa, 500);
  janela.EscolheEmpresa(kEmpresa);
  janela.Seleciona({a, b});
  ASSERT_TRUE(janela.Imprime(ex));
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& paginas = impressora.impressos[0];
  ASSERT_EQ(paginas.size(), 3u);
  EXPECT_EQ(Linha(paginas[0], 1).substr(146, 6), "004567");
  EXPECT_EQ(Linha(paginas[0], 28).substr(9, 17), "PRODUTO AVULSO 01");
  EXPECT_EQ(Linha(paginas[0], 51).substr(9, 17), "PRODUTO AVULSO 24");
  std::string corpo;
  for (int l = 52; l <= 88; ++l) corpo += Linha(paginas[0], l);
  EXPECT_EQ(corpo.find("CLAUSULA"), std::string::npos);
  EXPECT_EQ(corpo.find("TRANSPORTAR"), std::string::npos);
  EXPECT_EQ(Linha(paginas[0], 56).substr(18, 4), "0,00");
  const std::string fim = Linha(paginas[1], 52);
  EXPECT_EQ(fim.substr(9, 28), "A TRANSPORTAR....           ");
  EXPECT_EQ(Linha(paginas[1], 53).substr(17, 8), "********");
  EXPECT_EQ(Linha(paginas[1], 84).find("Valor Total"), std::string::npos);
  EXPECT_EQ(Linha(paginas[2], 28).substr(9, 28), "DE TRANSPORTE....           ");
  EXPECT_EQ(Linha(paginas[2], 28).substr(37, 13), fim.substr(37, 13));
  EXPECT_EQ(Linha(paginas[2], 29).substr(9, 17), "PRODUTO AVULSO 25");
  EXPECT_EQ(Linha(paginas[2], 81).substr(146, 6), "004568");
  EXPECT_NE(Linha(paginas[2], 84).find("Valor Total: "), std::string::npos);
  // Nine titles: four in each column, the ninth not printed; each due date as a date on
  // both engines (the statement chooses it by an expression), and no value of the
  // first column covered by the second.
  const std::regex data(R"(\d\d/\d\d/\d{4})"), valor(R"( *\d+,\d\d)");
  for (int k = 1; k <= 4; ++k) {
    const std::string l = Linha(paginas[1], 21 + k);
    SCOPED_TRACE(l);
    EXPECT_EQ(l.substr(21, 12), "4568-" + std::to_string(k) + "      ");
    EXPECT_TRUE(std::regex_match(l.substr(33, 10), data));
    EXPECT_EQ(l.substr(43, 19), std::string(19, ' '));
    EXPECT_TRUE(std::regex_match(l.substr(62, 10), valor));
    EXPECT_EQ(l.substr(72, 9), std::string(9, ' '));
    EXPECT_EQ(l.substr(81, 12), "4568-" + std::to_string(k + 4) + "      ");
    EXPECT_TRUE(std::regex_match(l.substr(93, 10), data));
    EXPECT_TRUE(std::regex_match(l.substr(122, 10), valor));
  }
  std::string pagina;
  for (int l = 1; l <= 88; ++l) pagina += Linha(paginas[1], l);
  EXPECT_EQ(pagina.find("4568-9"), std::string::npos);
  for (std::int64_t s : {a, b}) EXPECT_EQ(Situacao(s), "I");
  EXPECT_EQ(UltimaNota(kEmpresa), "4568");
}

// The continuous form carries over past 25 body lines; a description's
// pieces are body lines of their own and may break across the sheet.
TEST_F(NotaAvulsaTest, TheContinuousFormCarriesOverAndBreaksADescription) {
  auto ex = [](TF_Nota_Avulsa* j, print::TRDprint* rd) { ImprimeNotaAvulsaCorvaneContinuo(j, rd); };
  std::int64_t cabe = Cria(Nota(4567, 25));
  auto longa = Nota(4568, 25);
  // The 25th item's description of 60 characters: its first piece is the
  // 25th body line, its second the 26th, on the next sheet.
  longa.Itens[24].Descricao = std::string(45, 'A') + std::string(15, 'B');
  longa.Titulos = 6;
  std::int64_t passa = Cria(longa);
  Numeracao(kEmpresa, 500);
  janela.EscolheEmpresa(kEmpresa);
  janela.Seleciona({cabe, passa});
  ASSERT_TRUE(janela.Imprime(ex));
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& paginas = impressora.impressos[0];
  ASSERT_EQ(paginas.size(), 3u);
  EXPECT_EQ(Linha(paginas[0], 4).substr(148, 6), "004567");
  EXPECT_EQ(Linha(paginas[0], 28).substr(13, 17), "PRODUTO AVULSO 01");
  EXPECT_EQ(Linha(paginas[0], 52).substr(13, 17), "PRODUTO AVULSO 25");
  EXPECT_EQ(Linha(paginas[0], 53).find("TRANSPORTAR"), std::string::npos);
  EXPECT_NE(Linha(paginas[0], 85).find("Valor Total: "), std::string::npos);
  EXPECT_EQ(Linha(paginas[1], 52).substr(13, 45), std::string(45, 'A'));
  EXPECT_EQ(Linha(paginas[1], 52).substr(1, 8), "    9125");
  const std::string fim = Linha(paginas[1], 53);
  EXPECT_EQ(fim.substr(9, 28), "A TRANSPORTAR....           ");
  EXPECT_EQ(Linha(paginas[1], 57).substr(18, 8), "********");
  EXPECT_EQ(Linha(paginas[1], 85).find("Valor Total"), std::string::npos);
  EXPECT_EQ(Linha(paginas[2], 28).substr(9, 28), "DE TRANSPORTE....           ");
  EXPECT_EQ(Linha(paginas[2], 28).substr(37, 13), fim.substr(37, 13));
  EXPECT_EQ(Linha(paginas[2], 29).substr(13), std::string(15, 'B'));
  EXPECT_EQ(Linha(paginas[2], 29).find("9125"), std::string::npos);
  EXPECT_EQ(Linha(paginas[2], 4).substr(148, 6), "004568");
  EXPECT_NE(Linha(paginas[2], 85).find("Valor Total: "), std::string::npos);
  // Six titles: the first four on lines 21 to 24.
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(Linha(paginas[1], 20 + k).substr(106, 6), "4568-" + std::to_string(k)) << k;
  std::string pagina;
  for (int l = 1; l <= 88; ++l) pagina += Linha(paginas[1], l);
  EXPECT_EQ(pagina.find("4568-5"), std::string::npos);
  for (std::int64_t s : {cabe, passa}) EXPECT_EQ(Situacao(s), "I");
  EXPECT_EQ(UltimaNota(kEmpresa), "4568");
}

TEST_F(NotaAvulsaTest, TheFormsFieldsStayOnTheirPage) {
  // What the forms have by design: Feston's weight box ends where the unit
  // value's begins; on Varnel's 20-pitch form a full 40-character nature of
  // operation in condensed print runs on paper into the operation code.
  const std::vector<std::string> conhecidos = {
      "Corvane Feston (nota avulsa): sobreposto 33:88 VALOR_UNITARIO a 33:79 PESO",
      "Varnel (nota avulsa): sobreposto 14:48 CODIGO_NATUREZA_OPERACAO a 14:5 "
      "DESCRICAO_NATUREZA_OPERACAO"};
  for (const impressao::TLayout* l : impressao::LayoutsAvulsos()) {
    SCOPED_TRACE(l->Nome);
    for (auto campos : {l->Cabecalho, l->Rodape, l->RegrasItens.Produto}) {
      // A form on the host's printer as it stands: the window's 72 lines.
      std::vector<std::string> achados;
      for (const std::string& p : impressao::VerificaGrade(campos, l->Linhas ? l->Linhas : 72,
                                                           l->Colunas, 33, l->Pitch))
        if (std::find(conhecidos.begin(), conhecidos.end(), std::string(l->Nome) + ": " + p) ==
            conhecidos.end())
          achados.push_back(p);
      EXPECT_EQ(achados, std::vector<std::string>{});
    }
  }
}

// A full invoice on every form of the group and on Sablor: texts of one page
// that fall on the same columns of a line are only those the forms have by
// design, each named by the line and first column of the text printed last
// and of the one it covers.
TEST_F(NotaAvulsaTest, PrintedTextsOverlapOnlyWhereTheFormsDo) {
  const std::set<std::string> conhecidos = {
      // The group's own form: a sixth taxation-summary row reaches the
      // classification table on line 77.
      "Corvane (nota avulsa): 77:84 sobre 77:84",
      "Corvane (nota avulsa): 77:84 sobre 77:94",
      // The continuous form: a fifth summary row shares line 76 with the
      // classifications.
      "Corvane contínuo (nota avulsa): 76:88 sobre 76:90",
      "Corvane contínuo (nota avulsa): 76:88 sobre 76:97",
      // Feston: the first summary row goes over the second half of long
      // additional data on line 71, the classifications over the third row.
      "Corvane Feston (nota avulsa): 71:6 sobre 71:3",
      "Corvane Feston (nota avulsa): 71:16 sobre 71:3",
      "Corvane Feston (nota avulsa): 71:26 sobre 71:3",
      "Corvane Feston (nota avulsa): 73:3 sobre 73:6",
      // Tessul: the first classification over the third summary row.
      "Corvane Tessul (nota avulsa): 71:3 sobre 71:6",
      // Sablor: a seventeenth title runs on to line 22, the first item line,
      // under the item's code, description, quantities and values.
      "Sablor (nota avulsa): 22:2 sobre 22:1",
      "Sablor (nota avulsa): 22:9 sobre 22:1",
      "Sablor (nota avulsa): 22:76 sobre 22:73",
      "Sablor (nota avulsa): 22:84 sobre 22:73",
      "Sablor (nota avulsa): 22:93 sobre 22:73",
      "Sablor (nota avulsa): 22:98 sobre 22:73",
      "Sablor (nota avulsa): 22:111 sobre 22:109",
      "Sablor (nota avulsa): 22:131 sobre 22:109",
      // Dolmars Quennel: the seventh title stands on line 24, the first item
      // line, its number under the unit price and its value under the IPI rate.
      "Dolmars Quennel (nota avulsa): 24:107 sobre 24:107",
      "Dolmars Quennel (nota avulsa): 24:157 sobre 24:154",
  };
  using Rotina = void (*)(TF_Nota_Avulsa*, print::TRDprint*);
  const Rotina rotinas[] = {ImprimeNotaAvulsaCorvane, ImprimeNotaAvulsaCorvaneContinuo,
                            ImprimeNotaAvulsaCorvaneFeston, ImprimeNotaAvulsaCorvaneTessul,
                            ImprimeNotaAvulsaSablor, ImprimeNotaAvulsaDolmarsQuennel,
                            ImprimeNotaAvulsaLurvane, ImprimeNotaAvulsaLurvaneNovo,
                            ImprimeNotaAvulsaBrendil};
  std::vector<impressao::TColocacao> colocados;
  auto antes = impressao::SetGanchoColocacao(
      [&](const impressao::TColocacao& c) { colocados.push_back(c); });
  std::set<std::string> achados;
  long long numero = 4600;
  for (Rotina r : rotinas) {
    auto n = Nota(++numero, 3);
    n.Titulos = 20;
    n.Frete = 40;
    n.ObservacaoCorpo = "Mercadoria entregue na plataforma do cliente.";
    n.ObservacaoAdicional = std::string(70, 'A') + std::string(40, 'B');
    std::int64_t s = Cria(n);
    for (int k = 1; k <= 6; ++k)
      hostdb::Exec(banco.Db(),
                   "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA,"
                   " SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,"
                   " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO,"
                   " OBSERVACOES) VALUES (ZELTA_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, :S, 1, 1,"
                   " 5101, :B, 12, :I, 'TRIBUTADA')",
                   {{"S", s}, {"B", 1000.0 * k}, {"I", 120.0 * k}});
    colocados.clear();
    janela.EscolheEmpresa(kEmpresa);
    janela.Seleciona({s});
    ASSERT_TRUE(janela.Imprime(r));
    ASSERT_FALSE(colocados.empty());
    for (size_t j = 0; j < colocados.size(); ++j)
      for (size_t i = 0; i < j; ++i) {
        const auto &a = colocados[i], &b = colocados[j];
        if (a.Pagina == b.Pagina && a.Linha == b.Linha && a.De <= b.Ate && b.De <= a.Ate)
          achados.insert(b.Layout + ": " + std::to_string(b.Linha) + ":" + std::to_string(b.De) +
                         " sobre " + std::to_string(a.Linha) + ":" + std::to_string(a.De));
      }
  }
  impressao::SetGanchoColocacao(antes);
  std::vector<std::string> novos, ausentes;
  for (const auto& a : achados)
    if (!conhecidos.count(a)) novos.push_back(a);
  for (const auto& c : conhecidos)
    if (!achados.count(c)) ausentes.push_back(c);
  EXPECT_EQ(novos, std::vector<std::string>{});
  EXPECT_EQ(ausentes, std::vector<std::string>{});
}

// The Feston form of a two-item invoice with five titles, line by line as
// the form's grids place it.
TEST_F(NotaAvulsaTest, FestonPageMatchesItsGrid) {
  auto n = Nota(4567, 2);
  n.Titulos = 5;
  n.ObservacaoAdicional = "Pedido do cliente 4471.";
  std::int64_t s = Cria(n);
  // The client's code as the golden page has it, whatever the sequence gave.
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 321 WHERE ID_ENTIDADE ="
               " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
               {{"S", s}});
  Numeracao(kEmpresa, 500);
  janela.EscolheEmpresa(kEmpresa);
  janela.Seleciona({s});
  ASSERT_TRUE(janela.Imprime(
      [](TF_Nota_Avulsa* j, print::TRDprint* rd) { ImprimeNotaAvulsaCorvaneFeston(j, rd); }));
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& pagina = impressora.impressos[0][0];
  EXPECT_EQ(print::TextoPagina(pagina, 1),
            testeimpressao::PaginaDoGabarito("avulsa_feston.txt", pagina));
}

}  // namespace

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

constexpr int kVarnel = 60;

// The Varnel form: the print dialog first, always the preview, the number
// under the lock with the form control off.
class VarnelAvulsaTest : public ::testing::Test {
 protected:
  VarnelAvulsaTest() {
    hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = 0");
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4566"
                 " WHERE CODIGO_EMPRESA = :E",
                 {{"E", kVarnel}});
    impressora.imprimeDoPreview = true;
  }
  hostdb::TNotaAvulsaDemo Nota(std::int64_t numero, int itens) {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = kVarnel;
    n.Numero = numero;
    n.Itens = hostdb::ItensAvulsosDemo(itens);
    return n;
  }
  std::int64_t Cria(const hostdb::TNotaAvulsaDemo& n) {
    return hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
  }
  void Parametros(int tipoNota, int ipi, double percentualBase = 0, int imprimeFrete = 0) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_VEN.PARAMETROS SET IMPRIME_TIPO_NOTA = :T, IMPRIME_IPI_NOTA = :I,"
                 " PERCENTUAL_BASE = :P, IMPRIME_FRETE_NOTA = :F WHERE CODIGO_EMPRESA = :E",
                 {{"T", tipoNota}, {"I", ipi}, {"P", percentualBase}, {"F", imprimeFrete},
                  {"E", kVarnel}});
  }
  std::string Coluna(const char* coluna, std::int64_t s) {
    return Texto(banco.Db(),
                 std::string("SELECT ") + coluna +
                     " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}});
  }
  // The clerk's run with the print dialog confirmed.
  void Imprime(const std::vector<std::int64_t>& notas) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    janela.EscolheEmpresa(kVarnel);
    janela.Seleciona(notas);
    ASSERT_TRUE(janela.Imprime(ex));
  }
  const std::vector<print::TTextPage>& Paginas() { return impressora.impressos.at(0); }
  static void ex(TF_Nota_Avulsa* j, print::TRDprint* rd) { ImprimeNotaAvulsaVarnel(j, rd); }

  BancoArquivo banco;
  Impressora impressora;
  host::NotaAvulsa janela{banco.Db()};
};

TEST_F(VarnelAvulsaTest, TheNumberIsTakenUnderTheLockAndWrittenWithTheTitles) {
  auto n = Nota(123, 15);
  n.NumeroTitulo = "123-1";
  n.Titulos = 1;
  std::int64_t s = Cria(n);
  Imprime({s});
  ASSERT_EQ(Paginas().size(), 2u);
  for (const auto& p : Paginas()) {
    EXPECT_EQ(Linha(p, 7).substr(147, 6), "004567");
    EXPECT_EQ(Linha(p, 68).substr(106, 6), "004567");
  }
  EXPECT_EQ(Coluna("SITUACAO", s), "I");
  EXPECT_EQ(Coluna("NOTA_SAIDA", s), "4567");
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT T.NUMERO_TITULO FROM ZELTA_FIN.TITULO_RECEBER T,"
                  " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                  " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                  " AND R.SEQUENCIAL_NOTA_SAIDA = :S",
                  {{"S", s}}),
            "4567-1");
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 60"),
            "4567");
}

TEST_F(VarnelAvulsaTest, ACancelledPrintDialogOrAPreviewOnlyWritesNothing) {
  std::int64_t s = Cria(Nota(123, 1));
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Expect(vcl::DialogKind::Print, vcl::mrCancel);
    janela.EscolheEmpresa(kVarnel);
    janela.Seleciona({s});
    ASSERT_TRUE(janela.Imprime(ex));
  }
  EXPECT_TRUE(impressora.previstos.empty());
  impressora.imprimeDoPreview = false;
  Imprime({s});
  EXPECT_EQ(impressora.previstos.size(), 1u);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Linha(impressora.previstos[0][0], 7).substr(147, 6), "004567");
  EXPECT_EQ(Coluna("SITUACAO", s), "F");
  EXPECT_EQ(Coluna("NOTA_SAIDA", s), "123");
  // Printed from the preview's button: marked once, with the number shown.
  impressora.imprimeDoPreview = true;
  Imprime({s});
  EXPECT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(Coluna("NOTA_SAIDA", s), "4567");
  Imprime({s});  // a reprint: its own number, nothing moves
  EXPECT_EQ(Linha(impressora.impressos.back()[0], 7).substr(147, 6), "004567");
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 60"),
            "4567");
}

// Fourteen rows on the first sheet, thirteen on each further one; the carried
// total is the invoice's own.
TEST_F(VarnelAvulsaTest, RowsCarryOverFromSheetToSheet) {
  struct Caso {
    int itens;
    size_t folhas;
  } casos[] = {{14, 1}, {15, 2}, {27, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    impressora.impressos.clear();
    Imprime({Cria(Nota(100 + c.itens, c.itens))});
    const auto& p = Paginas();
    ASSERT_EQ(p.size(), c.folhas);
    EXPECT_EQ(Linha(p[0], 28).substr(4, 7), "   9101");
    if (c.folhas == 1) {
      EXPECT_EQ(Linha(p[0], 41).substr(4, 7), "   9114");
      EXPECT_EQ(Linha(p[0], 42).find("A TRANSPORTAR"), std::string::npos);
      continue;
    }
    EXPECT_EQ(Linha(p[0], 42).substr(27), "A TRANSPORTAR....    2.800,00");
    EXPECT_EQ(Linha(p[0], 45).substr(25, 6), "******");
    EXPECT_EQ(Linha(p[1], 7).substr(147, 6), Linha(p[0], 7).substr(147, 6));
    EXPECT_EQ(Linha(p[1], 27).substr(9), "DE TRANSPORTE .....  2.800,00");
    EXPECT_EQ(Linha(p[1], 28).substr(4, 7), "   9115");
  }
  // 27 rows: the second sheet holds 13 and the third the header, the carried line and totals.
  const auto& p = Paginas();
  EXPECT_EQ(Linha(p[1], 40).substr(4, 7), "   9127");
  EXPECT_EQ(Linha(p[1], 41).substr(27), "A TRANSPORTAR....    5.400,00");
  EXPECT_EQ(Linha(p[2], 27).substr(9), "DE TRANSPORTE .....  5.400,00");
  EXPECT_EQ(Linha(p[2], 47).substr(147, 8), "5.400,00");
}

TEST_F(VarnelAvulsaTest, ALongDescriptionTakesASecondRowAndTwoInvoicesKeepTheirCounters) {
  auto a = Nota(201, 14);
  a.Itens[0].Descricao = std::string(53, 'A') + "B";
  std::int64_t sa = Cria(a);
  std::int64_t sb = Cria(Nota(202, 15));
  Imprime({sa, sb});
  const auto& p = Paginas();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(Linha(p[0], 28).substr(14, 53), std::string(53, 'A'));
  EXPECT_EQ(Linha(p[0], 29).substr(0, 16), std::string(14, ' ') + "B");
  EXPECT_EQ(Linha(p[1], 28).substr(4, 7), "   9114");  // the fifteenth row
  EXPECT_EQ(Linha(p[2], 28).substr(4, 7), "   9101");
  EXPECT_EQ(Linha(p[2], 42).substr(27), "A TRANSPORTAR....    2.800,00");
  EXPECT_EQ(Linha(p[2], 7).substr(147, 6), "004568");
}

TEST_F(VarnelAvulsaTest, TheParametersPickTheMarkTheColumnsAndTheFreightService) {
  struct Caso {
    int tipo;
    bool xx;
  } casos[] = {{0, false}, {1, true}, {2, false}, {3, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    impressora.impressos.clear();
    Parametros(c.tipo, 0);
    Imprime({Cria(Nota(300 + c.tipo, 1))});
    EXPECT_EQ(Linha(Paginas()[0], 8).find("XX") == 104, c.xx);
    EXPECT_EQ(Linha(Paginas()[0], 28).substr(146, 10), "    200,00");
  }
  impressora.impressos.clear();
  Parametros(0, 1);
  auto n = Nota(310, 1);
  n.Itens[0].Ipi = 10;
  Imprime({Cria(n)});
  EXPECT_EQ(Linha(Paginas()[0], 28).substr(126, 10), "    200,00");
  EXPECT_EQ(Linha(Paginas()[0], 28).substr(147, 5), "10,00");

  impressora.impressos.clear();
  Parametros(0, 0, 20, 1);
  auto f = Nota(311, 1);
  f.Frete = 1000;
  f.AliquotaFrete = 12;
  f.TipoFrete = "F";
  ::setenv("ZELTA_VARNEL_RESPONSAVEL_ICMS", "TRANSPORTES ROTA SUL LTDA", 1);
  Imprime({Cria(f)});
  ::unsetenv("ZELTA_VARNEL_RESPONSAVEL_ICMS");
  const auto& p = Paginas()[0];
  EXPECT_EQ(Linha(p, 57).substr(9), "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
  EXPECT_EQ(Linha(p, 58).substr(9), "VALOR DA PRESTACAO R$            1.000,00");
  EXPECT_EQ(Linha(p, 59).substr(9), "BASE DE CALCULO    R$              200,00");
  EXPECT_EQ(Linha(p, 60).substr(9), "ICMS A SER RETIDO  R$               24,00");
  EXPECT_EQ(Linha(p, 61).substr(9), "RESPONSAVEL PELO ICMS - TRANSPORTES ROTA SUL LTDA");
  EXPECT_EQ(Linha(p, 69).substr(114, 13), "Pedido No. - ");
}

// A second workstation printing at the same time waits for the first one's
// number and takes the next.
TEST_F(VarnelAvulsaTest, ASecondConnectionWaitsOnTheLock) {
  std::int64_t a = Cria(Nota(401, 1));
  std::int64_t b = Cria(Nota(402, 1));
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
  testsupport::ScriptedDialogs dialogs;
  dialogs.AnswerPrint(1).AnswerPrint(1);
  auto antesNumero = impressao::SetGanchoNumeroTomado([&](long long, double) {
    if (tomadas++ != 0) return;
    outra = std::thread([&] {
      host::NotaAvulsa j2(*segunda);
      j2.EscolheEmpresa(kVarnel);
      j2.Seleciona({b});
      j2.Imprime(ex);
    });
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return esperando; });
  });
  janela.EscolheEmpresa(kVarnel);
  janela.Seleciona({a});
  janela.Imprime(ex);
  outra.join();
  data::SetLockWaitHook(antesEspera);
  impressao::SetGanchoNumeroTomado(antesNumero);
  EXPECT_TRUE(esperando);
  EXPECT_EQ(Coluna("NOTA_SAIDA", a), "4567");
  EXPECT_EQ(Coluna("NOTA_SAIDA", b), "4568");
}

// The number a form draws is one of its invoice's series: the series' counter stands at it once
// printed, and a number of the series taken on another workstation while a print holds its own
// waits for it and is the one after it.
TEST_F(VarnelAvulsaTest, TheSeriesNeverHandsOutANumberAFormWasPrintedOn) {
  const std::int64_t a = Cria(Nota(401, 1)), b = Cria(Nota(402, 1));
  const std::string especie = Coluna("ESPECIE", a), serie = Coluna("SERIE", a);
  // The series has just handed a number out.
  const std::int64_t dado = testeimpressao::NumeroDaSerie(banco.Db(), kVarnel, especie, serie);
  Imprime({a});
  const std::int64_t impresso = std::stoll(Coluna("NOTA_SAIDA", a));
  EXPECT_GT(impresso, dado);
  EXPECT_EQ(testeimpressao::ContadorDaSerieDaNota(banco.Db(), a), std::to_string(impresso));

  auto segunda = banco.Conecta();
  std::int64_t tomado = 0;
  testeimpressao::OutraEstacaoNoNumero outra(
      [&] { tomado = testeimpressao::NumeroDaSerie(*segunda, kVarnel, especie, serie); });
  Imprime({b});
  outra.Junta();
  ASSERT_TRUE(outra.Iniciou());
  EXPECT_EQ(outra.Falha(), "");
  EXPECT_EQ(Coluna("NOTA_SAIDA", b), std::to_string(impresso + 1));
  EXPECT_EQ(tomado, impresso + 2);
  EXPECT_EQ(testeimpressao::ContadorDaSerieDaNota(banco.Db(), b), std::to_string(tomado));
}

}  // namespace

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

// The Kestrun form: the print dialog first, the number under the lock with
// the form control off, fourteen item lines a sheet.
class KestrunAvulsaTest : public ::testing::Test {
 protected:
  KestrunAvulsaTest() {
    hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = 0");
    Numeracao(1499);
  }
  void Numeracao(long long ultima) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :N"
                 " WHERE CODIGO_EMPRESA = 1",
                 {{"N", ultima}});
  }
  std::int64_t Cria(std::int64_t numero, int itens, const std::string& descricao = "") {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = 1;
    n.Numero = numero;
    n.Itens = hostdb::ItensAvulsosDemo(itens);
    if (!descricao.empty() && !n.Itens.empty()) n.Itens.front().Descricao = descricao;
    n.ObservacaoAdicional = "Pedido do cliente 4471.";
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
  bool Imprime(const std::vector<std::int64_t>& notas, bool confirma = true) {
    testsupport::ScriptedDialogs dialogs;
    if (confirma)
      dialogs.AnswerPrint(1);
    else
      dialogs.Expect(vcl::DialogKind::Print, vcl::mrCancel);
    janela.EscolheEmpresa(1);
    janela.Seleciona(notas);
    return janela.Imprime(ex);
  }
  static void ex(TF_Nota_Avulsa* j, print::TRDprint* rd) { ImprimeNotaAvulsaKestrun(j, rd); }

  BancoArquivo banco;
  Impressora impressora;
  host::NotaAvulsa janela{banco.Db()};
};

// Fourteen item lines a first sheet, thirteen a further one after the
// brought-forward line; the closing boxes only on the last sheet, which for
// 27 rows holds nothing but the brought-forward line.
TEST_F(KestrunAvulsaTest, ItemLinesCarryOverFromSheetToSheet) {
  struct Caso {
    int itens;
    size_t folhas;
    int ultimaLinhaItem;  // on the last sheet (0: none)
  } casos[] = {{14, 1, 32}, {15, 2, 20}, {27, 3, 0}, {28, 3, 20}};
  std::int64_t numero = 9000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    impressora.impressos.clear();
    std::int64_t s = Cria(++numero, c.itens);
    ASSERT_TRUE(Imprime({s}));
    ASSERT_EQ(impressora.impressos.size(), 1u);
    const auto& p = impressora.impressos[0];
    ASSERT_EQ(p.size(), c.folhas);
    EXPECT_EQ(Linha(p[0], 19).substr(1, 4), "9101");
    EXPECT_EQ(Linha(p[0], 19).substr(6, 17), "PRODUTO AVULSO 01");
    for (size_t f = 0; f + 1 < p.size(); ++f) {
      SCOPED_TRACE(f);
      const std::string total = rtl::FormatFloat("##,###,##0.00", 200.0 * (14 + 13 * f));
      EXPECT_EQ(Linha(p[f], 33).substr(27), "A TRANSPORTAR....    " + total);
      EXPECT_EQ(Linha(p[f], 41).substr(7, 6), "******");
      EXPECT_EQ(Linha(p[f], 61).substr(85, 6), Linha(p[f], 3).substr(85, 6));
      EXPECT_EQ(Linha(p[f + 1], 19).substr(9),
                "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", 200.0 * (14 + 13 * f)));
      EXPECT_EQ(Linha(p[f + 1], 3).substr(85, 6), Linha(p[0], 3).substr(85, 6));
    }
    const auto& ultima = p.back();
    if (c.ultimaLinhaItem) {
      EXPECT_EQ(Linha(ultima, c.ultimaLinhaItem).substr(6, 15), "PRODUTO AVULSO ");
    }
    EXPECT_EQ(Linha(ultima, 33), "");
    EXPECT_EQ(Linha(ultima, 41).find("******"), std::string::npos);
    EXPECT_NE(Linha(ultima, 43).find(rtl::FormatFloat("###,###,##0.00", 200.0 * c.itens)),
              std::string::npos);
    EXPECT_EQ(Linha(ultima, 53).substr(0, 23), "Pedido do cliente 4471.");
    EXPECT_EQ(Coluna("SITUACAO", s), "I");
  }
}

// The next number under the lock, never one whose six printed digits read
// 000000; an invoice printed before keeps its number and writes nothing.
TEST_F(KestrunAvulsaTest, TheNumberSkipsSixZerosAndAReprintWritesNothing) {
  struct Caso {
    long long ultima;
    const char* impresso;
    const char* gravado;
  } casos[] = {{1499, "001500", "1500"}, {999999, "000001", "1000001"}};
  std::int64_t numero = 9100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gravado);
    impressora.impressos.clear();
    Numeracao(c.ultima);
    std::int64_t s = Cria(++numero, 1);
    ASSERT_TRUE(Imprime({s}));
    const auto& p = impressora.impressos.at(0).at(0);
    EXPECT_EQ(Linha(p, 3).substr(85, 6), c.impresso);
    EXPECT_EQ(Linha(p, 61).substr(85, 6), c.impresso);
    EXPECT_EQ(Coluna("NOTA_SAIDA", s), c.gravado);
    EXPECT_EQ(Ultima(), c.gravado);
    // Printed again: its own number, nothing moves.
    impressora.impressos.clear();
    ASSERT_TRUE(Imprime({s}));
    EXPECT_EQ(Linha(impressora.impressos.at(0).at(0), 3).substr(85, 6), c.impresso);
    EXPECT_EQ(Ultima(), c.gravado);
  }
}

TEST_F(KestrunAvulsaTest, ACancelledPrintDialogPrintsAndWritesNothing) {
  std::int64_t s = Cria(9200, 2);
  Imprime({s}, false);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Coluna("SITUACAO", s), "F");
  EXPECT_EQ(Ultima(), "1499");
}

// A long description takes five lines of 40 characters; the rest is dropped.
TEST_F(KestrunAvulsaTest, ADescriptionTakesAtMostFiveLinesOfForty) {
  std::string d;
  for (int k = 0; k < 250; ++k) d += static_cast<char>('A' + k / 40);
  std::int64_t s = Cria(9300, 2, d);
  ASSERT_TRUE(Imprime({s}));
  const auto& p = impressora.impressos.at(0).at(0);
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(Linha(p, 19 + k).substr(6, 40), std::string(40, static_cast<char>('A' + k))) << k;
  EXPECT_EQ(Linha(p, 24).substr(6, 17), "PRODUTO AVULSO 02");
  EXPECT_EQ(Linha(p, 24).find('F'), std::string::npos);
}

}  // namespace

namespace {

// The Kestrun group's three forms, each with its own lines and columns.
struct FormaKestrun {
  const char* nome;
  void (*ex)(TF_Nota_Avulsa*, print::TRDprint*);
  int linhas;        // item lines of a first sheet
  int primeira;      // line of the first item, and of a further sheet's brought-forward line
  int transportar;   // line of "A TRANSPORTAR"
  int linhaNumero, colunaNumero, linhaNumeroPe;
  int linhaAsterisco, colunaAsterisco;
  int linhaTotal;    // the totals line holding the invoice's total
  int linhaAdicional, colunaAdicional;
};

const FormaKestrun kFormasKestrun[] = {
    {"Kestrun", ImprimeNotaAvulsaKestrun, 14, 19, 33, 3, 86, 61, 41, 8, 43, 53, 1},
    {"KestrunNorte", ImprimeNotaAvulsaKestrunNorte, 11, 22, 33, 2, 88, 61, 40, 14, 42, 53, 2},
    {"Halvorn", ImprimeNotaAvulsaHalvorn, 14, 20, 34, 4, 86, 63, 42, 8, 44, 54, 1},
};

class GrupoKestrunAvulsaTest : public KestrunAvulsaTest {
 protected:
  std::int64_t CriaNota(std::int64_t numero, std::vector<hostdb::TItemAvulsoDemo> itens,
                        std::int64_t propriedade = 0) {
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = 1;
    n.Numero = numero;
    n.Itens = std::move(itens);
    n.ObservacaoAdicional = "Pedido do cliente 4471.";
    n.Propriedade = propriedade;
    return hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
  }
  bool ImprimeCom(const FormaKestrun& f, const std::vector<std::int64_t>& notas) {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    janela.EscolheEmpresa(1);
    janela.Seleciona(notas);
    return janela.Imprime(f.ex);
  }
  static std::string Numero6(const print::TTextPage& pagina, const FormaKestrun& f, int linha) {
    return Linha(pagina, linha).substr(f.colunaNumero - 1);
  }
};

// Each form's first sheet holds its own count of item lines, a further one
// one less after the brought-forward line; the closing boxes stand only on
// the last sheet, the asterisks and the number on every carried one.
TEST_F(GrupoKestrunAvulsaTest, EveryFormCarriesOverAtItsOwnLines) {
  std::int64_t numero = 9400;
  double proximo = 1499;
  for (const FormaKestrun& f : kFormasKestrun) {
    for (int itens : {f.linhas, f.linhas + 1, 2 * f.linhas - 1}) {
      SCOPED_TRACE(std::string(f.nome) + " " + std::to_string(itens));
      impressora.impressos.clear();
      std::int64_t s = CriaNota(++numero, hostdb::ItensAvulsosDemo(itens));
      ASSERT_TRUE(ImprimeCom(f, {s}));
      const std::string impresso = rtl::FormatFloat("000000", ++proximo);
      ASSERT_EQ(impressora.impressos.size(), 1u);
      const auto& p = impressora.impressos[0];
      size_t folhas = itens == f.linhas ? 1 : itens == f.linhas + 1 ? 2 : 3;
      ASSERT_EQ(p.size(), folhas);
      EXPECT_EQ(Linha(p[0], f.primeira).substr(6, 17), "PRODUTO AVULSO 01");
      EXPECT_EQ(Linha(p[0], f.primeira + f.linhas - 1).substr(6, 17),
                "PRODUTO AVULSO " + rtl::FormatFloat("00", std::min(itens, f.linhas)));
      for (size_t k = 0; k + 1 < p.size(); ++k) {
        SCOPED_TRACE(k);
        const double levado = 200.0 * (f.linhas + (f.linhas - 1) * static_cast<double>(k));
        EXPECT_EQ(Linha(p[k], f.transportar).substr(27),
                  "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", levado));
        EXPECT_EQ(Linha(p[k], f.linhaAsterisco).substr(f.colunaAsterisco - 1, 6), "******");
        EXPECT_EQ(Linha(p[k], f.linhaNumeroPe).substr(85, 6), impresso);
        EXPECT_EQ(Linha(p[k + 1], f.primeira).substr(9),
                  "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", levado));
        EXPECT_EQ(Numero6(p[k + 1], f, f.linhaNumero).substr(0, 6), impresso);
      }
      if (itens == f.linhas + 1) {
        EXPECT_EQ(Linha(p[1], f.primeira + 1).substr(6, 17),
                  "PRODUTO AVULSO " + rtl::FormatFloat("00", itens));
      }
      const auto& ultima = p.back();
      EXPECT_EQ(Linha(ultima, f.transportar).find("A TRANSPORTAR"), std::string::npos);
      EXPECT_EQ(Linha(ultima, f.linhaAsterisco).find("******"), std::string::npos);
      EXPECT_NE(Linha(ultima, f.linhaTotal).find(rtl::FormatFloat("###,###,##0.00", 200.0 * itens)),
                std::string::npos);
      EXPECT_EQ(Linha(ultima, f.linhaAdicional).substr(f.colunaAdicional - 1, 23),
                "Pedido do cliente 4471.");
      EXPECT_EQ(Coluna("SITUACAO", s), "I");
    }
  }
}

// Only the Kestrun form skips a number whose six printed digits read 000000;
// the other two store 1000000 and print it whole.
TEST_F(GrupoKestrunAvulsaTest, OnlyKestrunSkipsSixZeros) {
  struct Caso {
    const FormaKestrun& forma;
    long long ultima;
    const char* impresso;
    const char* gravado;
  } casos[] = {{kFormasKestrun[0], 999999, "000001", "1000001"},
               {kFormasKestrun[1], 999999, "1000000", "1000000"},
               {kFormasKestrun[2], 1999999, "2000000", "2000000"}};
  std::int64_t numero = 9500;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.forma.nome);
    impressora.impressos.clear();
    Numeracao(c.ultima);
    std::int64_t s = CriaNota(++numero, hostdb::ItensAvulsosDemo(1));
    ASSERT_TRUE(ImprimeCom(c.forma, {s}));
    const auto& p = impressora.impressos.at(0).at(0);
    const size_t n = std::string(c.impresso).size();
    EXPECT_EQ(Numero6(p, c.forma, c.forma.linhaNumero).substr(0, n), c.impresso);
    EXPECT_EQ(Linha(p, c.forma.linhaNumeroPe).substr(85, n), c.impresso);
    EXPECT_EQ(Coluna("NOTA_SAIDA", s), c.gravado);
    EXPECT_EQ(Ultima(), c.gravado);
  }
}

// Two invoices of one run: each on its own sheets, with its own number and a
// running total that never includes the other's amounts.
TEST_F(GrupoKestrunAvulsaTest, TwoInvoicesCarryTheirOwnTotals) {
  const FormaKestrun& f = kFormasKestrun[0];
  std::int64_t a = CriaNota(9601, hostdb::ItensAvulsosDemo(15));
  auto itens = hostdb::ItensAvulsosDemo(15);
  for (auto& i : itens) i.Preco = 10;
  std::int64_t b = CriaNota(9602, itens);
  ASSERT_TRUE(ImprimeCom(f, {a, b}));
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& p = impressora.impressos[0];
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(Linha(p[0], 33).substr(27), "A TRANSPORTAR....    2.800,00");
  EXPECT_EQ(Linha(p[2], 33).substr(27), "A TRANSPORTAR....    1.400,00");
  EXPECT_EQ(Linha(p[3], 19).substr(9), "DE TRANSPORTE .....  1.400,00");
  EXPECT_EQ(Linha(p[0], 3).substr(85, 6), "001500");
  EXPECT_EQ(Linha(p[2], 3).substr(85, 6), "001501");
  EXPECT_EQ(Coluna("NOTA_SAIDA", a), "1500");
  EXPECT_EQ(Coluna("NOTA_SAIDA", b), "1501");
  EXPECT_EQ(Ultima(), "1501");
}

// A brought-forward line waits for a positive running total: a sheet after
// fourteen free items opens with the next item, the line after it.
TEST_F(GrupoKestrunAvulsaTest, TheBroughtForwardLineWaitsForAPositiveTotal) {
  auto itens = hostdb::ItensAvulsosDemo(16);
  for (int k = 0; k < 14; ++k) itens[k].Preco = 0;
  std::int64_t s = CriaNota(9701, itens);
  ASSERT_TRUE(ImprimeCom(kFormasKestrun[0], {s}));
  const auto& p = impressora.impressos.at(0);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[0], 33).substr(27), "A TRANSPORTAR....    0,00");
  EXPECT_EQ(Linha(p[1], 19).substr(6, 17), "PRODUTO AVULSO 15");
  EXPECT_EQ(Linha(p[1], 20).substr(9), "DE TRANSPORTE .....  200,00");
  EXPECT_EQ(Linha(p[1], 21).substr(6, 17), "PRODUTO AVULSO 16");
}

// Long descriptions spend the sheets counted by item rows: each full sheet is
// still closed and a new one opened, no item line below the item area.
TEST_F(GrupoKestrunAvulsaTest, LongDescriptionsStillBreakTheSheet) {
  for (const FormaKestrun& f : {kFormasKestrun[0], kFormasKestrun[1]}) {
    SCOPED_TRACE(f.nome);
    impressora.impressos.clear();
    auto itens = hostdb::ItensAvulsosDemo(f.linhas);
    for (auto& i : itens) i.Descricao = std::string(200, 'D');
    std::int64_t s = CriaNota(f.linhas == 14 ? 9801 : 9802, itens);
    ASSERT_TRUE(ImprimeCom(f, {s}));
    const auto& p = impressora.impressos.at(0);
    const int linhas = 5 * f.linhas;  // every item five lines
    // a break at the first full sheet and after each further one, the last
    // sheet holding what is left (here only the brought-forward line)
    size_t folhas = 2 + (linhas - f.linhas) / (f.linhas - 1);
    ASSERT_EQ(p.size(), folhas);
    for (size_t k = 0; k + 1 < p.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(Linha(p[k], f.transportar).substr(27, 13), "A TRANSPORTAR");
      EXPECT_EQ(Linha(p[k], f.transportar + 1), "");
      EXPECT_EQ(Linha(p[k + 1], f.primeira).substr(9, 13), "DE TRANSPORTE");
    }
  }
}

// Halvorn's address is the rural property's name and district, and its
// header has no time; its weights print with one decimal.
TEST_F(GrupoKestrunAvulsaTest, HalvornShowsTheRuralPropertyByName) {
  const FormaKestrun& f = kFormasKestrun[2];
  std::int64_t prop = hostdb::CriaPropriedadeRuralDemo(banco.Db(), "Fazenda Santa Clara", "0870099");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_COOP.PROPRIEDADE_RURAL SET BAIRRO = 'Linha Alta'"
               " WHERE ID_PROPRIEDADE_RURAL = :I",
               {{"I", prop}});
  std::int64_t rural = CriaNota(9901, hostdb::ItensAvulsosDemo(1), prop);
  std::int64_t urbana = CriaNota(9902, hostdb::ItensAvulsosDemo(1));
  ASSERT_TRUE(ImprimeCom(f, {rural, urbana}));
  const auto& p = impressora.impressos.at(0);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[0], 14).substr(1, 19), "Fazenda Santa Clara");
  EXPECT_EQ(Linha(p[0], 14).substr(51, 10), "Linha Alta");
  EXPECT_EQ(Linha(p[1], 14).substr(1, 19).find("Fazenda"), std::string::npos);
  EXPECT_NE(Linha(p[1], 14).substr(1, 19), "");
  for (const auto& folha : p) {
    EXPECT_EQ(Linha(folha, 14).find(':'), std::string::npos);
    EXPECT_EQ(Linha(folha, 16).find(':'), std::string::npos);
    EXPECT_EQ(Linha(folha, 20).substr(63, 6), "  10,0");
  }
}

// A company without a number row is refused by every form of the group:
// nothing is marked and no number 0 reaches the sheet.
TEST_F(GrupoKestrunAvulsaTest, ACompanyWithoutANumberRowIsRefused) {
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
  std::int64_t numero = 9960;
  for (const FormaKestrun& f : kFormasKestrun) {
    SCOPED_TRACE(f.nome);
    impressora.impressos.clear();
    impressora.mensagens.clear();
    std::int64_t s = CriaNota(++numero, hostdb::ItensAvulsosDemo(1));
    ImprimeCom(f, {s});
    ASSERT_EQ(impressora.mensagens.size(), 1u);
    EXPECT_NE(impressora.mensagens[0].find("A empresa 1 não tem numeração"), std::string::npos);
    EXPECT_EQ(Coluna("SITUACAO", s), "F");
    EXPECT_EQ(Coluna("NOTA_SAIDA", s), std::to_string(numero));
    for (const auto& job : impressora.impressos)
      for (const auto& p : job) EXPECT_EQ(Linha(p, f.linhaNumero).find("000000"), std::string::npos);
  }
}

// A second workstation printing at the same time waits for the first one's
// number and takes the next.
TEST_F(GrupoKestrunAvulsaTest, ASecondConnectionWaitsOnTheLock) {
  std::int64_t a = CriaNota(9951, hostdb::ItensAvulsosDemo(1));
  std::int64_t b = CriaNota(9952, hostdb::ItensAvulsosDemo(1));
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
  testsupport::ScriptedDialogs dialogs;
  dialogs.AnswerPrint(1).AnswerPrint(1);
  auto antesNumero = impressao::SetGanchoNumeroTomado([&](long long, double) {
    if (tomadas++ != 0) return;
    outra = std::thread([&] {
      host::NotaAvulsa j2(*segunda);
      j2.EscolheEmpresa(1);
      j2.Seleciona({b});
      j2.Imprime(ImprimeNotaAvulsaKestrunNorte);
    });
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return esperando; });
  });
  janela.EscolheEmpresa(1);
  janela.Seleciona({a});
  janela.Imprime(ImprimeNotaAvulsaKestrunNorte);
  outra.join();
  data::SetLockWaitHook(antesEspera);
  impressao::SetGanchoNumeroTomado(antesNumero);
  EXPECT_TRUE(esperando);
  EXPECT_EQ(Coluna("NOTA_SAIDA", a), "1500");
  EXPECT_EQ(Coluna("NOTA_SAIDA", b), "1501");
}

}  // namespace

namespace {

// The Dolmars Quennel form: its own number, 32 counted lines a sheet.
class DolmarsQuennelTest : public NotaAvulsaTest {
 protected:
  bool ImprimeDolmars(const std::vector<std::int64_t>& notas) {
    janela.EscolheEmpresa(kEmpresa);
    janela.Seleciona(notas);
    return janela.Imprime(ImprimeNotaAvulsaDolmarsQuennel);
  }
  static std::string Em(const print::TTextPage& p, int linha, int coluna, size_t n) {
    std::string l = Linha(p, linha);
    return l.size() >= static_cast<size_t>(coluna) ? l.substr(coluna - 1, n) : "";
  }
};

// 32 lines of the item area fit on a sheet; the 33rd goes to the next one
// under the brought-forward line, after the first closed with the carried
// amount and the asterisks. A 100-character description takes three lines,
// each counted.
TEST_F(DolmarsQuennelTest, ThirtyTwoCountedLinesASheet) {
  struct Caso {
    int itens;
    int descricao;       // characters of the first item's description (0: as made)
    size_t folhas;
    const char* ultimo;  // the item on line 55 of the first sheet
  } casos[] = {{32, 0, 1, "PRODUTO AVULSO 32"},
               {33, 0, 2, "PRODUTO AVULSO 32"},
               {31, 100, 2, "PRODUTO AVULSO 30"}};
  std::int64_t numero = 5100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    impressora.impressos.clear();
    auto n = Nota(++numero, c.itens);
    if (c.descricao) n.Itens.front().Descricao = std::string(c.descricao, 'D');
    std::int64_t s = Cria(n);
    ASSERT_TRUE(ImprimeDolmars({s}));
    const auto& p = impressora.impressos.at(0);
    ASSERT_EQ(p.size(), c.folhas);
    EXPECT_EQ(Em(p[0], 3, 147, 6), rtl::FormatFloat("000000", static_cast<double>(numero)));
    EXPECT_EQ(Em(p[0], 55, 10, 17), c.ultimo);
    if (c.descricao) {
      EXPECT_EQ(Em(p[0], 24, 10, 45), std::string(45, 'D'));
      EXPECT_EQ(Em(p[0], 25, 10, 45), std::string(45, 'D'));
      EXPECT_EQ(Linha(p[0], 26).substr(9), std::string(10, 'D'));
      EXPECT_EQ(Em(p[0], 27, 10, 17), "PRODUTO AVULSO 02");
    }
    if (c.folhas == 1) {
      EXPECT_EQ(Linha(p[0], 56).find("A TRANSPORTAR"), std::string::npos);
      EXPECT_EQ(Em(p[0], 61, 150, 8), rtl::FormatFloat("###,###,##0.00", 200.0 * c.itens));
      continue;
    }
    const double levado = 200.0 * (c.descricao ? 30 : 32);
    EXPECT_EQ(Em(p[0], 56, 10, 41),
              "A TRANSPORTAR....           " + rtl::FormatFloat("##,###,##0.00", levado));
    EXPECT_EQ(Em(p[0], 59, 17, 8), "********");
    EXPECT_EQ(Em(p[0], 68, 150, 8), "********");
    EXPECT_EQ(Em(p[1], 24, 10, 41),
              "DE TRANSPORTE....           " + rtl::FormatFloat("##,###,##0.00", levado));
    EXPECT_EQ(Em(p[1], 25, 10, 17),
              "PRODUTO AVULSO " + rtl::FormatFloat("00", c.itens));
    // the header on every sheet, with its number at the stub too
    EXPECT_EQ(Em(p[1], 3, 147, 6), Em(p[0], 3, 147, 6));
    EXPECT_EQ(Em(p[1], 83, 147, 6), Em(p[0], 3, 147, 6));
    EXPECT_EQ(Linha(p[1], 59).find("*"), std::string::npos);
    EXPECT_EQ(Situacao(s), "I");
  }
}

// Seven titles on lines 18 to 24, the eighth left out; the total in words
// from line 19; the invoice keeps its number, and a reprint writes nothing.
TEST_F(DolmarsQuennelTest, SevenTitlesTheTotalInWordsAndTheOwnNumber) {
  auto n = Nota(5201, 2);
  n.Titulos = 8;
  n.ObservacaoAdicional = std::string(70, 'A') + std::string(70, 'B') + std::string(60, 'C');
  std::int64_t s = Cria(n);
  Numeracao(kEmpresa, 500);
  ASSERT_TRUE(ImprimeDolmars({s}));
  const auto& p = impressora.impressos.at(0).at(0);
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(Em(p, 17 + k, 107, 6), "5201-" + std::to_string(k)) << k;
  // the seventh on the first item line, its number under the item's price
  EXPECT_EQ(Em(p, 24, 132, 1), "/");
  EXPECT_EQ(Linha(p, 25).find("5201-8"), std::string::npos);
  EXPECT_EQ(Em(p, 19, 17, 13), "QUATROCENTOS ");
  EXPECT_EQ(Em(p, 72, 3, 70), std::string(70, 'A'));
  EXPECT_EQ(Em(p, 73, 3, 71), std::string(70, 'B'));
  EXPECT_EQ(Linha(p, 74).find('C'), std::string::npos);
  EXPECT_EQ(Em(p, 83, 100, 19), "Valor Total: 400,00");
  EXPECT_EQ(Em(p, 83, 35, 9), "Cliente: ");
  EXPECT_EQ(Situacao(s), "I");
  EXPECT_EQ(UltimaNota(kEmpresa), "5201");
  EXPECT_EQ(PrimeiroTitulo(s), "5201-1");
  // printed again: the same number, the sequence as it stands
  Numeracao(kEmpresa, 600);
  impressora.impressos.clear();
  ASSERT_TRUE(ImprimeDolmars({s}));
  EXPECT_EQ(Em(impressora.impressos.at(0).at(0), 3, 147, 6), "005201");
  EXPECT_EQ(UltimaNota(kEmpresa), "600");
}

}  // namespace

namespace {

// A two-item invoice of the Kestrun group's Norte and Halvorn forms, and of
// the Dolmars Quennel form, line by line as their grids place it.
TEST_F(GrupoKestrunAvulsaTest, NorteHalvornAndDolmarsPagesMatchTheirGrids) {
  struct Caso {
    const char* gabarito;
    void (*ex)(TF_Nota_Avulsa*, print::TRDprint*);
  } casos[] = {{"avulsa_kestrunnorte.txt", ImprimeNotaAvulsaKestrunNorte},
               {"avulsa_halvorn.txt", ImprimeNotaAvulsaHalvorn},
               {"avulsa_dolmars_quennel.txt", ImprimeNotaAvulsaDolmarsQuennel}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gabarito);
    impressora.impressos.clear();
    Numeracao(4566);
    hostdb::TNotaAvulsaDemo n;
    n.Empresa = 1;
    n.Numero = 4567;
    n.Titulos = 2;
    n.Itens = hostdb::ItensAvulsosDemo(2);
    n.ObservacaoCorpo = "Mercadoria entregue na plataforma do cliente.";
    n.ObservacaoAdicional = "Pedido do cliente 4471.";
    std::int64_t s = hostdb::CriaNotaAvulsaDemo(banco.Db(), n).Sequencial;
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 321 WHERE ID_ENTIDADE = (SELECT"
                 " CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
                 {{"S", s}});
    testsupport::ScriptedDialogs dialogs;
    if (c.ex != ImprimeNotaAvulsaDolmarsQuennel) dialogs.AnswerPrint(1);
    janela.EscolheEmpresa(1);
    janela.Seleciona({s});
    ASSERT_TRUE(janela.Imprime(c.ex));
    ASSERT_EQ(impressora.impressos.size(), 1u);
    const auto& pagina = impressora.impressos[0][0];
    EXPECT_EQ(print::TextoPagina(pagina, 1),
              testeimpressao::PaginaDoGabarito(c.gabarito, pagina));
    // out of the way of the next form's invoice of the same number
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = NOTA_SAIDA + :D"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                 {{"S", s}, {"D", 900000 * static_cast<std::int64_t>(&c - casos + 1)}});
  }
}

}  // namespace
