#pragma once
// Shows why a manifest was cancelled.
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/vcl/Vcl.h"

class TF_VisualizaMotivoCancelamentoPedido : public TF_Single_Form5 {
  VCL_CLASS(TF_VisualizaMotivoCancelamentoPedido, TF_Single_Form5)
 public:
  explicit TF_VisualizaMotivoCancelamentoPedido(vcl::TComponent* AOwner);

  vcl::TMemo* MM_Motivo;

  // The text as the memo's only line, shown modally.
  void ShowMotivo(const std::string& AMotivo);
};
