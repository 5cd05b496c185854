#pragma once
// "Formulário Inicial": the number of the first pre-printed form of an invoice print.
#include <string>

#include "frame/forms/C_Filter.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Faturada_Lista;

class TF_Numero_Nota : public TFilter {
  VCL_CLASS(TF_Numero_Nota, TFilter)
 public:
  TF_Numero_Nota(vcl::TComponent* AOwner, TF_Nota_Faturada_Lista& lista);

  vcl::TLabel* Label1;
  vcl::TNumEdit* CurrencyEdit1;
  bool ok = false;

  void FormShow(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender) override;

 private:
  TF_Nota_Faturada_Lista& lista_;
};
