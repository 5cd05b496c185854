#pragma once
// Confirms the session user's password before orders are taken off a manifest: the password
// typed opens a second connection with the session's parameters. The password goes to that
// connection as typed and nowhere else; the connection ends with the dialog.
#include <memory>

#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Login_Romaneio : public vcl::TForm {
  VCL_CLASS(TF_Login_Romaneio, vcl::TForm)
 public:
  explicit TF_Login_Romaneio(vcl::TComponent* AOwner);
  ~TF_Login_Romaneio() override;

  vcl::TImage* Image1;
  vcl::TLabel* Label1;
  vcl::TLabel* Label2;
  vcl::TLabel* Label3;
  vcl::TEdit* EDT_Usuario;
  vcl::TEdit* EDT_Senha;
  vcl::TBitBtn* B_OK;
  vcl::TBitBtn* B_Cancela;
  data::TQuery* Q_ServerName;
  // The second connection, open after a password was accepted.
  std::unique_ptr<data::TDatabase> Database_Login;

  bool Connected = false;

  void FormActivate(vcl::TObject* Sender);
  void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void B_OKClick(vcl::TObject* Sender);
  void B_CancelaClick(vcl::TObject* Sender);
};
