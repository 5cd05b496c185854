#pragma once
// The window every unexpected error of the module ends in: it shows the
// database's friendly text for the message and keeps the raw text for a copy
// of the technical information. Errors of the accounting posting (marker
// "CTB_ONLINE") list the accounting inconsistencies instead.
#include <exception>
#include <string>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

class TF_Erro : public vcl::TForm {
  VCL_CLASS(TF_Erro, vcl::TForm)
 public:
  explicit TF_Erro(vcl::TComponent* AOwner);

  vcl::TImage* Image1;  // background
  vcl::TImage* Image2;  // icon
  vcl::TMemo* Memo1;
  vcl::TSpeedButton* SpeedButton1;
  vcl::TPopupMenu* PopupMenu1;
  vcl::TMenuItem* Copiarinformaestcnicas1;
  vcl::TMenuItem* Fechar1;

  // Raw message of the last error shown.
  std::string sMensagemTecnica;

  // The application's handler of unexpected errors. A failure of the database
  // while asking for the friendly text leaves the handler.
  void Translate(vcl::TObject* Sender, const std::exception& E);
  void SpeedButton1Click(vcl::TObject* Sender);
  void Copiarinformaestcnicas1Click(vcl::TObject* Sender);
};

extern TF_Erro* F_Erro;

// Creates F_Erro (owned by the application), makes Translate the handler of
// every unexpected error and shows the library's messages as dialogs.
void InstalaTratamentoErros();
// Puts the previous handlers back and frees F_Erro (module shut-down).
void RemoveTratamentoErros();
