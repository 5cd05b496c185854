#pragma once
// The order-value check of an invoice print: two lines and "&Sim" / "&Não", borderless.
#include "platform/vcl/Vcl.h"

class TF_Faturamento_Mensagem : public vcl::TForm {
  VCL_CLASS(TF_Faturamento_Mensagem, vcl::TForm)
 public:
  explicit TF_Faturamento_Mensagem(vcl::TComponent* AOwner);

  vcl::TPanel* Panel1;
  vcl::TLabel* Label1;
  vcl::TLabel* Label2;
  vcl::TSpeedButton* BitBtn3;  // "&Sim"
  vcl::TSpeedButton* BitBtn2;  // "&Não" (or as the caller captions it)
  bool confirma = false;

  void BitBtn3Click(vcl::TObject* Sender);
  void BitBtn2Click(vcl::TObject* Sender);
  void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
};
