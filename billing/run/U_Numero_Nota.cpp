#include "billing/run/U_Numero_Nota.h"

#include "billing/run/U_Nota_Faturada.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Numero_Nota::TF_Numero_Nota(TComponent* AOwner, TF_Nota_Faturada_Lista& lista)
    : TFilter(AOwner), lista_(lista) {
  SetName("F_Numero_Nota");
  SetCaption("Formulário Inicial");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(300);
  SetClientHeight(96);
  Label1 = new TLabel(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  Label1->SetCaption("Número do formulário Inicial:");
  Label1->SetBounds(12, 58, 170, 16);
  CurrencyEdit1 = new TNumEdit(this);
  CurrencyEdit1->SetName("CurrencyEdit1");
  CurrencyEdit1->SetParent(this);
  CurrencyEdit1->SetDecimals(0);
  CurrencyEdit1->SetShowSeparator(false);
  CurrencyEdit1->SetBounds(186, 55, 100, 22);
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Numero_Nota::FormShow(TObject*) {
  CurrencyEdit1->SetValue(lista_.v_numero_aux);
  ok = false;
}

void TF_Numero_Nota::B_OKClick(TObject*) {
  lista_.v_aux = rtl::FloatToStr(static_cast<double>(CurrencyEdit1->Value()));
  ok = true;
  SetModalResult(mrOk);
}

void TF_Numero_Nota::B_CancelaClick(TObject*) {
  // The typed number stays for the caller even when cancelled.
  lista_.v_aux = rtl::FloatToStr(static_cast<double>(CurrencyEdit1->Value()));
  ok = false;
  SetModalResult(mrCancel);
}
