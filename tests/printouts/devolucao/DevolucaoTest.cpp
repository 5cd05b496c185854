// The return-invoice forms driven from the host's return-invoice window: the clerk selects
// returns, prints, and each printed return carries its form number and printed mark.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/DevolucaoNotaSaida.h"
#include "hostdb/Demo.h"
#include "hostdb/demo/printouts/DemoDevolucoesMarvex.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/data/Driver.h"
#include "printouts/devolucao/Devolucao.h"
#include "tests/printouts/Fixtures.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

class DevolucaoTest : public ::testing::Test {
 protected:
  DevolucaoTest() {
    // The forms' own run these cases count from; the demo's customer returns refer to invoices
    // numbered above it, which no form printed here reaches.
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 503"
                 " WHERE CODIGO_EMPRESA = 7");
  }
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
    return Texto(
        banco.Db(),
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
  static void Feston(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoCorvaneFeston(j, rd);
  }
  static void Tessul(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoCorvaneTessul(j, rd);
  }
  static void KestrunNorte(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoKestrunNorte(j, rd);
  }
  static void Lurvane(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoLurvane(j, rd);
  }
  static void LurvaneNovo(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoLurvaneNovo(j, rd);
  }
  static void Brendile(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoBrendile(j, rd);
  }
  static void Quistal(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoQuistal(j, rd);
  }
  static void MarvexCP(TF_Devolucao_Nota_Saida* j, print::TRDprint* rd) {
    ImprimeNotaDevolucaoMarvexCP(j, rd);
  }
  void Numeracao(int empresa, long long ultima) {
    hostdb::Exec(banco.Db(),
                 "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :N"
                 " WHERE CODIGO_EMPRESA = :E",
                 {{"N", ultima}, {"E", empresa}});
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
  // The exterior taxed as the demo's region, so the foreign client's item has its ICMS row.
  hostdb::Exec(banco.Db(),
               "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) SELECT 'EX', 'EXTERIOR' FROM DUAL"
               " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_MAT.ESTADO WHERE UF = 'EX')");
  hostdb::Exec(banco.Db(), "UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = 1 WHERE UF = 'EX'");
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
  for (const auto& pagina : p) EXPECT_EQ(Linha(pagina, 19).find("Estrada do Moinho d'Agua"), 8u);
  // The foreign client's document: only the separators.
  EXPECT_EQ(Linha(p[1], 17).substr(114, 4), "..- ");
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
      {c4, Corvane, 3, 120},  {c5, Corvane, 2, 120},  {c7, Corvane, 4, 117},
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
    if (!c.impressa) {
      ASSERT_FALSE(impressora.mensagens.empty());
      EXPECT_EQ(impressora.mensagens.back(), "A nota possui mais itens que o permitido!");
    }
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
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 7"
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

// A second workstation printing at the same time waits for the first one's number and takes
// the next.
TEST_F(DevolucaoTest, VarnelSecondConnectionWaitsOnTheLock) {
  Controla(0);
  std::int64_t a = Cria(Devolucao(7, 7010, 1));
  std::int64_t b = Cria(Devolucao(7, 7011, 1));
  impressora.imprimeDoPreview = true;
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
      host::DevolucaoNotaSaida j2(*segunda);
      j2.Seleciona({b});
      j2.Imprime(Varnel);
    });
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return esperando; });
  });
  janela.Seleciona({a});
  janela.Imprime(Varnel);
  outra.join();
  data::SetLockWaitHook(antesEspera);
  impressao::SetGanchoNumeroTomado(antesNumero);
  EXPECT_TRUE(esperando);
  EXPECT_EQ(Coluna(a, "NUMERO_NOTA_ENTRADA"), "504");
  EXPECT_EQ(Coluna(b, "NUMERO_NOTA_ENTRADA"), "505");
  EXPECT_EQ(UltimaNota(7), "505");
}

