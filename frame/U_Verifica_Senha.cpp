#include "frame/U_Verifica_Senha.h"

#include "frame/DataModuleLibrary.h"
#include "frame/U_ZELTA.h"

using namespace vcl;

TF_Verifica_Senha::TF_Verifica_Senha(TComponent* AOwner) : TDialogoSenha(AOwner) {
  SetName("F_Verifica_Senha");
  SetKeyPreview(false);
  Query1 = Own<data::TQuery>(this, "Query1", "TQuery", &Database1());
  Query1->SetSQLText("SELECT /*PRG #4760*/ * FROM DUAL");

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
  bool aceito = false;
  try {
    Query1->Close();
    Query1->Open();
    aceito = Conecta(Usuario->Text(), Senha->Text());
  } catch (const std::exception&) {
    aceito = false;
  }
  Conectou = aceito;
  if (aceito) {
    SetModalResult(mrOk);
    if (!Modal()) Close();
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
