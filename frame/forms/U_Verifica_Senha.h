#pragma once
// Confirms a person by user name and password before releasing an expedition
// or closing an expedition item; the caller then asks Usuario_Liberado.
#include "frame/forms/C_Senha.h"

class TF_Verifica_Senha : public TDialogoSenha {
  VCL_CLASS(TF_Verifica_Senha, TDialogoSenha)
 public:
  explicit TF_Verifica_Senha(vcl::TComponent* AOwner);

  data::TQuery* Query1;

  bool Conectou = false;
  // Which right Usuario_Liberado tests: closing an item (true) or releasing.
  bool encerra_item = false;

  void B_OKClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender);
  bool Usuario_Liberado();
};
