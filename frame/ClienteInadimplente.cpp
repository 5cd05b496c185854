#include "frame/ClienteInadimplente.h"

#include "frame/U_Login_Confirmacao.h"
#include "frame/U_ZELTA.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using vcl::Application;

bool LiberaClienteInadimplente(const std::optional<std::string>& pergunta, std::string& usuario,
                               rtl::TDateTime& data) {
  if (!pergunta) {
    usuario = UsuarioAtual();
    data = DataServidor();
    return true;
  }
  if (Application->MessageBox(*pergunta, ".:Aviso:.", vcl::MB_YESNO | vcl::MB_ICONQUESTION) !=
      vcl::IDYES)
    return false;
  Application->CreateForm(F_Login_Confirmacao);
  TF_Login_Confirmacao* login = F_Login_Confirmacao;
  auto libera = [login] {
    if (F_Login_Confirmacao == login) F_Login_Confirmacao = nullptr;
    login->Free();
  };
  bool liberado = false;
  try {
    login->ShowModal();
    if (login->conectou && login->permiteClienteDevRomaneio()) {
      usuario = login->current_user;
      data = DataServidor();
      liberado = true;
    } else if (login->conectou) {
      Application->MessageBox(
          "O usuário informado não possue permissão para incluir Cliente Inadimplente na "
          "Montagem de Romaneio!",
          ".:Aviso:.", vcl::MB_OK | vcl::MB_ICONERROR);
    }
  } catch (...) {
    libera();
    throw;
  }
  libera();
  return liberado;
}
