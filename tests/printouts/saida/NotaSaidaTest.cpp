// The outbound-invoice printouts called as the billed-invoice list calls them:
// the window double on a host database file, the pages caught from the text
// printer, the rows read back.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "frame/routines/Mensagens.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/Driver.h"
#include "platform/print/EscP.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/Fixtures.h"
#include "tests/printouts/NotaFaturadaDupla.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using testeimpressao::Linha;
using testeimpressao::Texto;

class NotaSaidaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hostdb::Exec(
        banco.Db(),
        "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1199 WHERE CODIGO_EMPRESA = 1");
  }
  hostdb::TNotaCriada Nota(int itens, const std::string& situacao = "F", std::int64_t numero = 0) {
    hostdb::TNotaDemo n;
    n.Itens = hostdb::ItensDemo(itens);
    n.Situacao = situacao;
    n.NumeroNota = numero;
    return hostdb::CriaNotaDemo(banco.Db(), n);
  }
  BancoArquivo banco;
  Impressora impressora;
};

// Sablor over controla_formulario {0, 1600} x preview {on, off} x SITUACAO {'I', other}.
struct CasoSablor {
  double controla;
  bool preview;
  const char* situacao;
  const char* numeroNaPagina;
  const char* tituloNaPagina;  // the first title on the strip
  const char* tituloGravado;   // the first title in the database afterwards
  const char* sequencia;       // the company's number row afterwards
  bool dataImpressao;          // the order's print date set
  double inicialDepois;        // numero_nota_inicial afterwards
};

class SablorMatriz : public NotaSaidaTest, public ::testing::WithParamInterface<CasoSablor> {};

TEST_P(SablorMatriz, NumbersTitlesRowsAndTheWindowField) {
  const CasoSablor& c = GetParam();
  auto nota = Nota(3, c.situacao, 777);
  NotaFaturadaDupla janela(banco.Db());
  janela.controla = c.controla;
  janela.numeroInicial = c.controla > 0 ? c.controla : 0;
  janela.Seleciona({nota.Sequencial});
  impressora.preview = c.preview;
  TF_Nota_Faturada* f = &janela;

  ImprimeNotaSaidaSablor(f);

  auto& jobs = c.preview ? impressora.previstos : impressora.impressos;
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(c.preview ? impressora.impressos.size() : impressora.previstos.size(), 0u);
  const print::TTextPage& p = jobs[0][0];
  EXPECT_EQ(Linha(p, 4).substr(127), c.numeroNaPagina);
  std::string titulo =
      hostdb::Scalar(banco.Db(),
                     "SELECT MIN(T.NUMERO_TITULO) FROM ZELTA_FIN.TITULO_RECEBER T,"
                     " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                     " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                     "   AND R.SEQUENCIAL_NOTA_SAIDA = :S",
                     {{"S", nota.Sequencial}})
          .AsString();
  std::string original = std::string(6 - std::to_string(nota.Sequencial).size(), '0') +
                         std::to_string(nota.Sequencial) + "-1";
  EXPECT_EQ(Linha(p, 18).substr(0, Linha(p, 18).find(' ')),
            std::string(c.tituloNaPagina).empty() ? original : c.tituloNaPagina);
  EXPECT_EQ(titulo, std::string(c.tituloGravado).empty() ? original : c.tituloGravado);
  EXPECT_EQ(
      Texto(banco.Db(),
            "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"),
      c.sequencia);
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT DATA_IMPRESSAO_NOTA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", nota.Pedido}}) != "<null>",
            c.dataImpressao);
  EXPECT_EQ(janela.numeroInicial, c.inicialDepois);
  EXPECT_FALSE(janela.RDprint(0).Aberto());
}

INSTANTIATE_TEST_SUITE_P(
    Sablor, SablorMatriz,
    ::testing::Values(CasoSablor{0, false, "F", "001200", "1200-1", "1200-1", "1200", true, 1200},
                      CasoSablor{0, true, "F", "001200", "1200-1", "", "1199", false, 0},
                      CasoSablor{0, false, "I", "000777", "", "", "1199", false, 777},
                      CasoSablor{0, true, "I", "000777", "", "", "1199", false, 0},
                      CasoSablor{1600, false, "F", "001600", "1600-1", "1600-1", "1600", true,
                                 1601},
                      CasoSablor{1600, true, "F", "001600", "1600-1", "", "1199", false, 1600},
                      CasoSablor{1600, false, "I", "000777", "", "", "1199", false, 1600},
                      CasoSablor{1600, true, "I", "000777", "", "", "1199", false, 1600}));

