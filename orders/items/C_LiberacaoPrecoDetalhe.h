#pragma once
// The record-editor base of the price-release register.
#include "frame/forms/C_DetailGrid5.h"

class TCF_LiberacaoPrecoDetalhe : public TF_DetailGrid5 {
  VCL_CLASS(TCF_LiberacaoPrecoDetalhe, TF_DetailGrid5)
 public:
  explicit TCF_LiberacaoPrecoDetalhe(vcl::TComponent* AOwner) : TF_DetailGrid5(AOwner) {}
};