// A number taken from the company's numbering belongs to one return: with the company's row
// set back behind a printed return (restored from an old copy, say), the next return would take
// that number again and is refused, printing and writing nothing. A return that keeps its inbound
// note's own number takes none, so it prints even when that number is one a return took.
TEST_F(DevolucaoTest, TwoReturnsCannotTakeOneNumber) {
  Controla(0);
  impressora.imprimeDoPreview = true;
  const std::int64_t a = Cria(Devolucao(7, 7050, 1));
  const std::int64_t b = Cria(Devolucao(7, 7051, 1));
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    ASSERT_TRUE(Imprime({a}, Varnel));
  }
  ASSERT_EQ(Coluna(a, "NUMERO_NOTA_ENTRADA"), "504");
  Numeracao(7, 503);
  impressora.impressos.clear();
  impressora.mensagens.clear();
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    Imprime({b}, Varnel);
  }
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_EQ(impressora.mensagens[0],
            "O número 504 da empresa 7 já é de outra devolução impressa. Nada foi gravado para a "
            "devolução " +
                std::to_string(b) + "; as devoluções anteriores ficaram impressas.");
  for (const auto& paginas : impressora.impressos) EXPECT_TRUE(paginas.empty());
  EXPECT_EQ(Coluna(b, "SITUACAO"), "<null>");
  EXPECT_EQ(Coluna(b, "NUMERO_NOTA_ENTRADA"), "<null>");
  EXPECT_EQ(Coluna(a, "NUMERO_NOTA_ENTRADA"), "504");
  EXPECT_EQ(UltimaNota(7), "503");

  Controla(1);
  const std::int64_t c = Cria(Devolucao(7, 504, 1));
  impressora.impressos.clear();
  impressora.mensagens.clear();
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    ASSERT_TRUE(Imprime({c}, Varnel));
  }
  EXPECT_TRUE(impressora.mensagens.empty());
  EXPECT_EQ(Coluna(c, "SITUACAO"), "I");
  EXPECT_EQ(Coluna(c, "NUMERO_NOTA_ENTRADA"), "504");
}

