// The REST exchange of the trip-monitoring window: the reply checks and member search, the
// log record, the login token kept for 120 minutes, and PathFind's loading confirmation and
// trip release against a fake platform on loopback.
#include <gtest/gtest.h>

#include "platform/rtl/Scrambler.h"
#include "tests/billing/run/MonitoramentoFixture.h"
#include "tests/support/FakeMonitoramentoRest.h"
#include "tests/support/Screenshot.h"

namespace {

using T = TF_IntegracaoMonitoramentoViagens;

TEST(MonitoramentoRest, TheMemberSearchWalksObjectsAndStopsAtAnEmptyArray) {
  struct Caso {
    const char* json;
    const char* nome;
    const char* esperado;
  } casos[] = {
      {R"({"data":{"codigo":7}})", "codigo", "7"},
      {R"({"codigo":""})", "codigo", ""},
      {R"({"lista":[],"codigo":"9"})", "codigo", ""},
      {R"({"lista":[1],"codigo":"9"})", "codigo", ""},
      {R"({"lista":[{"codigo":"3"}],"codigo":"9"})", "codigo", "3"},
      {R"({"codigo":"","outro":{"codigo":"5"}})", "codigo", "5"},
      {R"({" CODIGO ":true})", "codigo", "true"},
      {R"({"codigo":null,"x":1})", "codigo", "null"},
      {R"({"nome":"São Paulo"})", "nome", "S?o Paulo"},
      {"not json", "codigo", ""},
      {R"([{"codigo":"1"}])", "codigo", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(T::getCamposJsonString(c.json, c.nome), c.esperado);
  }
}

TEST(MonitoramentoRest, TheStatusCheckRaisesOnlyForTheClientErrors) {
  const std::string url = "Falha de Comunicação, verifique a URL no Cadastro de API";
  struct Caso {
    int status;
    std::string mensagem;  // empty: nothing raised
  } casos[] = {
      {200, ""},
      {302, ""},
      {400, url},
      {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
      {402, "Falha de Comunicação"},
      {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
      {404, url},
      {415, "Falha de Comunicação"},
      {499, "Falha de Comunicação"},
      {500, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    std::string lida;
    try {
      T::ValidaStatusRetorno(c.status);
    } catch (const rtl::Exception& e) {
      lida = e.what();
    }
    EXPECT_EQ(lida, c.mensagem);
  }
}

class MonitoramentoRestLog : public Monitoramento {};

TEST_F(MonitoramentoRestLog, EachStatusIsClassifiedAndTheRouteFetchKeepsItsPointer) {
  Parametros("P", 7);
  Api("https://plataforma.invalid", {{"Authenticate", "/login"}, {"obterRotas", "/rotas"}});
  const rtl::TDateTime antes = rtl::Now() - 3;
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :P", {{"P", antes}});
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  struct Caso {
    int status;
    const char* situacao;
    int resolve;
  } casos[] = {
      {201, "Integração Concluida", 0},
      {302, "Integração Pendente (Cliente)", 1},
      {414, "Integração Pendente (Cliente)", 1},
      {415, "ERRO DESCONHECIDO", 1},
      {199, "ERRO DESCONHECIDO", 1},
      {500, "Integração Pendente (Servidor)", 1},
      {512, "ERRO DESCONHECIDO", 1},
      {999, "Integração Pendente (Falha)", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
    m->GravarLogIntegracao("obterRotas", kLogInclusao, "Rotas", std::string(2100, 'r'), "{}", "1",
                           c.status, 7);
    EXPECT_EQ(Texto("SELECT SITUACAO || '|' || RESOLVE_INTEGRACAO || '|' || IDENTIFICADOR"
                    " FROM ZELTA_MAT.INTEGRACAO_LOG"),
              std::string(c.situacao) + "|" + std::to_string(c.resolve) + "|Rotas INCLUSÃO");
    EXPECT_EQ(Texto("SELECT LENGTH(JSON_RETORNO) FROM ZELTA_MAT.INTEGRACAO_LOG"), "2000");
  }
  // The route fetch starts from its own pointer; every other resource moves it.
  EXPECT_NEAR(Scalar("SELECT PONTEIRO_INTEGRACAO FROM ZELTA_MAT.INTEGRACAO_RECURSO"
                     " WHERE NOME_RECURSO = 'obterRotas'")
                  .AsDateTime()
                  .Value,
              antes.Value, 1.0 / 86400);
  m->GravarLogIntegracao("Authenticate", kLogInclusao, "", "{}", "{}", "1", 200, 7);
  EXPECT_GT(Scalar("SELECT PONTEIRO_INTEGRACAO FROM ZELTA_MAT.INTEGRACAO_RECURSO"
                   " WHERE NOME_RECURSO = 'Authenticate'")
                .AsDateTime()
                .Value,
            antes.Value + 2);
  // No such resource: nothing written, nothing raised.
  Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
  m->GravarLogIntegracao("semRecurso", kLogInclusao, "", "{}", "{}", "1", 200, 7);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG"), "0");
  m->Free();
  // Trafegus rows carry the outcome word instead of the reply.
  Parametros("T", 7, "PGR1");
  m = Janela();
  m->vMsgRetorno = "Sucesso";
  m->GravarLogIntegracao("Authenticate", kLogInclusao, "", R"({"codigo":1})", "{}", "1", 200, 7);
  EXPECT_EQ(Texto("SELECT MENSAGEM_RETORNO || '|' || JSON_RETORNO FROM ZELTA_MAT.INTEGRACAO_LOG"),
            R"(Sucesso|{"codigo":1})");
  m->Free();
}

TEST_F(MonitoramentoRestLog, ASequenceThatDoesNotExistIsNamed) {
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  EXPECT_GT(m->Sequence(" ZELTA_MAT.SQ_INTEGRACAO_LOG "), 0);
  try {
    m->Sequence(" ZELTA_MAT.SQ_NAO_HA ");
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "Sequence ZELTA_MAT.SQ_NAO_HA não existe!");
  }
  m->Free();
}

// ------------------------------------------------------------------ PathFind

class PathFind : public Monitoramento {
 protected:
  PathFind() {
    Parametros("P", 7);
    Status("0");
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = '77' WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", pedido}});
    const std::int64_t outro = Pedido(romaneio, "F");
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = '77', ROTA_MONITORAMENTO_POI = 'B2'"
        " WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", outro}});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ROTA_MONITORAMENTO_POI = 'A1' WHERE SEQUENCIAL_PEDIDO = :P",
         {{"P", pedido}});
    Api(fake.Url(),
        {{"Authenticate", "/login"},
         {"confirmarCarregamento", "/carregamento"},
         {"consultarliberacaoViagem", "/rotas/:idRoute/liberar/:idRoute"},
         {"liberarViagem", "/rotas/:idRoute/liberar/:idRoute"},
         {"consultaliberacaoViagem", "/rotas/:idRoute/liberacao"},
         {"reverterliberacaoViagem", "/rotas/:idRoute/reverter"}},
        "tk-valido", rtl::Now());
    Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
  }
  std::string StatusAtual() {
    return Texto(
        "SELECT STATUS_MONITORAMENTO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"R", romaneio}});
  }
  testsupport::FakeMonitoramentoRest fake;
};

TEST_F(PathFind, ATokenIsReusedFor120MinutesThenFetchedAgainWithoutSecretsInTheLog) {
  fake.Responde("POST", "/login", 200, R"({"token":"tk-novo","expira":7200})");
  // 119 minutes: the stored token goes out, no login.
  Exec(
      "UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :P"
      " WHERE NOME_RECURSO = 'Authenticate'",
      {{"P", rtl::Now() - 119.0 / 1440}});
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  EXPECT_TRUE(m->Autenticacao("Authenticate", 7));
  EXPECT_EQ(m->accessToken, "tk-valido");
  EXPECT_TRUE(fake.Pedidos("POST", "/login").empty());
  m->Free();
  // 121 minutes: a login, its token stored and the pointer moved to now.
  Exec(
      "UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :P"
      " WHERE NOME_RECURSO = 'Authenticate'",
      {{"P", rtl::Now() - 121.0 / 1440}});
  m = Janela();
  EXPECT_TRUE(m->Autenticacao("Authenticate", 7));
  EXPECT_EQ(m->accessToken, "tk-novo");
  const auto logins = fake.Pedidos("POST", "/login");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].Body,
            R"({"operationCode":"OP9","userCode":"frigorifico","uuid":"uuid-secreto"})");
  // Kept as the other secrets are, never in clear.
  const std::string guardado = Texto("SELECT TOKEN FROM ZELTA_MAT.INTEGRACAO_API");
  EXPECT_EQ(guardado.rfind("{C}", 0), 0u) << guardado;
  EXPECT_EQ(rtl::SecretFromStore(guardado), "tk-novo");
  EXPECT_NEAR(Scalar("SELECT PONTEIRO_INTEGRACAO FROM ZELTA_MAT.INTEGRACAO_RECURSO"
                     " WHERE NOME_RECURSO = 'Authenticate'")
                  .AsDateTime()
                  .Value,
              rtl::Now().Value, 60.0 / 86400);
  EXPECT_EQ(Texto("SELECT IDENTIFICADOR || '|' || JSON_ENVIO || '|' || JSON_RETORNO"
                  " FROM ZELTA_MAT.INTEGRACAO_LOG"),
            R"(Atualização Token INCLUSÃO|{"operationCode":"OP9","userCode":"frigorifico"}|)"
            R"({"expira":7200})");
  m->Free();
}

