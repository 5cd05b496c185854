// "Monitoramento" of the billing tab opens the trip-monitoring window on the last ticked load;
// the window checks the load's monitoring state and the integration console before any
// exchange, and says plainly that Ravex is not reached in this version.
#include <gtest/gtest.h>

#include "frame/routines/Mensagens.h"
#include "tests/billing/run/MonitoramentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

TEST_F(Monitoramento, TheButtonOpensTheWindowOnTheTickedLoadAsTheLayoutAsks) {
  Abre();
  PeriodoDoDia(0);
  struct Caso {
    const char* layout;
    const char* titulo;
    bool resolveVisivel;
    int esquerdaCancela;
    const char* formulario;
    const char* statusDepois;  // the 'P' a Trafegus company turns into 0
  } casos[] = {
      {"T", "Integração Monitoramento de Viagem - Trafegus", true, 158, "", "0"},
      {"X", "Integração Monitoramento de Viagem - Ravex", false, 81, "Faturamento", "P"},
      {"P", "Integração Monitoramento de Viagem - PathFind", true, 158, "", "P"},
      {"A", "Integração Monitoramento de Viagem - ApisulLog", true, 158, "", "P"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.layout);
    Parametros(c.layout, 7, "PGR1");
    Status("P");
    janela->AtualizaListaRomaneios(static_cast<double>(romaneio));
    Marca(romaneio);
    dialogos.Modal("F_IntegracaoMonitoramentoViagens", [&](vcl::TForm& f) {
      auto& m = static_cast<TF_IntegracaoMonitoramentoViagens&>(f);
      EXPECT_EQ(m.Caption(), c.titulo);
      EXPECT_EQ(m.vCodigoEmpresa, 1);
      EXPECT_EQ(m.vSequencialRomaneio, static_cast<double>(romaneio));
      EXPECT_EQ(m.vForm, c.formulario);
      EXPECT_EQ(m.vIdApi, 7);
      EXPECT_EQ(m.btnCorrige->Visible(), c.resolveVisivel);
      EXPECT_EQ(m.btnCancela->Left(), c.esquerdaCancela);
      EXPECT_EQ(m.DBText1->Caption(), std::to_string(romaneio));
      EXPECT_FALSE(m.DBText3->Caption().empty()) << "the driver's name";
      if (std::string(c.layout) == "X") testsupport::Screenshot(m, "IntegracaoMonitoramentoViagens");
      f.Close();
    });
    vcl::UserClick(janela->b_Monitoramento);
    EXPECT_EQ(F_IntegracaoMonitoramentoViagens, nullptr);
    EXPECT_EQ(Texto("SELECT STATUS_MONITORAMENTO FROM ZELTA_VEN.ROMANEIO WHERE"
                    " SEQUENCIAL_ROMANEIO = :R",
                    {{"R", romaneio}}),
              c.statusDepois);
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Monitoramento, TheExitButtonAndEscCloseTheWindow) {
  Abre();
  PeriodoDoDia(0);
  Parametros("T", 7, "PGR1");
  const std::function<void(TF_IntegracaoMonitoramentoViagens&)> saidas[] = {
      [](TF_IntegracaoMonitoramentoViagens& m) { vcl::UserClick(m.B_Sair); },
      [](TF_IntegracaoMonitoramentoViagens& m) { vcl::UserKey(&m, vcl::VK_ESCAPE); },
  };
  for (const auto& sai : saidas) {
    janela->AtualizaListaRomaneios(static_cast<double>(romaneio));
    Marca(romaneio);
    dialogos.Modal("F_IntegracaoMonitoramentoViagens", [&](vcl::TForm& f) {
      auto& m = static_cast<TF_IntegracaoMonitoramentoViagens&>(f);
      EXPECT_TRUE(m.B_Sair->Visible());
      EXPECT_EQ(m.B_Sair->Caption(), "&Sair");
      EXPECT_GT(m.pnlRomaneio->Top(), 0);  // the exit strip sits above the load
      sai(m);
      EXPECT_NE(f.ModalResult(), vcl::mrNone);
    });
    vcl::UserClick(janela->b_Monitoramento);
    EXPECT_EQ(F_IntegracaoMonitoramentoViagens, nullptr);
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(Monitoramento, EachActionIsCheckedAgainstTheLoadsState) {
  const std::string semRota =
      "Atenção, pedido " + std::to_string(pedido) + " não possui id de monitoramento informado ";
  struct Caso {
    const char* nome;
    const char* layout;
    rtl::Variant api;
    rtl::Variant pgr;
    const char* status;
    const char* acao;  // "Envia", "Resolve" or "Cancela"
    std::vector<std::string> recusas;
  } casos[] = {
      {"TrafegusWithoutApi", "T", {}, "PGR1", nullptr, "Envia", {kSemApi}},
      {"TrafegusWithoutPgr", "T", 7, {}, nullptr, "Envia", {kSemPgr}},
      {"TrafegusScheduled", "T", 7, "PGR1", "1", "Envia",
       {"Atenção Viagem Agendada, utilize a opção resolve!"}},
      {"TrafegusSent", "T", 7, "PGR1", "2", "Envia", {"Atenção Viagem Enviada!"}},
      {"TrafegusCancelledSend", "T", 7, "PGR1", "3", "Envia", {"Atenção Viagem Cancelada"}},
      {"TrafegusCancelledCancel", "T", 7, "PGR1", "3", "Cancela", {"Atenção, Viagem Cancelada"}},
      {"TrafegusNotSentResolve", "T", 7, "PGR1", nullptr, "Resolve",
       {"Atenção, viagem não enviada, utilize o botão Envia"}},
      {"TrafegusPendingCancel", "T", 7, "PGR1", "0", "Cancela", {}},
      {"PathFindReleasedSend", "P", 7, {}, "3", "Envia",
       {"Viagem Liberada", semRota}},
      {"PathFindInRelease", "P", 7, {}, "2", "Cancela", {"Atenção viagem não liberada!", semRota}},
      {"RavexWithoutApi", "X", {}, {}, nullptr, "Resolve", {kSemApi}},
      {"RavexNotSentResolve", "X", 7, {}, nullptr, "Resolve", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Parametros(c.layout, c.api, c.pgr);
    Status(c.status);
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = NULL, ROTA_MONITORAMENTO_POI = NULL"
         " WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", pedido}});
    TF_IntegracaoMonitoramentoViagens* m = Janela();
    m->actionButton = c.acao;
    EXPECT_EQ(m->ValidaParametrizacao(c.layout, m->vIdApi), c.recusas.empty());
    EXPECT_EQ(Log(*m), c.recusas);
    if (!c.recusas.empty()) {
      EXPECT_EQ(m->vStatusCode, 999);
    }
    m->Free();
  }
}

TEST_F(Monitoramento, PathFindNeedsARouteAndAPointOfInterestOnItsOrders) {
  Parametros("P", 7);
  Status("0");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = 'R-1' WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  m->actionButton = "Envia";
  EXPECT_FALSE(m->ValidaParametrizacao("P", 7));
  EXPECT_EQ(Log(*m), std::vector<std::string>{
                         "Atenção, pedido  não possui poi de monitoramento informado "});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ROTA_MONITORAMENTO_POI = 'POI-1' WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedido}});
  m->memoRetorno->Clear();
  EXPECT_TRUE(m->ValidaParametrizacao("P", 7));
  EXPECT_TRUE(Log(*m).empty());
  m->Free();
}

