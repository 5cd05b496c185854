#pragma once
// The protocol number of a trip marked as sent by hand.
#include <cstdint>

#include "frame/forms/C_Form5.h"
#include "platform/vcl/Vcl.h"

class TF_RomaneioDetalheMonitoramento : public TF_Single_Form5 {
  VCL_CLASS(TF_RomaneioDetalheMonitoramento, TF_Single_Form5)
 public:
  explicit TF_RomaneioDetalheMonitoramento(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Confirmar;
  vcl::TLabel* Label1;
  vcl::TEdit* edtProtocolo;

  // The confirmed number.
  std::int64_t numeroProtocolo = 0;

  void FormShow(vcl::TObject* Sender) override;
  void B_ConfirmarClick(vcl::TObject* Sender);
  void B_SairClick(vcl::TObject* Sender) override;
};
