#pragma once
// The list base of the price-release register.
#include "frame/forms/C_EntryGrid5.h"

class TCF_LiberacaoPreco : public TF_EntryGrid5 {
  VCL_CLASS(TCF_LiberacaoPreco, TF_EntryGrid5)
 public:
  explicit TCF_LiberacaoPreco(vcl::TComponent* AOwner) : TF_EntryGrid5(AOwner) {}
};
