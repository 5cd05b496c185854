#include "frame/forms/U_Verifica_Senha.h"

#include "frame/routines/U_ZELTA.h"

using namespace vcl;

TF_Verifica_Senha::TF_Verifica_Senha(TComponent* AOwner) : TDialogoSenha(AOwner) {
  SetName("F_Verifica_Senha");
  SetKeyPreview(false);
  Query1 = NovaConsultaSessao();

  Usuario->OnKeyPress = [this](TObject* s, char16_t& key) {
    if (key == u'\r') {
      key = 0;
      Senha->SetFocus();
    } else if (key == 27) {
      key = 0;
      B_CancelaClick(s);
    }
  };
  Senha->OnKeyPress = [this](TObject* s, char16_t& key) {
    if (key == u'\r') {
      key = 0;
      B_OKClick(s);
    } else if (key == 27) {
      key = 0;
      B_CancelaClick(s);
    }
  };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Verifica_Senha::FormShow(TObject*) {
  Usuario->SetText(UsuarioAtual());
  Conectou = false;
}

void TF_Verifica_Senha::B_OKClick(TObject*) {
  Conectou = ConfereUsuarioDigitado(*Query1);
  if (Conectou) {
    Aceita();
    return;
  }
  Recusa();
}

void TF_Verifica_Senha::B_CancelaClick(TObject*) {
  Conectou = false;
  Close();
}

bool TF_Verifica_Senha::Usuario_Liberado() {
  return DireitoFuncionario(Usuario->Text(),
                            encerra_item ? "ENCERRAR_ITEM_EXPEDICAO" : "LIBERAR_EXPEDICAO");
}