TEST_F(PathFind, TheRavexLoginIsAFormLoggedAsAnEmptyObject) {
  Parametros("X", 7);
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET TOKEN = NULL");
  fake.Responde("POST", "/login", 200, R"({"access_token":"rv-1","token_type":"bearer"})");
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  EXPECT_TRUE(m->Autenticacao("Authenticate", 7));
  EXPECT_EQ(m->accessToken, "rv-1");
  const auto logins = fake.Pedidos("POST", "/login");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].Body, "password=uuid-secreto&username=frigorifico&grant_type=password");
  EXPECT_EQ(logins[0].Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(Texto("SELECT JSON_ENVIO || '|' || JSON_RETORNO FROM ZELTA_MAT.INTEGRACAO_LOG"),
            R"({}|{"token_type":"bearer"})");
  m->Free();
  // A login refused: the failure is logged, the action stops.
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET TOKEN = NULL");
  Exec("DELETE FROM ZELTA_MAT.INTEGRACAO_LOG");
  testsupport::FakeMonitoramentoRest recusa;
  recusa.Responde("POST", "/login", 401, R"({"error":"invalid_grant"})");
  Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", recusa.Url()}});
  m = Janela();
  EXPECT_FALSE(m->Autenticacao("Authenticate", 7));
  EXPECT_TRUE(m->vErro);
  EXPECT_EQ(Log(*m).back(), R"(Erro ao executar {"error":"invalid_grant"})");
  EXPECT_EQ(Texto("SELECT IDENTIFICADOR || '|' || SITUACAO || '|' || JSON_ENVIO"
                  " FROM ZELTA_MAT.INTEGRACAO_LOG"),
            "Atualização Token Falha INCLUSÃO|Integração Pendente (Falha)|{}");
  m->Free();
}

