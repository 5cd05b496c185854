#include "frame/routines/Mensagens.h"

#include <cstdio>
#include <utility>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"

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

void MostraMensagemEmDialogo(const TMensagem& m) {
  if (!m.Titulo.empty()) {
    int icone = m.Tipo == tmErro    ? vcl::MB_ICONERROR
                : m.Tipo == tmAviso ? vcl::MB_ICONWARNING
                                    : vcl::MB_ICONINFORMATION;
    vcl::Application->MessageBox(m.Texto, m.Titulo, vcl::MB_OK | icone);
    return;
  }
  vcl::TMsgDlgType tipo = m.Tipo == tmErro    ? vcl::mtError
                          : m.Tipo == tmAviso ? vcl::mtWarning
                                              : vcl::mtInformation;
  vcl::MessageDlg(m.Texto, tipo, {vcl::mbOK});
}

void MostraEPara(const TMensagem& m) {
  MostraMensagemEmDialogo(m);
  rtl::Abort();
}

TMostraMensagem MostraMensagensEmDialogos() {
  return SetMostraMensagem(MostraMensagemEmDialogo);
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
