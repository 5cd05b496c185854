#pragma once
// Confirms a person (any user) by user name and password before a guarded action.
#include <string>

#include "frame/forms/C_Senha.h"
#include "platform/vcl/Menus.h"

class TF_Login_Confirmacao : public TDialogoSenha {
  VCL_CLASS(TF_Login_Confirmacao, TDialogoSenha)
 public:
  explicit TF_Login_Confirmacao(vcl::TComponent* AOwner);

  data::TQuery* Query1;
  vcl::TPopupMenu* PopupMenu1;
  vcl::TMenuItem* Cancel1;

  bool conectou = false;
  std::string current_user;

  void B_OKClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender) override;
  void FormActivate(vcl::TObject* Sender);
  void FormShow(vcl::TObject* Sender);
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  // The confirmed person may release, for a load, a client that has returns.
  bool permiteClienteDevRomaneio();

 private:
  bool usuarioMostrado_ = false;
};

extern TF_Login_Confirmacao* F_Login_Confirmacao;
