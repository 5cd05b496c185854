#pragma once
// Generation 5 bare frame: the tool strip with a thin white separator panel.
#include "frame/forms/C_Global_Form.h"

class TF_Global_Form5 : public vcl::TForm {
  VCL_CLASS(TF_Global_Form5, vcl::TForm)
 public:
  explicit TF_Global_Form5(vcl::TComponent* AOwner);

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TPanel* Panel_Separator_1;
};
