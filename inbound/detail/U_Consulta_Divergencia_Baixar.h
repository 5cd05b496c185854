#pragma once
// "Informe uma Justificativa...": the reason a clerk gives for settling a note's divergences
// or for asking their approval.
#include "frame/forms/C_Filter.h"
#include "platform/vcl/Vcl.h"

class TF_Consulta_Divergencia_Baixar : public TFilter {
  VCL_CLASS(TF_Consulta_Divergencia_Baixar, TFilter)
 public:
  explicit TF_Consulta_Divergencia_Baixar(vcl::TComponent* AOwner);

  vcl::TMemo* Memo1;  // at most 250 characters
  vcl::TPopupMenu* PopupMenu1;
  vcl::TMenuItem* Cancela1;  // hidden; Esc

  void B_OKClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender) override;
};
