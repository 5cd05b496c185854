#pragma once
// What the dialogs that confirm a person by user name and password share: the
// layout (picture, "Usuário" and "Senha" boxes, OK and Cancel on a tool strip)
// and the check, which opens a second connection to the session's database
// with the typed credentials. The typed password stays in the box and in that
// connection; it is never written anywhere else.
#include <memory>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

extern const char* const kSenhaNaoCombina;  // "Senha e usuário não combinam !"

class TDialogoSenha : public vcl::TForm {
  VCL_CLASS(TDialogoSenha, vcl::TForm)
 public:
  explicit TDialogoSenha(vcl::TComponent* AOwner, bool rotulosComAtalho = false);
  ~TDialogoSenha() override;

  vcl::TPanel* Panel_ToolBar;
  vcl::TSpeedButton* B_OK;
  vcl::TSpeedButton* B_Cancela;
  vcl::TImage* Image1;
  vcl::TLabel* Label1;
  vcl::TLabel* Label2;
  vcl::TLabel* Label3;
  vcl::TEdit* Usuario;  // upper case as typed
  vcl::TEdit* Senha;    // shows "*"; compared exactly as typed

  // Both close the dialog with the cancel result unless a dialog replaces OK.
  virtual void B_OKClick(vcl::TObject* Sender);
  virtual void B_CancelaClick(vcl::TObject* Sender);
  void UsuarioExit(vcl::TObject* Sender);

  // The second connection is up (the last check accepted the password).
  bool Conectado() const { return conexao_ != nullptr; }

 protected:
  // Opens the second connection with the session's parameters, this user and
  // this password; false when refused or unreachable (no error escapes).
  bool Conecta(const std::string& usuario, const std::string& senha);
  void Desconecta();
  // The refusal: error message, focus back on the password.
  void Recusa();

 private:
  std::unique_ptr<data::TDatabase> conexao_;
};

// The employee row's right flag (a column of ZELTA_RH.FUNCIONARIO) for the
// user name: granted exactly when it is 1; no row gives false.
bool DireitoFuncionario(const std::string& usuario, const std::string& coluna);
