#pragma once
// Message boxes shown by the routine library, through one replaceable hook:
// the window layer plugs its message dialogs in at start-up; until then, and
// outside a window session, messages go to stderr. Tests install their own.
#include <functional>
#include <string>

enum TTipoMensagem { tmAviso, tmErro, tmInformacao };

struct TMensagem {
  TTipoMensagem Tipo = tmAviso;
  std::string Titulo;  // empty: the dialog's own caption
  std::string Texto;
  bool operator==(const TMensagem&) const = default;
};

using TMostraMensagem = std::function<void(const TMensagem&)>;

void MostraMensagem(const TMensagem& mensagem);
// Installs the hook (an empty one puts stderr back); returns the one replaced.
TMostraMensagem SetMostraMensagem(TMostraMensagem hook);

// One message as the window layer's message dialog: an OK button; a given title
// makes it a message box with that caption.
void MostraMensagemEmDialogo(const TMensagem& mensagem);
// That dialog, then the silent abort of what the clerk asked for.
[[noreturn]] void MostraEPara(const TMensagem& mensagem);
// Shows the library's messages that way. Returns the hook replaced.
TMostraMensagem MostraMensagensEmDialogos();

// Failures nobody is told about on screen (an audit row that could not be
// written): stderr unless replaced.
using TRegistraFalha = std::function<void(const std::string&)>;
void RegistraFalha(const std::string& texto);
TRegistraFalha SetRegistraFalha(TRegistraFalha hook);
