#pragma once
// "Atualizar Observação das Notas ": rewrites or extends the body remarks of the billed-invoice
// list's selected invoices that are not printed yet.
#include "frame/forms/C_Filter.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Faturada_Lista;

class TF_AtualizaObservacaoNota : public TFilter {
  VCL_CLASS(TF_AtualizaObservacaoNota, TFilter)
 public:
  TF_AtualizaObservacaoNota(vcl::TComponent* AOwner, TF_Nota_Faturada_Lista& lista);

  vcl::TLabel* Label1;
  vcl::TRadioButton* AdrockRadioButton1;  // "Sobrepor"
  vcl::TRadioButton* AdrockRadioButton2;  // "Acrescentar"
  vcl::TGroupBox* GroupBox1;
  vcl::TMemo* Memo1;

  void FormShow(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender) override;

 private:
  TF_Nota_Faturada_Lista& lista_;
};

// Creates the dialog for the list, shows it modally and frees it.
void MostraAtualizaObservacaoNota(TF_Nota_Faturada_Lista& lista);