TEST_F(NotaSaidaTest, SablorTakesConsecutiveNumbersAndAPreviewShowsThemWithoutWriting) {
  auto a = Nota(2), b = Nota(2), c = Nota(2);
  NotaFaturadaDupla janela(banco.Db());
  janela.Seleciona({a.Sequencial, b.Sequencial, c.Sequencial});
  TF_Nota_Faturada* f = &janela;
  impressora.preview = true;
  ImprimeNotaSaidaSablor(f);
  ASSERT_EQ(impressora.previstos.size(), 3u);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(Linha(impressora.previstos[k][0], 4).substr(127), "00120" + std::to_string(k));
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'"
                  " AND SEQUENCIAL_NOTA_SAIDA IN (:A, :B, :C)",
                  {{"A", a.Sequencial}, {"B", b.Sequencial}, {"C", c.Sequencial}}),
            "0");

  impressora.preview = false;
  ImprimeNotaSaidaSablor(f);
  ASSERT_EQ(impressora.impressos.size(), 3u);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(Linha(impressora.impressos[k][0], 4).substr(127), "00120" + std::to_string(k));
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                  {{"S", c.Sequencial}}),
            "1202");
}

TEST_F(NotaSaidaTest, TheFourteenthRowRefusesWithTheLockFreeAndEarlierInvoicesKept) {
  auto boa = Nota(3), longa = Nota(14);
  NotaFaturadaDupla janela(banco.Db());
  janela.Seleciona({boa.Sequencial, longa.Sequencial});
  TF_Nota_Faturada* f = &janela;
  EXPECT_THROW(ImprimeNotaSaidaSablor(f), rtl::EAbort);
  EXPECT_EQ(impressora.mensagens,
            std::vector<std::string>{"A nota possui mais itens que o permitido!"});
  ASSERT_EQ(impressora.impressos.size(), 1u);  // the first invoice's job; the refused one dropped
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                  {{"S", boa.Sequencial}}),
            "I");
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                  {{"S", longa.Sequencial}}),
            "F");
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER T, "
                  "ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                  " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                  "   AND R.SEQUENCIAL_NOTA_SAIDA = :S AND T.NUMERO_TITULO LIKE '1201%'",
                  {{"S", longa.Sequencial}}),
            "0");
  EXPECT_EQ(
      Texto(banco.Db(),
            "SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"),
      "1200");
  EXPECT_FALSE(janela.RDprint(0).Aberto());
  // The lock is free at once: another connection takes it without waiting.
  std::atomic<bool> esperou{false};
  auto antes = data::SetLockWaitHook([&] { esperou = true; });
  auto outra = banco.Conecta();
  outra->StartTransaction();
  outra->Rollback();
  data::SetLockWaitHook(antes);
  EXPECT_FALSE(esperou);
}

TEST_F(NotaSaidaTest, ThirteenRowsPrintAndAFreightLineCountsAsARow) {
  hostdb::TNotaDemo n;
  n.Itens = hostdb::ItensDemo(12);
  n.Frete = 80;
  auto treze = hostdb::CriaNotaDemo(banco.Db(), n);
  NotaFaturadaDupla janela(banco.Db());
  janela.Seleciona({treze.Sequencial});
  TF_Nota_Faturada* f = &janela;
  ImprimeNotaSaidaSablor(f);
  ASSERT_EQ(impressora.impressos.size(), 1u);
  // Twelve items on lines 22 to 33, no blank line, the freight clause on 34.
  EXPECT_EQ(Linha(impressora.impressos[0][0], 34).substr(10, 24), "VENDA SOB. CLAUSULA CIF.");
  n.Itens = hostdb::ItensDemo(13);
  auto catorze = hostdb::CriaNotaDemo(banco.Db(), n);
  janela.Seleciona({catorze.Sequencial});
  EXPECT_THROW(ImprimeNotaSaidaSablor(f), rtl::EAbort);
}

TEST_F(NotaSaidaTest, ACompanyWithoutANumberRowIsRefusedByName) {
  hostdb::CriaEmpresaDemo(banco.Db(), 9, "Empresa Sem Numeração", "FRIG", -1);
  hostdb::TNotaDemo n;
  n.Empresa = 9;
  n.Itens = hostdb::ItensDemo(2);
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  NotaFaturadaDupla janela(banco.Db());
  janela.Seleciona({nota.Sequencial});
  TF_Nota_Faturada* f = &janela;
  EXPECT_THROW(ImprimeNotaSaidaSablor(f), rtl::EAbort);
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_NE(impressora.mensagens[0].find("empresa 9"), std::string::npos);
  EXPECT_TRUE(impressora.impressos.empty());
}

