#pragma once
// TF_eDocValidaNumeroNota ("Formulário de Confirmação"): the clerk confirms the next invoice
// number by typing it; the dialog closes with OK only when it is the expected one.
#include "frame/forms/C_Form5.h"
#include "platform/vcl/StdCtrls.h"

class TF_eDocValidaNumeroNota : public TF_Single_Form5 {
  VCL_CLASS(TF_eDocValidaNumeroNota, TF_Single_Form5)
 public:
  explicit TF_eDocValidaNumeroNota(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_OK;
  vcl::TEdit* Edit1;
  double v_numero_nota = 0;  // the expected number, set by the caller

  void B_OKClick(vcl::TObject* Sender);
};