// A return the company on NF-e issued as an NF-e of its own: once that NF-e has its access key,
// the paper form goes out under the number the key holds, the inbound note's, and nothing is
// written (neither the return's mark nor the company's or the series' counter), so that the
// NF-e series skips no number. Before the key the form takes the company's next number as ever.
TEST_F(DevolucaoTest, AReturnWhoseNFeHasItsKeyPrintsUnderTheKeysNumber) {
  Controla(0);
  impressora.imprimeDoPreview = true;
  ASSERT_EQ(
      Texto(banco.Db(), "SELECT UTILIZA_NFE FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
      "1");
  const std::string uf =
      Texto(banco.Db(), "SELECT UF FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  const std::string cnpj =
      Texto(banco.Db(), "SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  struct Caso {
    const char* nome;
    std::int64_t entrada;
    bool chave;
  } const casos[] = {{"NF-e com chave", 71201, true}, {"NF-e ainda sem chave", 71202, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t id = Cria(Devolucao(1, c.entrada, 1));
    const std::string sequencial = Coluna(id, "SEQUENCIAL_NOTA_ENTRADA");
    // The return's own NF-e, as the inbound note's save issues it.
    const std::string chave =
        hostdb::ChaveAcessoNFe(uf, rtl::TDateTime(45310.0), cnpj, "1", c.entrada, "31415926");
    hostdb::Exec(banco.Db(),
                 "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, ORIGEM,"
                 " SEQUENCIAL_NOTA, ESPECIE, SERIE, MODELO, NUMERO_DOCUMENTO, CHAVE_ACESSO,"
                 " SITUACAO) VALUES (ZELTA_NFE.SQ_NOTA_FISCAL.NEXTVAL, 1, 'DS', :S, 'NFE', '1',"
                 " '55', :N, :C, 'D')",
                 {{"S", std::stoll(sequencial)},
                  {"N", c.entrada},
                  {"C", c.chave ? rtl::Variant(chave) : rtl::Variant()}});
    const std::string antes = UltimaNota(1);
    const std::string numero =
        c.chave ? std::to_string(c.entrada) : std::to_string(std::stoll(antes) + 1);
    impressora.impressos.clear();
    {
      testsupport::ScriptedDialogs dialogs;
      dialogs.AnswerPrint(1);
      ASSERT_TRUE(Imprime({id}, Varnel));
    }
    ASSERT_EQ(impressora.impressos.size(), 1u);
    ASSERT_EQ(impressora.impressos[0].size(), 1u);
    EXPECT_EQ(Linha(impressora.impressos[0][0], 7).substr(143, numero.size()), numero);
    EXPECT_EQ(Coluna(id, "SITUACAO"), c.chave ? "<null>" : "I");
    EXPECT_EQ(Coluna(id, "NUMERO_NOTA_ENTRADA"), c.chave ? "<null>" : numero);
    EXPECT_EQ(UltimaNota(1), c.chave ? antes : numero);
  }
}

// A return printed on a number it draws takes it from the counter of the series its note is in,
// under the lock the series numbering takes: a number of that series taken on another
// workstation while the print holds its own waits for it and is the one after it, and the
// series' counter stands there. Varnel draws from the company's row for its inbound note's
// series; MarvexCP in series 6.
TEST_F(DevolucaoTest, ANumberOfTheSeriesTakenDuringAReturnsPrintIsTheOneAfterIt) {
  Controla(0);
  impressora.imprimeDoPreview = true;
  struct Caso {
    const char* forma;
    host::TExportacaoDevolucao ex;
    int empresa;
    std::int64_t entrada;
    const char* serie;
  };
  const Caso casos[] = {{"Varnel", Varnel, 7, 7030, "1"}, {"MarvexCP", MarvexCP, 8, 6130, "6"}};
  auto segunda = banco.Conecta();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.forma);
    const hostdb::TDevolucaoDemo d = Devolucao(c.empresa, c.entrada, 1);
    const std::int64_t id = std::string(c.serie) == "6"
                                ? hostdb::CriaDevolucaoSerieSeisDemo(banco.Db(), d, "").Id
                                : Cria(d);
    // The series has just handed a number out: the company's row and the counter stand at it.
    const std::int64_t dado =
        testeimpressao::NumeroDaSerie(banco.Db(), c.empresa, "NF", c.serie);
    std::int64_t tomado = 0;
    testeimpressao::OutraEstacaoNoNumero outra(
        [&] { tomado = testeimpressao::NumeroDaSerie(*segunda, c.empresa, "NF", c.serie); });
    {
      testsupport::ScriptedDialogs dialogs;
      dialogs.AnswerPrint(1);
      ASSERT_TRUE(Imprime({id}, c.ex));
    }
    outra.Junta();
    ASSERT_TRUE(outra.Iniciou());
    EXPECT_EQ(outra.Falha(), "");
    EXPECT_EQ(Coluna(id, "NUMERO_NOTA_ENTRADA"), std::to_string(dado + 1));
    EXPECT_EQ(tomado, dado + 2);
    EXPECT_EQ(testeimpressao::ContadorDaSerie(banco.Db(), c.empresa, "NF", c.serie),
              std::to_string(tomado));
  }
}

TEST_F(DevolucaoTest, FestonAndTessulCarryOverTheirSheets) {
  struct Caso {
    host::TExportacaoDevolucao ex;
    int itens, folhas;
    int linhaCarry;  // the carry line of a full first sheet, 0 without
    int linhaDe;     // the brought-forward line of the second sheet
  } casos[] = {
      {Feston, 24, 1, 0, 0},
      {Feston, 25, 2, 52, 28},
      {Tessul, 25, 1, 0, 0},
      {Tessul, 26, 2, 52, 27},
  };
  std::int64_t entrada = 7100;
  for (const Caso& c : casos) {
    impressora.impressos.clear();
    std::int64_t d = Cria(Devolucao(7, ++entrada, c.itens));
    ASSERT_TRUE(Imprime({d}, c.ex));
    ASSERT_EQ(impressora.impressos.size(), 1u);
    const auto& p = impressora.impressos[0];
    ASSERT_EQ(static_cast<int>(p.size()), c.folhas) << c.itens;
    EXPECT_EQ(Coluna(d, "SITUACAO"), "I");
    if (!c.linhaCarry) continue;
    // The first 24 (Feston) or 25 (Tessul) items of 200,00 carried.
    std::string carry = Linha(p[0], c.linhaCarry).substr(9);
    EXPECT_EQ(carry.substr(0, 28), "A TRANSPORTAR....           ");
    EXPECT_NE(carry.find(c.ex == Feston ? "4.800,00" : "5.000,00"), std::string::npos);
    // Tessul's carry line stands on its first boxes' line: their asterisks keep off it.
    EXPECT_NE(Linha(p[0], c.ex == Feston ? 53 : 52).find("********"), std::string::npos);
    if (c.ex == Tessul) {
      EXPECT_EQ(Linha(p[0], 52).substr(9, 45).find('*'), std::string::npos);
    }
    EXPECT_EQ(Linha(p[1], c.linhaDe).substr(9, 28), "DE TRANSPORTE....           ");
    EXPECT_NE(Linha(p[1], c.linhaDe + 1).find("PRODUTO DEVOLVIDO"), std::string::npos);
    // The boxes print on the last sheet only.
    EXPECT_EQ(Linha(p[0], c.ex == Feston ? 56 : 54).find("0,00"), std::string::npos);
  }
  // A long observation carries over like the items: it never runs into the boxes.
  auto d = Devolucao(7, 7150, 24);
  d.Observacoes = std::string(141 * 2, 'X');
  impressora.impressos.clear();
  ASSERT_TRUE(Imprime({Cria(d)}, Feston));
  const auto& p = impressora.impressos.at(0);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[1], 29).substr(9, 5), "XXXXX");
  EXPECT_EQ(Linha(p[1], 30).substr(9, 5), "XXXXX");
}

