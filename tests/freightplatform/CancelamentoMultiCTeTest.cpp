// "Cancela" on a registered load as a clerk uses it: the reason dialog and its 20 characters,
// leaving it without confirming, the request with the reason and the user, and what the
// platform's consultation leaves on the load's record; a load whose cancellation is done reads
// as never sent.
#include <gtest/gtest.h>

#include "frame/routines/U_ZELTA.h"
#include "freightplatform/U_MultiCTeMotivoCancelamento.h"
#include "tests/freightplatform/MultiCTeFixture.h"

namespace {

using namespace testefp;
using vcl::DialogKind;

constexpr const char* kCurto =
    "O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres.";

class Cancelamento : public MultiCTe {
 protected:
  // The dialog answered with the reason typed; confirmed with "&Confirmar", refused ones closed
  // with the exit button.
  void Motivo(const std::string& motivo, bool aceito) {
    dialogos.Modal("F_MultiCTeMotivoCancelamento", [this, motivo, aceito](vcl::TForm& f) {
      auto& d = static_cast<TF_MultiCTeMotivoCancelamento&>(f);
      EXPECT_EQ(d.Caption(), "Motivo Cancelamento Carga MultiCTe");
      d.edtMotivo->UserType(motivo);
      testsupport::Screenshot(d, "MultiCTe_MotivoCancelamento");
      if (!aceito) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kCurto);
      vcl::UserClick(d.B_Confirmar);
      if (!aceito) {
        EXPECT_EQ(d.ModalResult(), vcl::mrNone);
        vcl::UserClick(d.B_Sair);
      }
    });
  }
  void Consulta(const std::string& situacao, const std::string& rejeicao = "") {
    TRespostaPlataforma r;
    r.ObjetoXml =
        FakePlataformaFrete::Cancelamento(situacao, "Carga refeita com outro veículo.", rejeicao);
    plataforma.Responde("ConsultarDetalhesCancelamentoDaCarga", r);
  }
  std::string Registro() {
    return Texto(
        "SELECT NVL(SITUACAO_CANCELAMENTO, '-') || '|' || NVL(MOTIVO_CANCELAMENTO, '-') || '|' ||"
        " NVL(MOTIVO_REJEICAO_CANCELAMENTO, '-') || '|' || NVL(USUARIO_CANCELAMENTO, '-')"
        " FROM ZELTA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R"
        " AND PROTOCOLO_INTEGRACAO = 8812",
        {{"R", romaneio}});
  }
};

TEST_F(Cancelamento, TheReasonNeedsTwentyCharacters) {
  Registrada();
  Consulta("AguardandoAprovacao");
  Abre();
  ASSERT_TRUE(mc->btnCancelaNFe->Enabled());
  // 19 characters: refused, and leaving the dialog sends nothing but still refreshes.
  Motivo("Carga refeita hoje.", false);
  vcl::UserClick(mc->btnCancelaNFe);
  EXPECT_TRUE(Chamadas("SolicitarCancelamentoDaCarga").empty());
  EXPECT_EQ(Chamadas("BuscarSituacaoCarga").size(), 1u);
  EXPECT_EQ(Registro(), "-|-|-|-");

  // 20 characters: the request goes with the reason and the database user.
  Motivo("Carga refeita amanhã", true);
  vcl::UserClick(mc->btnCancelaNFe);
  ASSERT_TRUE(erros.empty()) << erros.front();
  const auto pedidos = Chamadas("SolicitarCancelamentoDaCarga");
  ASSERT_EQ(pedidos.size(), 1u) << Progresso();
  EXPECT_EQ(pedidos[0].Parametro("motivoDoCancelamento"), "Carga refeita amanhã");
  EXPECT_EQ(pedidos[0].Parametro("protocoloIntegracaoCarga"), "8812");
  EXPECT_EQ(pedidos[0].Parametro("usuarioERPSolicitouCancelamento"), UsuarioAtual());
  EXPECT_EQ(Cor("Cancelamento de Carga realizada com sucesso!"), static_cast<long>(vcl::clGreen));
  EXPECT_EQ(Cor("Consulta do Cancelamento de Carga realizada com sucesso!"),
            static_cast<long>(vcl::clGreen));
  // Awaiting approval: still in progress, no refusal reason.
  EXPECT_EQ(Registro(), "E|Carga refeita com outro veículo.|-|MSILVA");
  EXPECT_EQ(Texto("SELECT TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI')"
                  " FROM ZELTA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}}),
            "16/03/2026 10:15");
}

// What the consultation answers, and what the load's record keeps of it ("Resolve" consults
// while the cancellation is in progress).
TEST_F(Cancelamento, TheConsultationDecidesTheRecord) {
  struct Caso {
    const char* plataforma;
    const char* rejeicao;
    const char* registro;
  } const casos[] = {
      {"EmCancelamento", "", "E|Carga refeita com outro veículo.|-|MSILVA"},
      {"AguardandoAprovacao", "", "E|Carga refeita com outro veículo.|-|MSILVA"},
      {"CancelamentoRejeitado", "Carga já em transporte.",
       "R|Carga refeita com outro veículo.|Carga já em transporte.|MSILVA"},
  };
  Registrada();
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.plataforma);
    Exec("UPDATE ZELTA_VEN.ROMANEIO_MULTICTE SET SITUACAO_CANCELAMENTO = 'E'");
    Consulta(c.plataforma, c.rejeicao);
    vcl::UserClick(mc->B_Localiza);
    vcl::UserClick(mc->btnResolveNFe);
    EXPECT_EQ(Registro(), c.registro) << Progresso();
    EXPECT_EQ(mc->btnEnviarNFe->Caption(), "Reenvia");
  }
}

