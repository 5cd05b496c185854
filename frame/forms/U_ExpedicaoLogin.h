#pragma once
// Confirms the session user's own password before an expedition step.
#include <cstdint>
#include <string>

#include "frame/forms/C_Senha.h"

class TF_ExpedicaoLogin : public TDialogoSenha {
  VCL_CLASS(TF_ExpedicaoLogin, TDialogoSenha)
 public:
  explicit TF_ExpedicaoLogin(vcl::TComponent* AOwner);

  bool Conectou = false;
  std::string Current_User;  // empty after a refused password
  std::int64_t Codigo_User = 0;

  void B_OKClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender);
  // Esc anywhere cancels; Enter is left to the controls.
  void FormKeyPress(vcl::TObject* Sender, char16_t& Key) override;
  void SenhaExit(vcl::TObject* Sender);

 private:
  bool Confirma();
};