TEST_F(DevolucaoTest, QuistalNumbersStampsAndCarriesOver) {
  Controla(0);
  Numeracao(7, 999999);
  std::int64_t fazendaA =
      hostdb::CriaPropriedadeAgricolaDemo(banco.Db(), "Fazenda Aurora", "Linha 7");
  std::int64_t fazendaB =
      hostdb::CriaPropriedadeAgricolaDemo(banco.Db(), "Sítio Boa Vista", "Km 12");
  auto a = Devolucao(7, 7201, 8);
  a.Referencias = {205, 101, 102};
  a.Lotes = true;
  a.PropriedadeAgricola = fazendaA;
  auto b = Devolucao(7, 7202, 1);
  b.PropriedadeAgricola = fazendaB;
  std::int64_t ia = Cria(a), ib = Cria(b);

  // The set-up dialog refused: nothing numbered, written or printed.
  impressora.cancelaSetup = 1;
  ASSERT_TRUE(Imprime({ia, ib}, Quistal));
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_EQ(Coluna(ia, "SITUACAO"), "<null>");
  EXPECT_EQ(UltimaNota(7), "999999");

  impressora.cancelaSetup = 0;
  ASSERT_TRUE(Imprime({ia, ib}, Quistal));
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& p = impressora.impressos[0];
  // Each item with its batch line below it: seven on the first sheet, the eighth and the
  // referenced invoices on the second; the second return on a sheet of its own.
  ASSERT_EQ(p.size(), 3u);
  // 1000000 ends in six zeros: skipped.
  EXPECT_EQ(Coluna(ia, "NUMERO_NOTA_ENTRADA"), "1000001");
  EXPECT_EQ(Coluna(ib, "NUMERO_NOTA_ENTRADA"), "1000002");
  EXPECT_EQ(UltimaNota(7), "1000002");
  EXPECT_EQ(Linha(p[0], 36).substr(27, 21), "A TRANSPORTAR....    ");
  EXPECT_EQ(Linha(p[0], 42).substr(7, 6), "******");
  EXPECT_EQ(Linha(p[0], 63).substr(4, 6), "000001");
  EXPECT_EQ(Linha(p[1], 22).substr(0, 21), "DE TRANSPORTE .....  ");
  EXPECT_EQ(Linha(p[1], 61).substr(4, 7), "1000001");
  bool referencia = false;
  for (int l = 22; l <= 35; ++l)
    if (Linha(p[1], l).find("DEVOLUCAO REFERENTE NF(s): 101/102/205") != std::string::npos)
      referencia = true;
  EXPECT_TRUE(referencia);
  // Each return with its own farm.
  EXPECT_EQ(Linha(p[0], 12).substr(1, 22), "Fazenda Aurora-Linha 7");
  EXPECT_EQ(Linha(p[2], 12).find("Sitio Boa Vista-Km 12"), 1u);
  // The returned batches carry the number.
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT COUNT(*) FROM ZELTA_VEN.CONTA_CORRENTE_PRODUTO C,"
                  " ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE L"
                  " WHERE L.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE"
                  " AND C.DOCUMENTO = '1000001'"),
            "8");
  EXPECT_EQ(Coluna(ia, "SITUACAO"), "I");
}

