#include "frame/forms/U_ExpedicaoLogin.h"

#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_ExpedicaoLogin::TF_ExpedicaoLogin(TComponent* AOwner) : TDialogoSenha(AOwner, true) {
  SetName("F_ExpedicaoLogin");
  SetKeyPreview(true);
  Senha->OnExit = [this](TObject* s) { SenhaExit(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_ExpedicaoLogin::FormKeyPress(TObject* Sender, char16_t& Key) {
  if (Key == 27) {
    Key = 0;
    B_CancelaClick(Sender);
  }
}

void TF_ExpedicaoLogin::FormShow(TObject*) {
  Usuario->SetText(UsuarioAtual());
  Conectou = false;
  Senha->SetFocus();
}

// The session user's own password, whatever the user box shows.
bool TF_ExpedicaoLogin::Confirma() {
  std::string usuario = UsuarioAtual();
  Conectou = Conecta(usuario, Senha->Text());
  if (!Conectou) {
    Current_User.clear();
    return false;
  }
  Current_User = usuario;
  Codigo_User = CodigoUsuarioAtual();
  return true;
}

void TF_ExpedicaoLogin::B_OKClick(TObject*) {
  if (Confirma())
    Aceita();
  else
    Recusa();
}

void TF_ExpedicaoLogin::SenhaExit(TObject*) {
  if (Senha->Text().empty()) return;
  if (Confirma()) {
    SetModalResult(mrOk);
    return;
  }
  MessageDlg(kSenhaNaoCombina, mtError, {mbOK});
  // A refused password keeps the focus in the box.
  rtl::Abort();
}

void TF_ExpedicaoLogin::B_CancelaClick(TObject*) {
  Conectou = false;
  Close();
}