// Once the platform cancelled the load, its record and its orders' rows are gone from every
// read: the load reads as never sent, and a new sending registers every note anew.
TEST_F(Cancelamento, ACancelledLoadReadsAsNeverSent) {
  Registrada();
  Consulta("Cancelada");
  Abre();
  Motivo("Carga refeita com outro veículo.", true);
  vcl::UserClick(mc->btnCancelaNFe);
  EXPECT_EQ(Registro(), "C|Carga refeita com outro veículo.|-|MSILVA");
  EXPECT_EQ(mc->btnEnviarNFe->Caption(), "Envia");
  EXPECT_FALSE(mc->btnResolveNFe->Enabled());
  EXPECT_FALSE(mc->btnCancelaNFe->Enabled());
  for (mc->Q_NotasFiscais->First(); !mc->Q_NotasFiscais->Eof(); mc->Q_NotasFiscais->Next()) {
    EXPECT_TRUE(mc->Q_NotasFiscais->FieldByName("ID_ITEM_MULTICTE")->IsNull());
    EXPECT_EQ(mc->Q_NotasFiscais->FieldByName("CTE_INTEGRADO")->AsString(), "NÃO");
  }
  testsupport::Screenshot(*mc, "MultiCTe_Cancelada");
  // Sent again: three new order rows beside the cancelled record's.
  AceitaCargas(8813, 40311);
  Situacao("AgNFe", 8813);
  vcl::UserClick(mc->btnEnviarNFe);
  EXPECT_EQ(Chamadas("AdicionarCarga").size(), 3u);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :R"
                   " AND PROTOCOLO_INTEGRACAO_CARGA = 8813",
                   {{"R", romaneio}})
                .AsInteger(),
            3);
  EXPECT_EQ(mc->btnEnviarNFe->Caption(), "Reenvia");
}

TEST_F(Cancelamento, ARefusedRequestKeepsTheRecord) {
  Registrada();
  TRespostaPlataforma recusa;
  recusa.CodigoMensagem = 400;
  recusa.Mensagem = "Carga com CT-e autorizado não pode ser cancelada.";
  recusa.Objeto = TRespostaPlataforma::TObjeto::Ausente;
  plataforma.Responde("SolicitarCancelamentoDaCarga", recusa);
  Abre();
  Motivo("Carga refeita com outro veículo.", true);
  vcl::UserClick(mc->btnCancelaNFe);
  EXPECT_NE(Texto().find("Erro no cancelamento da Carga. (\nCódigo Retorno: 400 Mensagem: Carga"
                         " com CT-e autorizado não pode ser cancelada.\n)"),
            std::string::npos)
      << Texto();
  EXPECT_EQ(Cor("Erro no cancelamento da Carga. ("), static_cast<long>(vcl::clRed));
  EXPECT_TRUE(Chamadas("ConsultarDetalhesCancelamentoDaCarga").empty());
  EXPECT_EQ(Registro(), "-|-|-|-");
  EXPECT_EQ(Texto("SELECT RESOLVE_INTEGRACAO FROM ZELTA_MAT.INTEGRACAO_LOG"
                  " WHERE IDENTIFICADOR LIKE 'SolicitarCancelamentoDaCarga%'"),
            "1");
}

}  // namespace