TEST_F(DevolucaoTest, AReturnOfNoInvoicePrintsNoItemLine) {
  auto d = Devolucao(7, 7301, 0);
  d.Referencias = {};
  std::int64_t id = Cria(d);
  ASSERT_TRUE(Imprime({id}, Quistal));
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& p = impressora.impressos[0][0];
  for (int l = 22; l <= 35; ++l) EXPECT_EQ(Linha(p, l).find_first_not_of(' '), std::string::npos);
}

// A client in a state whose region has no row of the products' ICMS group: every form would
// leave the item off, so the return is refused, nothing printed, numbered or marked.
TEST_F(DevolucaoTest, AReturnWhoseItemWouldBeLeftOffIsRefusedByEveryForm) {
  Controla(0);
  auto d = Devolucao(7, 7901, 1);
  d.Uf = "AM";
  std::int64_t id = Cria(d);
  const std::string ultima = UltimaNota(7);
  struct Caso {
    host::TExportacaoDevolucao ex;
    bool dialogo;  // the form opens after the print dialog
  } casos[] = {{Varnel, true},      {Corvane, false},      {Caldrum, false}, {Ombrel, false},
               {Continuo, false},   {Sablor, false},       {Feston, false},  {Tessul, false},
               {Quistal, false},    {KestrunNorte, true},  {Lurvane, false}, {LurvaneNovo, false},
               {Brendile, false}};
  for (const Caso& c : casos) {
    testsupport::ScriptedDialogs dialogs;
    if (c.dialogo) dialogs.AnswerPrint(1);
    impressora.impressos.clear();
    impressora.mensagens.clear();
    ASSERT_TRUE(Imprime({id}, c.ex));
    ASSERT_EQ(impressora.mensagens.size(), 1u);
    EXPECT_NE(
        impressora.mensagens[0].find("tem 1 item(ns) devolvido(s), e o formulário listaria 0"),
        std::string::npos)
        << impressora.mensagens[0];
    EXPECT_TRUE(impressora.impressos.empty() || impressora.impressos[0].empty());
    EXPECT_EQ(Coluna(id, "SITUACAO"), "<null>");
    EXPECT_EQ(Coluna(id, "NUMERO_NOTA_ENTRADA"), "<null>");
    EXPECT_EQ(UltimaNota(7), ultima);
  }
}

// A company without a number row is refused before its return prints; the returns before it
// stay printed.
TEST_F(DevolucaoTest, ACompanyWithoutANumberRowIsRefused) {
  hostdb::Exec(banco.Db(), "DELETE FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 7");
  std::int64_t d = Cria(Devolucao(7, 7401, 1));
  ASSERT_TRUE(Imprime({d}, Sablor));
  ASSERT_FALSE(impressora.mensagens.empty());
  EXPECT_NE(impressora.mensagens.back().find("A empresa 7 não tem numeração"), std::string::npos);
  EXPECT_EQ(Coluna(d, "SITUACAO"), "<null>");
  // Nothing of it went to the printer.
  EXPECT_TRUE(impressora.impressos.empty() || impressora.impressos[0].empty());
}

