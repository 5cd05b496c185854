#pragma once
// "Motivo Cancelamento Carga MultiCTe" (TF_MultiCTeMotivoCancelamento): the reason the clerk
// gives the freight platform for cancelling a load; at least 20 characters, confirmed with
// "&Confirmar" (OK) or left with the exit button (nothing is sent).
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/vcl/Vcl.h"

class TF_MultiCTeMotivoCancelamento : public TF_Single_Form5 {
  VCL_CLASS(TF_MultiCTeMotivoCancelamento, TF_Single_Form5)
 public:
  explicit TF_MultiCTeMotivoCancelamento(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Confirmar;
  vcl::TLabel* lblMotivo;
  vcl::TMemo* edtMotivo;

  void FormShow(vcl::TObject* Sender) override;
  void B_ConfirmarClick(vcl::TObject* Sender);
  void B_SairClick(vcl::TObject* Sender) override;

  // The reason as typed: its lines joined by CR LF, without the line breaks that end it (what
  // is counted is what is sent).
  std::string Motivo() const;
};
