// The billing-day control of a company that opens and closes its billing days: the panel that
// replaces the plain billing date, opening and closing the day, the invoices still in
// contingency, and the errors of the database.
#include <gtest/gtest.h>

#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class ControleData : public FaturamentoTest {
 protected:
  void SetUp() override {
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1"
        " WHERE CODIGO_EMPRESA = 1");
    Abre();
    dia = rtl::DateToStr(janela->AdrockDateTimeEdit3_new->Date());
  }
  std::string Situacao() {
    return Texto(
        "SELECT SITUACAO FROM ZELTA_FIS.CONTROLE_DATA_FATURAMENTO"
        " WHERE CODIGO_EMPRESA = 1");
  }
  // What the panel shows: the day's label (or "-" when hidden) and which button is on.
  std::string Painel() {
    std::string s = janela->lblSituacaoDia->Visible() ? janela->lblSituacaoDia->Caption() : "-";
    s += janela->btn_abrir->Enabled() ? " abrir" : "";
    s += janela->btn_Fechar->Enabled() ? " fechar" : "";
    return s;
  }
  void Abrir(vcl::TModalResult resposta) {
    dialogos.Expect(DialogKind::MessageDlg, resposta,
                    "Deseja Abrir o Faturamento do dia " + dia + "?");
    vcl::UserClick(janela->btn_abrir);
  }
  void Fechar(vcl::TModalResult resposta) {
    dialogos.Expect(DialogKind::MessageDlg, resposta,
                    "Deseja Fechar o Faturamento do dia " + dia + "?");
    vcl::UserClick(janela->btn_Fechar);
  }

  std::string dia;
};

TEST_F(ControleData, TheDayIsOpenedAndClosedFromThePanel) {
  EXPECT_TRUE(janela->pnlControleDataFaturamento->Visible());
  EXPECT_FALSE(janela->pnlDataFaturamento->Visible());
  EXPECT_EQ(janela->pnlTopo->Height(), 130);
  EXPECT_EQ(dia, rtl::DateToStr(hoje));
  EXPECT_EQ(Painel(), "- abrir");
  Abrir(vcl::mrNo);
  EXPECT_EQ(Situacao(), "<null>");
  Abrir(vcl::mrYes);
  EXPECT_EQ(Situacao(), "A");
  EXPECT_EQ(Painel(), "ABERTO fechar");
  EXPECT_EQ(janela->lblSituacaoDia->Color(), vcl::clGreen);
  std::string agora = rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", host_.Clock());
  EXPECT_EQ(janela->lblAbertura->Caption(), "Abertura: MSILVA " + agora);
  EXPECT_EQ(janela->lblFechamento->Caption(), "Fechamento: ");
  testsupport::Screenshot(*janela, "Faturamento_ControleData");
  Fechar(vcl::mrYes);
  EXPECT_EQ(Situacao(), "F");
  EXPECT_EQ(Painel(), "FECHADO abrir");
  EXPECT_EQ(janela->lblSituacaoDia->Color(), vcl::clGray);
  EXPECT_EQ(janela->lblFechamento->Caption(), "Fechamento: MSILVA " + agora);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(ControleData, InvoicesStillInContingencyAreAskedAbout) {
  Abrir(vcl::mrYes);
  std::int64_t nota = Nota(Pedido(0), "G");
  Exec(
      "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO)"
      " VALUES (9100, 'P', 5)");
  Exec(
      "UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 9100, DATA_SAIDA = :D"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
      {{"D", hoje + 0.45}, {"N", nota}});
  for (vcl::TModalResult resposta : {vcl::mrNo, vcl::mrYes}) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja Fechar o Faturamento do dia " + dia + "?");
    dialogos.Expect(DialogKind::MessageDlg, resposta,
                    "Encontramos notas em contingência que não foram transmitidas ainda. "
                    "Deseja continuar?");
    vcl::UserClick(janela->btn_Fechar);
    EXPECT_EQ(Situacao(), resposta == vcl::mrNo ? "A" : "F");
  }
  EXPECT_EQ(Painel(), "FECHADO abrir");
}

TEST_F(ControleData, TheDatabasesRefusalIsShownAndThePanelFollowsTheDatabase) {
  // Another clerk opened the day after this window read it.
  Exec("BEGIN ZELTA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO(1, :D); END;", {{"D", hoje}});
  EXPECT_EQ(Painel(), "- abrir");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                  "Deseja Abrir o Faturamento do dia " + dia + "?");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Erro: ");
  vcl::UserClick(janela->btn_abrir);
  ASSERT_EQ(dialogos.Shown().size(), 2u);
  const vcl::ShownDialog& erro = dialogos.Shown()[1];
  EXPECT_EQ(erro.text.rfind("Erro: ", 0), 0u) << erro.text;
  EXPECT_NE(erro.text.find("O faturamento do dia " + dia + " já está aberto."), std::string::npos);
  EXPECT_EQ(erro.type, vcl::mtInformation);
  EXPECT_EQ(Painel(), "ABERTO fechar");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
