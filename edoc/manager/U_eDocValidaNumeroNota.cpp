#include "edoc/manager/U_eDocValidaNumeroNota.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_eDocValidaNumeroNota");
  SetCaption("Formulário de Confirmação");
  SetBorderStyle(bsSingle);
  SetClientWidth(300);
  SetClientHeight(104);
  B_OK = NovoBotaoFerramenta(this, ToolBar1, "B_OK", "&OK", "Confirmar o número da nota");
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_OK->SetLeft(0);
  auto* l = new TLabel(this);
  l->SetName("Label1");
  l->SetParent(this);
  l->SetCaption("Informe o Número da Nota");
  l->SetBounds(12, 48, 200, 16);
  Edit1 = new TEdit(this);
  Edit1->SetName("Edit1");
  Edit1->SetParent(this);
  Edit1->SetBounds(12, 66, 160, 22);
}

void TF_eDocValidaNumeroNota::B_OKClick(TObject*) {
  const std::string texto = rtl::Trim(Edit1->Text());
  if (texto.empty()) {
    MessageDlg("É necessário informar o número da Nota!", mtError, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  // Compared as numbers: leading zeros do not matter.
  if (rtl::StrToFloat(texto) != v_numero_nota) {
    MessageDlg("O Número de Documento informado (" + Edit1->Text() +
                   ") não corresponde com a Sequencia correta de Numeração das Notas (" +
                   rtl::FloatToStr(v_numero_nota) + "). Por favor, verifique!",
               mtError, {mbOK});
    return;
  }
  SetModalResult(mrOk);
}
