#include "edoc/manager/U_MotivoSintegra.h"

#include "frame/forms/C_Global_Form.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_MotivoSintegra::TF_MotivoSintegra(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_MotivoSintegra");
  SetCaption("Motivo para Liberação do Pedido");
  SetBorderStyle(bsDialog);
  SetClientWidth(440);
  SetClientHeight(220);
  MudaLegendaBotao(B_Sair, "&Ok");
  B_Sair->SetHint("Ok e Fechar a tela");
  B_Cancelar = NovoBotaoFerramenta(this, ToolBar1, "B_Cancelar", "&Cancelar", "Cancelar");
  B_Cancelar->OnClick = [this](TObject* s) { B_CancelarClick(s); };
  Memo1 = new TMemo(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(this);
  Memo1->SetAlign(alClient);
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
}

void TF_MotivoSintegra::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  ok = false;
}

void TF_MotivoSintegra::B_SairClick(TObject* Sender) {
  ok = true;
  bool fecha = true;
  FormCloseQuery(Sender, fecha);
  if (fecha) TF_Single_Form5::B_SairClick(Sender);
}

void TF_MotivoSintegra::B_CancelarClick(TObject*) {
  ok = false;
  Close();
}

void TF_MotivoSintegra::FormCloseQuery(TObject*, bool& CanClose) {
  if (ok && rtl::Trim(Memo1->Text()).empty()) {
    MessageDlg("Informe um Motivo!", mtWarning, {mbOK});
    ok = false;
    CanClose = false;
  }
}
