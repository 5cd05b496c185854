#include "freightplatform/U_MultiCTeMotivoCancelamento.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "platform/rtl/Utf.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_MultiCTeMotivoCancelamento::TF_MultiCTeMotivoCancelamento(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_MultiCTeMotivoCancelamento");
  SetCaption("Motivo Cancelamento Carga MultiCTe");
  SetBorderStyle(bsDialog);
  SetClientWidth(520);
  SetClientHeight(200);
  SetPosition(poScreenCenter);
  B_Confirmar = NovoBotaoFerramenta(this, ToolBar1, "B_Confirmar", "&Confirmar", "Fechar a tela");
  B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };
  lblMotivo = controles::Rotulo(this, this, "lblMotivo", "Motivo Cancelamento", 12, 62, 136);
  edtMotivo = new TMemo(this);
  edtMotivo->SetName("edtMotivo");
  edtMotivo->SetParent(this);
  edtMotivo->SetBounds(152, 60, 356, 128);
  edtMotivo->SetScrollBars(ssVertical);
}

void TF_MultiCTeMotivoCancelamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  B_Confirmar->SetLeft(0);
  B_Sair->SetLeft(B_Confirmar->Left() + B_Confirmar->Width() + 1);
  edtMotivo->Lines()->Clear();
  edtMotivo->SetFocus();
}

std::string TF_MultiCTeMotivoCancelamento::Motivo() const {
  std::string motivo;
  for (int i = 0; i < edtMotivo->Lines()->Count(); ++i) motivo += (*edtMotivo->Lines())[i] + "\r\n";
  while (motivo.size() >= 2 && motivo.compare(motivo.size() - 2, 2, "\r\n") == 0)
    motivo.resize(motivo.size() - 2);
  return motivo;
}

void TF_MultiCTeMotivoCancelamento::B_ConfirmarClick(TObject*) {
  if (rtl::Utf16Length(Motivo()) < 20) {
    MessageDlg("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres.",
               mtError, {mbOK});
    return;
  }
  SetModalResult(mrOk);
}

void TF_MultiCTeMotivoCancelamento::B_SairClick(TObject* Sender) {
  SetModalResult(mrClose);
  TF_Single_Form5::B_SairClick(Sender);
}
