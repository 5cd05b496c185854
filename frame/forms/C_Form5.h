#pragma once
// Generation 5 plain window with an exit button: Esc presses B_Sair, Enter moves the focus
// except in grids and memos.
#include "frame/forms/C_Form.h"
#include "frame/forms/C_Global_Form5.h"

class TF_Single_Form5 : public TF_Global_Form5 {
  VCL_CLASS(TF_Single_Form5, TF_Global_Form5)
 public:
  explicit TF_Single_Form5(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Sair;
  vcl::TPopupMenu* PopupMenu3;
  vcl::TMenuItem* Sair1;

  virtual void B_SairClick(vcl::TObject* Sender);
  virtual void Sair1Click(vcl::TObject* Sender);
  virtual void FormCreate(vcl::TObject* Sender);
  virtual void FormShow(vcl::TObject* Sender);
  virtual void FormDestroy(vcl::TObject* Sender);
  virtual void FormKeyPress(vcl::TObject* Sender, char16_t& Key);

 private:
  bool fechando_ = false;
};