TEST_F(PathFind, SendConfirmsTheLoadingThenAsksForTheRelease) {
  fake.Responde("POST", "/carregamento", 200, "");
  fake.Responde("POST", "/rotas/77/liberar/77", 202, R"({"status":"PENDING"})");
  TF_IntegracaoMonitoramentoViagens* m = Janela();
  vcl::UserClick(m->btn_Envia);
  EXPECT_EQ(Log(*m),
            (std::vector<std::string>{
                "Executando Autenticação", "Integração Monitoramento de Viagens..",
                "Enviando Carregamento dos Pedidos", "Carregamento de Pedidos confirmado",
                "Enviando Liberação de Viagem",
                "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem "
                "foi Liberada pelo sistema de monitoramento"}));
  const auto carregamento = fake.Pedidos("POST", "/carregamento");
  ASSERT_EQ(carregamento.size(), 1u);
  EXPECT_EQ(carregamento[0].Body, R"([{"idRoute":"77","pois":["A1","B2"]}])");
  EXPECT_EQ(carregamento[0].Header("Authorization"), "Bearer tk-valido");
  EXPECT_EQ(fake.Pedidos("POST", "/rotas/77/liberar/77").size(), 1u);
  EXPECT_EQ(StatusAtual(), "2");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG WHERE SITUACAO ="
                  " 'Integração Concluida'"),
            "2");
  EXPECT_EQ(Texto("SELECT JSON_ENVIO FROM ZELTA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR ="
                  " 'Liberação de Viagem Concluído INCLUSÃO'"),
            fake.Url() + "/rotas/77/liberar/77");
  testsupport::Screenshot(*m, "IntegracaoMonitoramentoViagens_PathFind");
  m->Free();
}

