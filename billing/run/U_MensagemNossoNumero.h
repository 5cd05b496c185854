#pragma once
// The warning that an account's range of bank numbers is used up or running out.
#include <string>

#include "frame/forms/C_Form5.h"

class TF_MensagemNossoNumero : public TF_Single_Form5 {
  VCL_CLASS(TF_MensagemNossoNumero, TF_Single_Form5)
 public:
  explicit TF_MensagemNossoNumero(vcl::TComponent* AOwner);

  vcl::TLabel* lblMensagem;
  vcl::TLabel* lblObservacao;
};

extern TF_MensagemNossoNumero* F_MensagemNossoNumero;

// Creates the window through the application, shows the text modally and releases it.
void MostraMensagemNossoNumero(const std::string& texto);
