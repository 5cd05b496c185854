#pragma once
// What the dialogs that confirm a person by user name and password share: the
// layout (picture, "Usuário" and "Senha" boxes under the OK and Cancel of the
// parameter dialogs' tool strip) and the check, which opens a second connection to the session's
// database with the typed credentials. The typed password stays in the box and in that connection;
// it is never written anywhere else.
#include <memory>
#include <string>

#include "frame/forms/C_Filter.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

extern const char* const kSenhaNaoCombina;  // "Senha e usuário não combinam !"

class TDialogoSenha : public TFilter {
  VCL_CLASS(TDialogoSenha, TFilter)
 public:
  explicit TDialogoSenha(vcl::TComponent* AOwner, bool rotulosComAtalho = false);
  ~TDialogoSenha() override;

  vcl::TImage* Image1;
  vcl::TLabel* Label1;
  vcl::TLabel* Label2;
  vcl::TLabel* Label3;
  vcl::TEdit* Usuario;  // upper case as typed
  // Small letters as typed, shown as "*"; the check compares what the box holds, so a
  // password typed with capitals is checked in small letters.
  vcl::TEdit* Senha;

  void UsuarioExit(vcl::TObject* Sender);

  // The second connection is up (the last check accepted the password).
  bool Conectado() const { return conexao_ != nullptr; }

  // Each show starts with an empty password box: a dialog shown again never offers the
  // password typed the last time.
  void SetVisible(bool visible) override;

 protected:
  // Opens the second connection with the session's parameters, this user and
  // this password; false when refused or unreachable (no error escapes).
  bool Conecta(const std::string& usuario, const std::string& senha);
  // The check of the dialogs that confirm any user: touches the main
  // connection through `consulta`, then connects with the typed user and
  // password; false on any error.
  bool ConfereUsuarioDigitado(data::TQuery& consulta);
  // "SELECT ... FROM DUAL" on the shared session, owned by the dialog.
  data::TQuery* NovaConsultaSessao();
  // Ends the dialog with the OK result (closing it when it is not modal).
  void Aceita();
  void Desconecta();
  // The refusal: error message, focus back on the password.
  void Recusa();

 private:
  std::unique_ptr<data::TDatabase> conexao_;
};

// A second connection to the shared session's database with the session's parameters and
// this user and password; nullptr when refused or unreachable (no error escapes).
std::unique_ptr<data::TDatabase> AbreConexaoUsuario(const std::string& usuario,
                                                    const std::string& senha);

// The employee row's right flag (a column of ZELTA_RH.FUNCIONARIO) for the
// user name: granted exactly when it is 1; no row gives false.
bool DireitoFuncionario(const std::string& usuario, const std::string& coluna);