TEST_F(PathFind, OnlyTheExpectedStatusCountsAndAFailureLeavesTheStateAsItWas) {
  struct Caso {
    const char* nome;
    int confirmacao, liberacao;
    const char* status;
    const char* falha;  // last line but the handler's
  } casos[] = {
      {"Confirmation201", 201, 202, "0",
       "Atenção! Falha na Confirmação do Carregamento de Pedidos - {}, verique no console de "
       "integração"},
      {"Release200", 200, 200, "1", "Atenção! Falha na Liberação da Viagem - {}"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Status("0");
    testsupport::FakeMonitoramentoRest f;
    f.Responde("POST", "/carregamento", c.confirmacao, "{}");
    f.Responde("POST", "/rotas/77/liberar/77", c.liberacao, "{}");
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", f.Url()}});
    TF_IntegracaoMonitoramentoViagens* m = Janela();
    vcl::UserClick(m->btn_Envia);
    const auto linhas = Log(*m);
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(linhas.back(), c.falha);
    EXPECT_EQ(StatusAtual(), c.status);
    m->Free();
  }
}

TEST_F(PathFind, ResolveQueriesTheReleaseUntilItIsDone) {
  struct Caso {
    const char* nome;
    int http;
    const char* corpo;
    const char* status;
    const char* ultima;
  } casos[] = {
      {"InProgress", 200, R"({"status":"IN_PROGRESS"})", "2",
       "Processo de Liberação Viagem pendente no Pathfind"},
      {"NoStatus", 200, R"({"situacao":"DONE"})", "2",
       R"(Atenção! Falha na Liberação da Viagem - {"situacao":"DONE"})"},
      {"Done", 200, R"({"status":"DONE"})", "3", "Processo de Liberação de Viagem Concluído"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Status("2");
    testsupport::FakeMonitoramentoRest f;
    f.Responde("GET", "/rotas/77/liberacao", c.http, c.corpo);
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", f.Url()}});
    TF_IntegracaoMonitoramentoViagens* m = Janela();
    vcl::UserClick(m->btnCorrige);
    auto linhas = Log(*m);
    // A failure ends with the handler's line (the stop has no text).
    if (linhas.back() == "Operação interrompida.") linhas.pop_back();
    EXPECT_EQ(linhas.back(), c.ultima);
    EXPECT_EQ(StatusAtual(), c.status);
    EXPECT_EQ(f.Pedidos("GET", "/rotas/77/liberacao").size(), 1u);
    m->Free();
  }
}

TEST_F(PathFind, CancelRevertsTheReleaseOrShowsWhatThePlatformSaid) {
  struct Caso {
    const char* corpo;
    const char* status;
    const char* ultima;
  } casos[] = {
      {R"({"status":"REVERTED"})", "0", "Liberação de Viagem Cancelada"},
      {R"({"status":"DONE"})", "3", R"(statuscode: 200 error: {"status":"DONE"})"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.corpo);
    Status("3");
    testsupport::FakeMonitoramentoRest f;
    f.Responde("POST", "/rotas/77/reverter", 200, c.corpo);
    Exec("UPDATE ZELTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", f.Url()}});
    TF_IntegracaoMonitoramentoViagens* m = Janela();
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Atenção! Confirma o cancelamento?!");
    vcl::UserClick(m->btnCancela);
    EXPECT_EQ(Log(*m).back(), c.ultima);
    EXPECT_EQ(StatusAtual(), c.status);
    m->Free();
  }
}

}  // namespace
