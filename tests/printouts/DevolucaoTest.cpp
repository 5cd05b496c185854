// The return-invoice forms driven from the host's return-invoice window: the clerk selects
// returns, prints, and each printed return carries its form number and printed mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/DevolucaoNotaSaida.h"
#include "hostdb/DemoDevolucoes.h"
#include "printouts/Devolucao.h"
#include "tests/printouts/Fixtures.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

class DevolucaoTest : public ::testing::Test {
 protected:
  hostdb::TDevolucaoDemo Devolucao(int empresa, std::int64_t entrada, int itens) {
    hostdb::TDevolucaoDemo d;
    d.Empresa = empresa;
    d.NotaEntrada = entrada;
    d.Itens = hostdb::ItensDevolucaoDemo(itens);
    d.Referencias = {entrada + 100000};
    return d;
  }
  std::int64_t Cria(const hostdb::TDevolucaoDemo& d) {
    return hostdb::CriaDevolucaoDemo(banco.Db(), d).Id;
  }
  std::string Coluna(std::int64_t id, const char* coluna) {
    return Texto(banco.Db(),
                 std::string("SELECT ") + coluna +
                     " FROM ZELTA_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = :I",
                 {{"I", id}});
  }
  std::string UltimaNota(int empresa) {
    return Texto(banco.Db(),
                 "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :E",
                 {{"E", empresa}});
  }
  void Controla(int valor) {
    hostdb::Exec(banco.Db(), "UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = :V",
                 {{"V", valor}});
  }
  bool Imprime(const std::vector<std::int64_t>& devolucoes, host::TExportacaoDevolucao ex) {
    janela.Seleciona(devolucoes);
    return janela.Imprime(ex);
  }
  static void Varnel(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoVarnel(j, rd);
  }
  static void Corvane(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoCorvane(j, rd);
  }
  static void Continuo(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoCorvaneContinuo(j, rd);
  }
  static void Caldrum(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoCorvaneCaldrum(j, rd);
  }
  static void Ombrel(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoCorvaneOmbrije(j, rd);
  }
  static void Sablor(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoSablor(j, rd);
  }

  BancoArquivo banco;
  Impressora impressora;
  host::DevolucaoNotaSaida janela{banco.Db()};
};

TEST_F(DevolucaoTest, VarnelShowsThePreviewAndNumbersOnlyWhatIsPrintedFromIt) {
  Controla(0);
  std::int64_t a = Cria(Devolucao(7, 7001, 2));
  std::int64_t b = Cria(Devolucao(7, 7002, 1));
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    ASSERT_TRUE(Imprime({a, b}, Varnel));
  }
  // Only shown: nothing numbered or marked, the next number shown ahead for each.
  ASSERT_EQ(impressora.previstos.size(), 1u);
  ASSERT_EQ(impressora.previstos[0].size(), 2u);
  EXPECT_EQ(Linha(impressora.previstos[0][0], 7).substr(143, 3), "504");
  EXPECT_EQ(Linha(impressora.previstos[0][1], 7).substr(143, 3), "505");
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Coluna(a, "SITUACAO"), "<null>");
  EXPECT_EQ(UltimaNota(7), "503");

  impressora.imprimeDoPreview = true;
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    ASSERT_TRUE(Imprime({a, b}, Varnel));
  }
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& p = impressora.impressos[0];
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[0], 7).substr(143, 3), "504");
  EXPECT_EQ(Linha(p[0], 68).substr(106, 3), "504");
  EXPECT_EQ(Linha(p[0], 8).substr(118, 2), "XX");
  EXPECT_EQ(Linha(p[0], 14).substr(51, 4), "1202");
  EXPECT_EQ(Linha(p[0], 17).substr(114, 18), "12.345.678/0001-95");
  // A product sold by the kilogram: weight times unit value.
  EXPECT_EQ(Linha(p[0], 28).substr(17, 20), "PRODUTO DEVOLVIDO 01");
  EXPECT_EQ(Linha(p[0], 28).substr(96, 2), "KG");
  EXPECT_EQ(Linha(p[0], 28).substr(99, 7), "    001");
  EXPECT_EQ(Linha(p[0], 28).substr(134, 10), "    200,00");
  EXPECT_EQ(Linha(p[0], 50).substr(8, 9), "O PROPRIO");
  EXPECT_EQ(Linha(p[0], 58).substr(9, 7), "   1202");
  EXPECT_EQ(Linha(p[1], 7).substr(143, 3), "505");
  EXPECT_EQ(Coluna(a, "SITUACAO"), "I");
  EXPECT_EQ(Coluna(a, "NUMERO_NOTA_ENTRADA"), "504");
  EXPECT_EQ(Coluna(b, "NUMERO_NOTA_ENTRADA"), "505");
  EXPECT_EQ(UltimaNota(7), "505");

  // A reprint (the return's own 'I') shows its number and writes nothing.
  impressora.impressos.clear();
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    ASSERT_TRUE(Imprime({a}, Varnel));
  }
  ASSERT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(Linha(impressora.impressos[0][0], 7).substr(143, 3), "504");
  EXPECT_EQ(UltimaNota(7), "505");
}

