#pragma once
// "Cancelamento de Nota Fiscal de Saída": the reason and the reprint choice for the billed-
// invoice list's current invoice; the cancellation itself is CancelaNotaSaida.
#include "frame/forms/C_Filter.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Faturada_Lista;

class TF_Nota_Fiscal_Cancela : public TFilter {
  VCL_CLASS(TF_Nota_Fiscal_Cancela, TFilter)
 public:
  TF_Nota_Fiscal_Cancela(vcl::TComponent* AOwner, TF_Nota_Faturada_Lista& lista);

  vcl::TLabel* Label1;
  vcl::TEdit* Edit1;
  vcl::TCheckBox* CheckBox1;

  void FormShow(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender) override;

 private:
  TF_Nota_Faturada_Lista& lista_;
  std::string calculo_faturamento_;
};

// Creates the dialog for the list's current invoice, shows it modally and frees it.
void MostraCancelamentoNota(TF_Nota_Faturada_Lista& lista);
