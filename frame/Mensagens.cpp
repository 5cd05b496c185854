#include "frame/Mensagens.h"

#include <cstdio>
#include <utility>

namespace {

TMostraMensagem& HookMensagem() {
  static TMostraMensagem hook;
  return hook;
}

TRegistraFalha& HookFalha() {
  static TRegistraFalha hook;
  return hook;
}

const char* NomeTipo(TTipoMensagem tipo) {
  switch (tipo) {
    case tmAviso:
      return "Aviso";
    case tmErro:
      return "Erro";
    case tmInformacao:
      return "Informação";
  }
  return "";
}

}  // namespace

void MostraMensagem(const TMensagem& mensagem) {
  if (HookMensagem()) {
    HookMensagem()(mensagem);
    return;
  }
  std::fprintf(stderr, "[%s] %s: %s\n", NomeTipo(mensagem.Tipo), mensagem.Titulo.c_str(),
               mensagem.Texto.c_str());
}

TMostraMensagem SetMostraMensagem(TMostraMensagem hook) {
  return std::exchange(HookMensagem(), std::move(hook));
}

void RegistraFalha(const std::string& texto) {
  if (HookFalha()) {
    HookFalha()(texto);
    return;
  }
  std::fprintf(stderr, "%s\n", texto.c_str());
}

TRegistraFalha SetRegistraFalha(TRegistraFalha hook) {
  return std::exchange(HookFalha(), std::move(hook));
}