TEST_F(Monitoramento, SendStopsAtTheConsoleOrSaysThePlatformIsNotReached) {
  Parametros("T", 7, "PGR1");
  Status(nullptr);
  auto registros = [this] {
    return Texto("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG");
  };
  // No login resource at all: both console messages, nothing to log against.
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Log(*m), (std::vector<std::string>{
                         "Executando Autenticação", kSemLogin,
                         "Atenção, recurso Authenticate não parametrizado na API 7, verifique no "
                         "console de Integração."}));
  EXPECT_EQ(registros(), "0");
  m->Free();
  // A login without password: the pending authentication is logged against the resource.
  Console(nullptr);
  m = Janela();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Log(*m), (std::vector<std::string>{"Executando Autenticação", kSemLogin}));
  EXPECT_EQ(Texto("SELECT IDENTIFICADOR || '|' || CHAVE || '|' || SITUACAO || '|' ||"
                  " RESOLVE_INTEGRACAO FROM ZELTA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 70"),
            "Autenticação Pendente INCLUSÃO|" + std::to_string(romaneio) +
                "|Integração Pendente (Falha)|1");
  m->Free();
  // Ravex with its token still valid but no trip resource: the send stops at the trip look-up.
  Parametros("X", 7);
  Console("segredo");
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET TOKEN = 'tk-ravex'");
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :AGORA",
       {{"AGORA", rtl::Now()}});
  Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
  m = Janela();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Log(*m), (std::vector<std::string>{"Executando Autenticação",
                                               "Localizando Viagem Faturada", kSemLogin}));
  EXPECT_EQ(m->vViagemFaturada, 0);
  EXPECT_EQ(registros(), "0");
  testsupport::Screenshot(*m, "IntegracaoMonitoramentoViagens_Envio");
  // Cancel asks first; No leaves the log as it was.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, "Atenção! Confirma o cancelamento?!");
  vcl::UserClick(m->btnCancela);
  EXPECT_EQ(Log(*m).size(), 3u);
  m->Free();
}

// What a platform answers may quote the API's credentials; its log row keeps none of them.
TEST_F(Monitoramento, TheLogKeepsNoCredentialOfTheApi) {
  Console("s3gr/3do");
  Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  m->GravarLogIntegracao("authenticate", "INCLUSÃO", "", R"({"erro":"senha s3gr\/3do recusada"})",
                         R"({"login":"frigorifico","senha":"s3gr/3do"})", "1", 401, 7);
  m->Free();
  EXPECT_EQ(Texto("SELECT JSON_ENVIO || '|' || JSON_RETORNO || '|' || MENSAGEM_RETORNO"
                  " FROM ZELTA_MAT.INTEGRACAO_LOG"),
            R"({"login":"frigorifico","senha":"***"}|{"erro":"senha *** recusada"}|)"
            R"({"erro":"senha *** recusada"})");
}

}  // namespace