// KestrunNorte numbers under the lock with the form control off; an inbound note in "C" prints
// its own number, takes no lock and writes nothing, so another workstation numbers at once.
TEST_F(DevolucaoTest, KestrunNorteNumbersUnderTheLockAndLeavesCancelledNotesUnwritten) {
  Controla(0);
  std::int64_t a = Cria(Devolucao(7, 7501, 2));
  auto c = Devolucao(7, 7502, 1);
  c.SituacaoEntrada = "C";
  std::int64_t b = Cria(c);
  {
    testsupport::ScriptedDialogs dialogs;
    dialogs.AnswerPrint(1);
    ASSERT_TRUE(Imprime({a, b}, KestrunNorte));
  }
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& p = impressora.impressos[0];
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[0], 2).substr(100, 2), "XX");
  EXPECT_EQ(Linha(p[0], 2).substr(144, 3), "504");
  EXPECT_EQ(Linha(p[0], 61).substr(141, 3), "504");
  EXPECT_EQ(Linha(p[0], 22).substr(1, 7), "   7801");
  EXPECT_EQ(Linha(p[0], 53).substr(3, 7), "   1202");
  EXPECT_EQ(Linha(p[1], 2).substr(144, 4), "7502");
  EXPECT_EQ(Coluna(a, "NUMERO_NOTA_ENTRADA"), "504");
  EXPECT_EQ(Coluna(b, "SITUACAO"), "<null>");
  EXPECT_EQ(UltimaNota(7), "504");
  // No lock is left behind: another workstation takes the next number at once.
  auto outra = banco.Conecta();
  outra->StartTransaction();
  hostdb::Exec(*outra, "LOCK TABLE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE NOWAIT");
  outra->Rollback();
}

// Lurvane: a return keeps 20 lines on one sheet; 21 go over two (19, then 18 after the
// brought-forward line); a zero running total delays "DE TRANSPORTE".
TEST_F(DevolucaoTest, LurvaneCarriesOverItsSheets) {
  Controla(0);
  struct Caso {
    host::TExportacaoDevolucao ex;
    int itens, folhas, naPrimeira;
  } casos[] = {{Lurvane, 20, 1, 20}, {Lurvane, 21, 2, 19}, {LurvaneNovo, 21, 2, 19}};
  std::int64_t entrada = 7600;
  for (const Caso& c : casos) {
    impressora.impressos.clear();
    std::int64_t d = Cria(Devolucao(7, ++entrada, c.itens));
    ASSERT_TRUE(Imprime({d}, c.ex));
    ASSERT_EQ(impressora.impressos.size(), 1u);
    const auto& p = impressora.impressos[0];
    ASSERT_EQ(static_cast<int>(p.size()), c.folhas) << c.itens;
    int itens = 0;
    for (int l = 19; l <= 40; ++l)
      if (Linha(p[0], l).find("PRODUTO DEVOLVIDO") != std::string::npos) ++itens;
    EXPECT_EQ(itens, c.naPrimeira);
    if (c.folhas == 2) {
      EXPECT_EQ(Linha(p[0], 38).substr(31, 21), "A TRANSPORTAR....    ");
      EXPECT_NE(Linha(p[0], 38).find("380,00"), std::string::npos);
      EXPECT_EQ(Linha(p[1], 19).substr(31, 21), "DE TRANSPORTE .....  ");
      EXPECT_NE(Linha(p[1], 20).find("PRODUTO DEVOLVIDO 20"), std::string::npos);
    }
    EXPECT_EQ(Coluna(d, "SITUACAO"), "I");
  }
  EXPECT_EQ(UltimaNota(7), "506");

  // The first sheet's items cost nothing: the second sheet opens without "DE TRANSPORTE".
  auto z = Devolucao(7, 7700, 21);
  for (int k = 0; k < 19; ++k) z.Itens[k].Preco = 0;
  impressora.impressos.clear();
  ASSERT_TRUE(Imprime({Cria(z)}, Lurvane));
  const auto& p = impressora.impressos.at(0);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[1], 19).find("DE TRANSPORTE"), std::string::npos);
  EXPECT_NE(Linha(p[1], 19).find("PRODUTO DEVOLVIDO 20"), std::string::npos);
}

// Lurvane's number skips six zeros and prints its last six digits; a reprint writes nothing;
// an inbound note in "C" prints its own number and leaves no lock behind.
TEST_F(DevolucaoTest, LurvaneNumbering) {
  Controla(0);
  Numeracao(7, 999999);
  std::int64_t a = Cria(Devolucao(7, 7801, 1));
  auto c = Devolucao(7, 7802, 1);
  c.SituacaoEntrada = "C";
  std::int64_t b = Cria(c);
  ASSERT_TRUE(Imprime({a, b}, Lurvane));
  const auto& p = impressora.impressos.at(0);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[0], 3).substr(129, 6), "000001");
  EXPECT_EQ(Linha(p[0], 64).substr(123, 6), "000001");
  EXPECT_EQ(Coluna(a, "NUMERO_NOTA_ENTRADA"), "1000001");
  EXPECT_EQ(Linha(p[1], 3).substr(129, 4), "7802");
  EXPECT_EQ(Coluna(b, "SITUACAO"), "<null>");
  EXPECT_EQ(UltimaNota(7), "1000001");
  auto outra = banco.Conecta();
  outra->StartTransaction();
  hostdb::Exec(*outra, "LOCK TABLE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE NOWAIT");
  outra->Rollback();
  impressora.impressos.clear();
  ASSERT_TRUE(Imprime({a}, Lurvane));
  EXPECT_EQ(Linha(impressora.impressos.at(0)[0], 3).substr(129, 6), "000001");
  EXPECT_EQ(UltimaNota(7), "1000001");
}

