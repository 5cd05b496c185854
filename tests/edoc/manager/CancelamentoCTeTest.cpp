// Authorised CT-e cancelled from the CT-e tab as a clerk does, against the fake server: the
// cancellation dialog's justification, the request, both accepting codes, a refusal that rolls
// the database cancellation back, and a CT-e issued outside the system.
#include <gtest/gtest.h>

#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/U_eDocCancelamento.h"
#include "hostdb/Demo.h"
#include "tests/edoc/CTeFixture.h"

using namespace vcl;

namespace {

constexpr const char* kJustificativa = "Frete lançado em duplicidade & refeito";

class CancelamentoCTeTest : public CTeTest {
 protected:
  CancelamentoCTeTest() {
    db().StoredCode().OnCall = [this](const data::StoredCall& c) {
      if (c.Routine().find("CANCELAR_CTE") != std::string::npos) ++chamadas;
    };
  }
  ~CancelamentoCTeTest() override { db().StoredCode().OnCall = nullptr; }

  std::int64_t Autorizado() {
    hostdb::TCTeDemo c;
    c.Situacao = "A";
    c.Seguro = false;
    c.Numero = ++numero;
    return Cte(c);
  }
  // Cancel clicked on the CT-e tab, confirmed, the justification typed; `depois` are the
  // messages shown once the dialog closed.
  void Cancela(std::int64_t cte, const std::vector<std::string>& depois = {}) {
    NaAbaCTe({cte}, [&](TF_eDoc& j) {
      Marca(j, cte);
      dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja realmente Cancelar esta(s) CTe(s)?");
      dialogos.Modal("F_eDocCancelamento", [&](TForm& f) {
        auto& d = static_cast<TF_eDocCancelamento&>(f);
        EXPECT_FALSE(d.pnlMotivo->Visible());
        vcl::UserReplaceText(d.MemoJustificativaCancelamento, kJustificativa);
        UserClick(d.B_OK);
      });
      for (const std::string& m : depois) dialogos.Expect(DialogKind::MessageDlg, mrOk, m);
      UserClick(j.btnCancela);
      EXPECT_TRUE(j.btnCancela->Enabled());
    });
  }
  int chamadas = 0;  // CANCELAR_CTE
  int numero = 500;
};

TEST_F(CancelamentoCTeTest, Answers101And135AreRecordedAlike) {
  for (const char* resposta : {"143240000099999|101|Cancelamento de CT-e homologado",
                               "143240000088888|135|Evento registrado e vinculado ao CT-e"}) {
    SCOPED_TRACE(resposta);
    const std::int64_t cte = Autorizado();
    manager.Responde("cte/cancela", resposta);
    chamadas = 0;
    Cancela(cte);
    EXPECT_EQ(Situacao(cte), "C");
    EXPECT_EQ(Coluna(cte, "NUMERO_PROTOCOLO_CANCELAMENTO"), std::string(resposta).substr(0, 15));
    EXPECT_EQ(Coluna(cte, "JUSTIFICATIVA_CANCELAMENTO"), kJustificativa);
    EXPECT_EQ(Coluna(cte, "CANCELAMENTO_ROTINA"), "C");
    EXPECT_EQ(chamadas, 1);  // recorded once, with the request
    const auto pedidos = manager.Pedidos("cte/cancela");
    ASSERT_FALSE(pedidos.empty());
    const auto& p = pedidos.back();
    EXPECT_EQ(p.Campo("ChaveNota"), Coluna(cte, "CHAVE_ACESSO"));
    EXPECT_EQ(p.Campo("Justificativa"), kJustificativa);  // the "&" arrives intact
    EXPECT_EQ(p.Campo("fuso"), "-03:00");
    EXPECT_EQ(p.Campo("CNPJ"), "87412356000110");
    ASSERT_EQ(p.Formulario.size(), 5u);
    EXPECT_EQ(p.Formulario[2].first, "fuso");
  }
}

TEST_F(CancelamentoCTeTest, ARefusalRollsTheDatabaseCancellationBack) {
  const std::int64_t cte = Autorizado();
  manager.Responde("cte/cancela", "|220|Rejeicao: prazo de cancelamento superior");
  Cancela(cte, {"Ocorreu um erro durante o cancelamento da CTe."});
  EXPECT_EQ(Situacao(cte), "P");  // resolving brings back the server's state
  EXPECT_EQ(Coluna(cte, "CANCELAMENTO_ROTINA"), "");
  EXPECT_EQ(Coluna(cte, "JUSTIFICATIVA_CANCELAMENTO"), "");
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(CancelamentoCTeTest, OneIssuedOutsideTheSystemIsCancelledInTheDatabaseOnly) {
  const std::int64_t cte = Autorizado();
  Exec("UPDATE ZELTA_FIS.CATEGORIA_CTE SET DOCUMENTO_EMITIDO_FORA_SISTEMA = 1"
       " WHERE ID_CATEGORIA_CTE = (SELECT ID_CATEGORIA_CTE FROM ZELTA_FIS.CTE WHERE ID_CTE = :C)",
       {{"C", cte}});
  Cancela(cte);
  EXPECT_TRUE(manager.Pedidos("cte/cancela").empty());
  // Committed there, since no request follows.
  EXPECT_EQ(Coluna(cte, "CANCELAMENTO_ROTINA"), "C");
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(CancelamentoCTeTest, OneOnAManifestStillRunningIsRefusedAndNothingIsAsked) {
  const std::int64_t cte = Autorizado();
  const std::int64_t mdfe = hostdb::NextVal(db(), "ZELTA_FIS.SQ_MDFE");
  Exec("INSERT INTO ZELTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO, NUMERO_MDFE)"
       " VALUES (:M, 1, 'A', 78)",
       {{"M", mdfe}});
  Exec("INSERT INTO ZELTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, ID_CTE)"
       " VALUES (990012, :M, 1, :C)",
       {{"M", mdfe}, {"C", cte}});
  const std::string descricao =
      Scalar("SELECT ZELTA_FIS.PKG_MDFE.DESCRICAO_SITUACAO('A') FROM DUAL").AsString();
  Cancela(cte, {"Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com "
                "a situação \"" +
                descricao + "\"!"});
  EXPECT_EQ(Situacao(cte), "A");
  EXPECT_TRUE(manager.Pedidos("cte/cancela").empty());
  EXPECT_EQ(chamadas, 0);
  // Once the manifest is closed, the CT-e may go.
  Exec("UPDATE ZELTA_FIS.MDFE SET SITUACAO = 'C' WHERE ID_MDFE = :M", {{"M", mdfe}});
  manager.Responde("cte/cancela", "143240000077777|135|Evento registrado e vinculado ao CT-e");
  Cancela(cte);
  EXPECT_EQ(Situacao(cte), "C");
}

}  // namespace
