#pragma once
// Generation 5 parameter dialog: OK and Cancel end the modal show after the pending edit is
// written.
#include "frame/forms/C_Global_Form.h"

class TFilter5 : public vcl::TForm {
  VCL_CLASS(TFilter5, vcl::TForm)
 public:
  explicit TFilter5(vcl::TComponent* AOwner);

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TSpeedButton* SpeedButton2;  // "&OK"
  vcl::TSpeedButton* SpeedButton1;  // "&Cancela"

  virtual void SpeedButton2Click(vcl::TObject* Sender);
  virtual void SpeedButton1Click(vcl::TObject* Sender);
  virtual void FormKeyPress(vcl::TObject* Sender, char16_t& Key);
};