TEST_F(DevolucaoTest, VarnelRefusedDialogOrNoWindowPrintsAndWritesNothing) {
  std::int64_t a = Cria(Devolucao(7, 7003, 1));
  impressora.imprimeDoPreview = true;
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.Expect(vcl::DialogKind::Print, vcl::mrCancel);
    ASSERT_TRUE(Imprime({a}, Varnel));
  }
  print::TRDprint rd;
  ImprimeNotaDevolucaoVarnel(nullptr, &rd);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_TRUE(impressora.previstos.empty());
  EXPECT_EQ(Coluna(a, "SITUACAO"), "<null>");
  EXPECT_EQ(UltimaNota(7), "503");
}

TEST_F(DevolucaoTest, VarnelFormControlPropertyForeignClientsAndTheItemLimit) {
  Controla(1);
  auto d = Devolucao(7, 7004, 1);
  std::int64_t a = Cria(d);
  auto ex = Devolucao(7, 7005, 1);
  ex.Uf = "EX";
  ex.TipoPessoa = "E";
  std::int64_t b = Cria(ex);
  std::int64_t propriedade = hostdb::CriaPropriedadeRuralDemo(banco.Db(), "Sítio D'Ávila", "55");
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_COOP.PROPRIEDADE_RURAL SET ENDERECO = 'Estrada do Moinho d''Água'"
               " WHERE ID_PROPRIEDADE_RURAL = :P",
               {{"P", propriedade}});
  janela.EscolhePropriedade(propriedade);
  impressora.imprimeDoPreview = true;
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    ASSERT_TRUE(Imprime({a, b}, Varnel));
  }
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& p = impressora.impressos[0];
  ASSERT_EQ(p.size(), 2u);
  // The form control on: the inbound note's own number, written back.
  EXPECT_EQ(Linha(p[0], 7).substr(143, 4), "7004");
  EXPECT_EQ(Coluna(a, "NUMERO_NOTA_ENTRADA"), "7004");
  for (const auto& pagina : p) EXPECT_EQ(Linha(pagina, 19).substr(8, 25), "Estrada do Moinho d'Água");
  // The foreign client's document: only the separators.
  EXPECT_EQ(Linha(p[1], 17).substr(114, 14), "   .   .   -  ");
  EXPECT_EQ(UltimaNota(7), "7005");

  janela.EscolhePropriedade(0);
  impressora.impressos.clear();
  std::int64_t longa = Cria(Devolucao(7, 7006, 14));
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    ASSERT_TRUE(Imprime({longa}, Varnel));
  }
  ASSERT_FALSE(impressora.mensagens.empty());
  EXPECT_EQ(impressora.mensagens.back(), "A nota possui mais itens que o permitido!");
  EXPECT_EQ(Coluna(longa, "SITUACAO"), "<null>");
}

