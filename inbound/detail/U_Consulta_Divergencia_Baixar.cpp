#include "inbound/detail/U_Consulta_Divergencia_Baixar.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(TComponent* AOwner)
    : TFilter(AOwner) {
  SetName("F_Consulta_Divergencia_Baixar");
  SetCaption("Informe uma Justificativa...");
  SetPosition(poScreenCenter);
  SetClientWidth(460);
  SetClientHeight(170);
  Memo1 = new TMemo(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(this);
  Memo1->SetAlign(alClient);
  Memo1->SetMaxLength(250);
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Cancela1 = NewItem(this, PopupMenu1->Items(), "Cancela1", "&Cancela", ShortCut(VK_ESCAPE, 0),
                     [this](TObject* s) { B_CancelaClick(s); });
  Cancela1->SetVisible(false);
  SetPopupMenu(PopupMenu1);
}

void TF_Consulta_Divergencia_Baixar::B_OKClick(TObject*) {
  if (rtl::Trim(Memo1->Text()).empty()) {
    MessageDlg("Justificativa inválida !", mtError, {mbOK});
    if (Memo1->CanFocus()) Memo1->SetFocus();
    return;
  }
  SetModalResult(mrOk);
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
}
