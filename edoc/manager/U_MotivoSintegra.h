#pragma once
// TF_MotivoSintegra ("Motivo para Liberação do Pedido"): the reason a clerk gives for enabling
// an order whose client check did not pass. The caller reads ok and the memo.
#include "frame/forms/C_Form5.h"
#include "platform/vcl/StdCtrls.h"

class TF_MotivoSintegra : public TF_Single_Form5 {
  VCL_CLASS(TF_MotivoSintegra, TF_Single_Form5)
 public:
  explicit TF_MotivoSintegra(vcl::TComponent* AOwner);

  bool ok = false;
  vcl::TSpeedButton* B_Cancelar;
  vcl::TMemo* Memo1;

  void FormShow(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;
  void B_CancelarClick(vcl::TObject* Sender);
  void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);
};
