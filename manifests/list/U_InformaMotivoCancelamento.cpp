#include "manifests/list/U_InformaMotivoCancelamento.h"

#include "frame/DataModuleLibrary.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

bool MotivoEscolhido(const TDBLookupComboBox* combo) {
  return !combo->KeyValue().IsNull() && !rtl::Trim(combo->Text()).empty();
}

TDBLookupComboBox* MontaComboMotivo(TForm* dialogo, data::TDataSource* lista, const char* chave,
                                    TLabel*& rotulo) {
  rotulo = new TLabel(dialogo);
  rotulo->SetName("Label1");
  rotulo->SetParent(dialogo);
  rotulo->SetCaption("Motivo");
  rotulo->SetBounds(12, 50, 60, 16);
  auto* combo = new TDBLookupComboBox(dialogo);
  combo->SetName("DBLKMotivo");
  combo->SetParent(dialogo);
  combo->SetBounds(12, 68, 416, 22);
  combo->KeyField = chave;
  combo->ListField = "DESCRICAO";
  combo->SetListSource(lista);
  combo->SetTabOrder(0);
  return combo;
}

TF_InformaMotivoCancelamento::TF_InformaMotivoCancelamento(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_InformaMotivoCancelamento");
  SetCaption("Informe o Motivo do Cancelamento");
  SetBorderStyle(bsSingle);
  SetClientWidth(440);
  SetClientHeight(104);
  B_OK = NovoBotaoFerramenta(this, ToolBar1, "B_OK", "&OK", "Cancelar Romaneio");
  B_Cancela = NovoBotaoFerramenta(this, ToolBar1, "B_Cancela", "&Cancela", "Cancelar Romaneio");
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  B_Sair->SetVisible(false);
  B_Sair->SetEnabled(false);

  Q_Motivo = Own<data::TQuery>(this, "Q_Motivo", "TQuery", &Database1());
  Q_Motivo->SetSQLText(
      "SELECT * FROM ZELTA_VEN.MOTIVO_CANCELAMENTO_ROMANEIO ORDER BY ID_MOTIVO_CANCELAMENTO");
  DS_Motivo = Own<data::TDataSource>(this, "DS_Motivo", "TDataSource");
  DS_Motivo->SetDataSet(Q_Motivo);
  DBLKMotivo = MontaComboMotivo(this, DS_Motivo, "ID_MOTIVO_CANCELAMENTO", Label1);
}

void TF_InformaMotivoCancelamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_Motivo->Close();
  Q_Motivo->Open();
  DBLKMotivo->RefreshList();
}

std::int64_t TF_InformaMotivoCancelamento::MotivoCancelamento() {
  if (ShowModal() != mrOk) return 0;
  return DBLKMotivo->KeyValue().AsInteger();
}

void TF_InformaMotivoCancelamento::B_OKClick(TObject*) {
  if (!MotivoEscolhido(DBLKMotivo)) {
    MessageDlg("Por favor, informe o Motivo do Cancelamento!", mtError, {mbOK});
    rtl::Abort();
  }
  int resposta = Application->MessageBox(
      "Confirma o Cancelamento do Romaneio " + std::to_string(SequencialRomaneio) + "?",
      "Cancelar Romaneio", MB_ICONQUESTION | MB_YESNO);
  SetModalResult(resposta == IDYES ? mrOk : mrCancel);
}

void TF_InformaMotivoCancelamento::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
}
