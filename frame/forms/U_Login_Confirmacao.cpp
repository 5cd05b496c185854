#include "frame/forms/U_Login_Confirmacao.h"

#include "frame/routines/U_ZELTA.h"

using namespace vcl;

TF_Login_Confirmacao* F_Login_Confirmacao = nullptr;

TF_Login_Confirmacao::TF_Login_Confirmacao(TComponent* AOwner) : TDialogoSenha(AOwner) {
  SetName("F_Login_Confirmacao");
  SetKeyPreview(false);
  Query1 = NovaConsultaSessao();

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Cancel1 = NewItem(this, PopupMenu1->Items(), "Cancel1", "Cancel", ShortCut(VK_ESCAPE, 0),
                    [this](TObject* s) { B_CancelaClick(s); });
  Usuario->SetPopupMenu(PopupMenu1);
  Senha->SetPopupMenu(PopupMenu1);

  Usuario->OnKeyPress = [this](TObject* s, char16_t& key) {
    if (key == 27) {
      key = 0;
      B_CancelaClick(s);
    }
  };
  Senha->OnKeyPress = [this](TObject* s, char16_t& key) {
    if (key == 27) {
      key = 0;
      B_CancelaClick(s);
    } else if (key == u'\r') {
      key = 0;
      B_OKClick(s);
    }
  };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TF_Login_Confirmacao::FormActivate(TObject*) {
  // The window is active again after its own "não combinam": the person typed stays for the
  // next try.
  if (usuarioMostrado_) return;
  usuarioMostrado_ = true;
  Usuario->SetText(UsuarioAtual());
}

void TF_Login_Confirmacao::FormShow(TObject*) {
  usuarioMostrado_ = false;
  Query1->Close();
  Query1->Open();
}

void TF_Login_Confirmacao::FormClose(TObject*, TCloseAction&) {
  Desconecta();
}

void TF_Login_Confirmacao::B_OKClick(TObject*) {
  if (ConfereUsuarioDigitado(*Query1)) {
    conectou = true;
    current_user = Usuario->Text();
    Aceita();
    return;
  }
  conectou = false;
  Recusa();
}

void TF_Login_Confirmacao::B_CancelaClick(TObject*) {
  conectou = false;
  Close();
}

bool TF_Login_Confirmacao::permiteClienteDevRomaneio() {
  return DireitoFuncionario(Usuario->Text(), "PERMITE_CLIENTE_DEV_ROMANEIO");
}
