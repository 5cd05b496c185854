// The integration log of the freight platform's exchanges: a failed exchange pending until a
// later success of the same key and operation concludes its row, the resource found without
// regard to case, a missing resource shown in red without stopping the caller, the token
// masked in every copy, and the row kept when the caller's own work is rolled back.
#include <gtest/gtest.h>

#include "frame/DataModuleLibrary.h"
#include "freightplatform/TransporteMultiCTe.h"
#include "hostdb/StandIns.h"
#include "tests/support/HostDatabase.h"

namespace {

using namespace multicte;

constexpr const char* kToken = "tk-3f9a-77c1";

class LogIntegracaoMultiCTe : public testsupport::HostDatabaseTest {
 protected:
  LogIntegracaoMultiCTe() {
    SetDatabase1(&db());
    hostdb::Exec(db(),
                 "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN)"
                 " VALUES (60, 'MULTI CTE', 'http://127.0.0.1:1/SGT.WebService', :T)",
                 {{"T", std::string(kToken)}});
    hostdb::Exec(db(),
                 "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO,"
                 " ID_INTEGRACAO_API, NOME_RECURSO) VALUES (601, 60, 'ADICIONARCARGA')");
  }
  ~LogIntegracaoMultiCTe() override { SetDatabase1(nullptr); }

  TLogMultiCTe Log(bool pendente, const std::string& requisicao, const std::string& resposta) {
    TLogMultiCTe l;
    l.idApi = 60;
    l.operacao = "AdicionarCarga";
    l.chave = "5501";
    l.requisicao = requisicao;
    l.resposta = resposta;
    l.pendente = pendente;
    l.mensagem = pendente ? "300 - Carga recusada." : "200 - Carga integrada.";
    l.identificador = "Adicionar Cargar: Romaneio(31245) Nota Fiscal(4101)";
    l.segredos = {kToken};
    return l;
  }

  bool Grava(const TLogMultiCTe& l) {
    return GravarLogIntegracao(ConexaoAutonoma(), l, [this](const std::string& t, TCorLinha c) {
      linhas.emplace_back(t, c);
    });
  }

  std::vector<std::pair<std::string, TCorLinha>> linhas;
};

TEST_F(LogIntegracaoMultiCTe, AFailureIsPendingUntilALaterSuccessConcludesItsRow) {
  ASSERT_TRUE(
      Grava(Log(true, std::string("<Token xmlns=\"Token\">") + kToken + "</Token>1", "<recusa/>")));
  EXPECT_EQ(
      hostdb::Scalar(db(), "SELECT RESOLVE_INTEGRACAO FROM ZELTA_MAT.INTEGRACAO_LOG").AsInteger(),
      1);
  ASSERT_TRUE(Grava(
      Log(false, std::string("<Token xmlns=\"Token\">") + kToken + "</Token>2", "<aceite/>")));
  EXPECT_TRUE(linhas.empty());
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT ID_INTEGRACAO_RECURSO, SITUACAO, RESOLVE_INTEGRACAO, JSON_ENVIO, JSON_RETORNO,"
      " MENSAGEM_RETORNO, IDENTIFICADOR, CHAVE FROM ZELTA_MAT.INTEGRACAO_LOG");
  q.Open();
  ASSERT_FALSE(q.IsEmpty());
  EXPECT_EQ(q.FieldByName("ID_INTEGRACAO_RECURSO")->AsInteger(), 601);
  EXPECT_EQ(q.FieldByName("SITUACAO")->AsString(), "Integração Concluída");
  EXPECT_EQ(q.FieldByName("RESOLVE_INTEGRACAO")->AsInteger(), 0);
  EXPECT_EQ(q.FieldByName("JSON_ENVIO")->AsString(), "<Token xmlns=\"Token\">***</Token>2");
  EXPECT_EQ(q.FieldByName("JSON_RETORNO")->AsString(), "<aceite/>");
  EXPECT_EQ(q.FieldByName("MENSAGEM_RETORNO")->AsString(), "200 - Carga integrada.");
  EXPECT_EQ(q.FieldByName("CHAVE")->AsString(), "5501");
  q.Next();
  EXPECT_TRUE(q.Eof());
  // A later exchange once concluded starts a row of its own; nothing holds the token.
  ASSERT_TRUE(Grava(Log(false, "", "")));
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG").AsInteger(), 2);
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG WHERE JSON_ENVIO = ' '"
                           " AND JSON_RETORNO = ' ' AND DATA_CRIACAO_LOG IS NOT NULL")
                .AsInteger(),
            1);
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG"
                           " WHERE INSTR(JSON_ENVIO, :T) > 0 OR INSTR(MENSAGEM_RETORNO, :T) > 0",
                           {{"T", std::string(kToken)}})
                .AsInteger(),
            0);
}

TEST_F(LogIntegracaoMultiCTe, WithoutAResourceRowTheRedLineShowsAndTheCallerGoesOn) {
  TLogMultiCTe l = Log(false, "<x/>", "<y/>");
  l.operacao = "IntegrarNotasFiscais";
  EXPECT_FALSE(Grava(l));
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(linhas[0].first, "");
  EXPECT_EQ(linhas[1].second, TCorLinha::Vermelho);
  EXPECT_EQ(linhas[1].first,
            "Erro na Geração do Log. (\r\nNão foi possível gerar log do recurso:"
            "IntegrarNotasFiscais. Verifique se está cadastrado no Console de Integração.\r\n)");
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG").AsInteger(), 0);
}

TEST_F(LogIntegracaoMultiCTe, TheRowOutlivesTheCallersRolledBackWork) {
  ConexaoAutonoma();  // opened while the session holds no transaction
  db().StartTransaction();
  const bool gravou = Grava(Log(true, "<x/>", "<y/>"));
  db().Rollback();
  ASSERT_TRUE(gravou) << (linhas.empty() ? "" : linhas.back().first);
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA_MAT.INTEGRACAO_LOG").AsInteger(), 1);
}

}  // namespace