TEST_F(DevolucaoTest, CorvaneGroupGoesByTheCompaniesOfTheSelection) {
  std::int64_t c4 = Cria(Devolucao(4, 4001, 2));
  std::int64_t c5 = Cria(Devolucao(5, 5001, 2));
  std::int64_t c7 = Cria(Devolucao(7, 7007, 2));
  struct Caso {
    std::int64_t devolucao;
    host::TExportacaoDevolucao ex;
    int linhaNumero, colunaNumero;  // where the chosen form prints its number
  } casos[] = {
      {c4, Corvane, 3, 120}, {c5, Corvane, 2, 120}, {c7, Corvane, 4, 117},
      {c7, Continuo, 2, 120}, {c4, Continuo, 3, 120},
  };
  for (const Caso& c : casos) {
    impressora.impressos.clear();
    hostdb::Exec(banco.Db(), "UPDATE ZELTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL");
    ASSERT_TRUE(Imprime({c.devolucao}, c.ex));
    ASSERT_EQ(impressora.impressos.size(), 1u);
    std::string numero = Coluna(c.devolucao, "NUMERO_NOTA_ENTRADA");
    EXPECT_EQ(Linha(impressora.impressos[0][0], c.linhaNumero).substr(c.colunaNumero - 1, 6),
              "00" + numero);
  }
  impressora.impressos.clear();
  impressora.mensagens.clear();
  ASSERT_TRUE(Imprime({c4, c7}, Corvane));
  EXPECT_TRUE(impressora.impressos.empty());
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_NE(impressora.mensagens[0].find("empresa 4 em Corvane Caldrum (devolução)"),
            std::string::npos);
  EXPECT_NE(impressora.mensagens[0].find("empresa 7 em Corvane (devolução)"), std::string::npos);
}

TEST_F(DevolucaoTest, CorvaneAreasDiscountsReferencesAndCancelledReturns) {
  struct Caso {
    host::TExportacaoDevolucao ex;
    int empresa, itens;
    bool impressa;
  } casos[] = {
      {Caldrum, 4, 20, true}, {Caldrum, 4, 21, false}, {Ombrel, 5, 18, true},
      {Ombrel, 5, 19, false}, {Sablor, 7, 13, true},   {Sablor, 7, 14, false},
  };
  std::int64_t entrada = 6000;
  for (const Caso& c : casos) {
    impressora.mensagens.clear();
    std::int64_t d = Cria(Devolucao(c.empresa, ++entrada, c.itens));
    ASSERT_TRUE(Imprime({d}, c.ex));
    EXPECT_EQ(Coluna(d, "SITUACAO"), c.impressa ? "I" : "<null>") << c.itens;
    if (!c.impressa)
      EXPECT_EQ(impressora.mensagens.back(), "A nota possui mais itens que o permitido!");
  }

  auto d = Devolucao(4, 4002, 1);
  d.Referencias = {901, 902, 903, 904, 905, 906, 907};
  d.Descontos = {{"PR", 2, 3.5}, {"CO", 1, 0}, {"ES", 5, 9}};
  d.Situacao = "C";
  std::int64_t id = Cria(d);
  struct Lista {
    host::TExportacaoDevolucao ex;
    int cabecalho, listadas;
    int colunaDesconto, linhaItem;
  } listas[] = {{Caldrum, 55, 5, 16, 22}, {Ombrel, 51, 7, 16, 21}, {Corvane, 72, 6, 11, 33}};
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 7"
                           " WHERE NOTA_SAIDA BETWEEN 901 AND 907");
  for (const Lista& l : listas) {
    impressora.impressos.clear();
    ASSERT_TRUE(Imprime({id}, l.ex));
    ASSERT_EQ(impressora.impressos.size(), 1u);
    const auto& p = impressora.impressos[0][0];
    EXPECT_EQ(Linha(p, l.cabecalho).substr(l.cabecalho == 72 ? 1 : 4, 30),
              "ENTRADA DEVOLUCAO REFERENTE A:");
    int listadas = 0;
    for (int k = 1; k <= 8; ++k)
      if (Linha(p, l.cabecalho + k).find("NOTA FISCAL Nro. ") != std::string::npos) ++listadas;
    EXPECT_EQ(listadas, l.listadas);
    // The product, then the discounts by kind; "ES" not listed.
    EXPECT_EQ(Linha(p, l.linhaItem + 1).substr(l.colunaDesconto - 1, 32),
              "DESCONTO CONCEDIDO.......:  1.00");
    EXPECT_EQ(Linha(p, l.linhaItem + 2).substr(l.colunaDesconto - 1, 32),
              "DESCONTO PROMOCIONAL.....:  2.00");
    EXPECT_EQ(Linha(p, l.linhaItem + 3).find("5.00%"), std::string::npos);
  }
  // In situation "C": printed, never written back.
  EXPECT_EQ(Coluna(id, "SITUACAO"), "C");
  EXPECT_EQ(Coluna(id, "NUMERO_NOTA_ENTRADA"), "<null>");
}

}  // namespace