TEST_F(NotaSaidaTest, CancellingTheSetUpOfTheSecondInvoiceKeepsTheFirst) {
  auto a = Nota(2), b = Nota(2);
  NotaFaturadaDupla janela(banco.Db());
  janela.Seleciona({a.Sequencial, b.Sequencial});
  TF_Nota_Faturada* f = &janela;
  impressora.cancelaSetup = 2;
  EXPECT_THROW(ImprimeNotaSaidaSablor(f), rtl::EAbort);
  EXPECT_EQ(impressora.impressos.size(), 1u);
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                  {{"S", a.Sequencial}}),
            "I");
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                  {{"S", b.Sequencial}}),
            "F");
  EXPECT_FALSE(banco.Db().InTransaction());
}

TEST_F(NotaSaidaTest, AnEmptySelectionPrintsNothing) {
  NotaFaturadaDupla janela(banco.Db());
  janela.Seleciona({});
  TF_Nota_Faturada* f = &janela;
  ImprimeNotaSaidaSablor(f);
  EXPECT_TRUE(impressora.impressos.empty());
  EXPECT_TRUE(impressora.previstos.empty());
}

TEST_F(NotaSaidaTest, InsideTheCallersTransactionNothingIsCommitted) {
  auto nota = Nota(2);
  NotaFaturadaDupla janela(banco.Db());
  janela.Seleciona({nota.Sequencial});
  TF_Nota_Faturada* f = &janela;
  banco.Db().StartTransaction();
  ImprimeNotaSaidaSablor(f);
  EXPECT_TRUE(banco.Db().InTransaction());
  banco.Db().Rollback();
  EXPECT_EQ(Texto(banco.Db(),
                  "SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                  {{"S", nota.Sequencial}}),
            "F");
}

// Two connections to one database file take numbers at once: the second is
// held on the lock while the first has read its number and not committed.
TEST_F(NotaSaidaTest, TwoConnectionsNeverTakeTheSameNumber) {
  auto a = Nota(2), b = Nota(2);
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
    // The first holds the lock: start the second and wait until it waits.
    outra = std::thread([&] {
      NotaFaturadaDupla j2(*segunda);
      j2.Seleciona({b.Sequencial});
      TF_Nota_Faturada* f2 = &j2;
      ImprimeNotaSaidaSablor(f2);
    });
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return esperando; });
  });
  {
    NotaFaturadaDupla j1(banco.Db());
    hostdb::Exec(banco.Db(), "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
    hostdb::Exec(banco.Db(), "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)",
                 {{"N", a.Sequencial}});
    TF_Nota_Faturada* f1 = &j1;
    ImprimeNotaSaidaSablor(f1);
  }
  outra.join();
  data::SetLockWaitHook(antesEspera);
  impressao::SetGanchoNumeroTomado(antesNumero);
  EXPECT_TRUE(esperando);
  EXPECT_EQ(tomadas.load(), 2);
  std::string na = Texto(
      banco.Db(), "SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
      {{"S", a.Sequencial}});
  std::string nb = Texto(
      banco.Db(), "SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
      {{"S", b.Sequencial}});
  EXPECT_EQ(na, "1200");
  EXPECT_EQ(nb, "1201");
}

}  // namespace

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;

class SablorGabarito : public ::testing::Test {
 protected:
  BancoArquivo banco;
  Impressora impressora;
};

TEST_F(SablorGabarito, ThePageAndItsPrinterBytesMatchTheGoldenFiles) {
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1199 WHERE CODIGO_EMPRESA = 1");
  hostdb::TNotaDemo n;
  n.Itens = hostdb::ItensDemo(2);
  auto nota = hostdb::CriaNotaDemo(banco.Db(), n);
  hostdb::Exec(
      banco.Db(),
      "UPDATE ZELTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 321 WHERE ID_ENTIDADE ="
      " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
      {{"S", nota.Sequencial}});
  hostdb::Exec(banco.Db(),
               "UPDATE ZELTA_VEN.PEDIDO SET NUMERO_PEDIDO = 4512 WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", nota.Pedido}});
  NotaFaturadaDupla janela(banco.Db());
  janela.Seleciona({nota.Sequencial});
  TF_Nota_Faturada* f = &janela;
  ImprimeNotaSaidaSablor(f);
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& pagina = impressora.impressos[0][0];
  EXPECT_EQ(print::TextoPagina(pagina, 1), testeimpressao::PaginaDoGabarito("sablor.txt", pagina));
  EXPECT_EQ(print::EscPVisivel(impressora.bytes[0]),
            print::EscPVisivel(testeimpressao::Gabarito("sablor.prn", &impressora.bytes[0])));
}

}  // namespace