// Brendile: 17 and 18 items on one sheet, 19 over two; five referenced invoices list four; the
// inbound note's number printed, the return marked without a stored number.
TEST_F(DevolucaoTest, BrendileCarriesListsAndMarks) {
  Controla(1);
  struct Caso {
    int itens, folhas;
  } casos[] = {{17, 1}, {18, 1}, {19, 2}};
  std::int64_t entrada = 7900;
  for (const Caso& c : casos) {
    impressora.impressos.clear();
    std::int64_t d = Cria(Devolucao(7, ++entrada, c.itens));
    ASSERT_TRUE(Imprime({d}, Brendile));
    const auto& p = impressora.impressos.at(0);
    ASSERT_EQ(static_cast<int>(p.size()), c.folhas) << c.itens;
    EXPECT_EQ(Linha(p[0], 3).substr(123, 4), std::to_string(entrada));
    if (c.folhas == 2) {
      EXPECT_EQ(Linha(p[0], 39).substr(27, 21), "A TRANSPORTAR....    ");
      EXPECT_EQ(Linha(p[1], 21).substr(9, 21), "DE TRANSPORTE .....  ");
    }
    EXPECT_EQ(Coluna(d, "SITUACAO"), "I");
    EXPECT_EQ(Coluna(d, "NUMERO_NOTA_ENTRADA"), "<null>");
  }
  EXPECT_EQ(UltimaNota(7), "503");
  auto d = Devolucao(7, 7950, 1);
  d.Referencias = {951, 952, 953, 954, 955};
  impressora.impressos.clear();
  ASSERT_TRUE(Imprime({Cria(d)}, Brendile));
  const auto& p = impressora.impressos.at(0)[0];
  EXPECT_EQ(Linha(p, 53).substr(22, 30), "ENTRADA DEVOLUCAO REFERENTE A:");
  int listadas = 0;
  for (int l = 54; l <= 60; ++l)
    if (Linha(p, l).find("NOTA FISCAL Nro. ") != std::string::npos) ++listadas;
  EXPECT_EQ(listadas, 4);
}

// The fixed blocks of every return form stay on the page and apart from each other.
TEST(DevolucaoGradeTest, FixedBlocksStayOnThePageAndApart) {
  for (const impressao::TFormaDevolucao* f :
       {&impressao::FormaDevolucaoVarnel(), &impressao::FormaDevolucaoCorvane(),
        &impressao::FormaDevolucaoCorvaneCaldrum(), &impressao::FormaDevolucaoCorvaneOmbrel(),
        &impressao::FormaDevolucaoSablor(), &impressao::FormaDevolucaoCorvaneFeston(),
        &impressao::FormaDevolucaoCorvaneTessul(), &impressao::FormaDevolucaoQuistal(),
        &impressao::FormaDevolucaoKestrunNorte(), &impressao::FormaDevolucaoLurvane(),
        &impressao::FormaDevolucaoLurvaneNovo(), &impressao::FormaDevolucaoBrendile()}) {
    const impressao::TLayout& l = *f->Layout;
    std::vector<impressao::TCampo> campos(l.Cabecalho.begin(), l.Cabecalho.end());
    campos.insert(campos.end(), l.Rodape.begin(), l.Rodape.end());
    EXPECT_EQ(impressao::VerificaGrade(campos, l.Linhas, l.Colunas, 0, l.Pitch),
              std::vector<std::string>())
        << l.Nome;
  }
}

}  // namespace
