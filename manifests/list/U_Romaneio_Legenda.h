#pragma once
// What the colours of the manifest list mean.
#include "frame/forms/C_Form.h"
#include "platform/vcl/Vcl.h"

class TF_Romaneio_Legenda : public TF_Single_Form {
  VCL_CLASS(TF_Romaneio_Legenda, TF_Single_Form)
 public:
  explicit TF_Romaneio_Legenda(vcl::TComponent* AOwner);

  // One coloured square per row colour, with its meaning beside it.
  vcl::TPanel* Shape1;
  vcl::TPanel* Shape2;
  vcl::TPanel* Shape3;
  vcl::TPanel* Shape4;
  vcl::TLabel* Label1;
  vcl::TLabel* Label2;
  vcl::TLabel* Label3;
  vcl::TLabel* Label4;
};
