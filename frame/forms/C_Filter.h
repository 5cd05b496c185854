#pragma once
// Small modal dialogs that ask for a few values before an action: OK and Cancel on the tool
// strip above the derived dialog's own fields.
#include "frame/forms/C_Global_Form.h"

class TFilter : public vcl::TForm {
  VCL_CLASS(TFilter, vcl::TForm)
 public:
  explicit TFilter(vcl::TComponent* AOwner);

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TSpeedButton* B_OK;
  vcl::TSpeedButton* B_Cancela;

  // Both close the dialog (a modal one then ends with the cancel result); derived dialogs
  // replace B_OKClick with their own check and result.
  virtual void B_OKClick(vcl::TObject* Sender);
  virtual void B_CancelaClick(vcl::TObject* Sender);
  virtual void FormKeyPress(vcl::TObject* Sender, char16_t& Key);
};
