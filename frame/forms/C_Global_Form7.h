#pragma once
// Generation 7 bare frame, for windows that save through a provider and tell it which fields
// identify a row.
#include <string>

#include "frame/forms/C_Global_Form.h"
#include "platform/data/DB.h"
#include "platform/rtl/StringList.h"

class TCF_Global_Form7 : public vcl::TForm {
  VCL_CLASS(TCF_Global_Form7, vcl::TForm)
 public:
  explicit TCF_Global_Form7(vcl::TComponent* AOwner);

  vcl::TPanel* Panel_ToolBar;
  vcl::TPanel* Panel_TopToolBar;
  vcl::TToolBar* ToolBar1;
  vcl::TBevel* Bevel_Panel;
  vcl::TBevel* Template_Separator1;
  vcl::TPanel* Panel_Separator_1;

  // Fields named in Keys identify the row (in-update, in-where, in-key); every other field
  // stops taking part in the where clause and keeps its other flags.
  void SetFlagKey(data::TDataSet& DataSet, const rtl::TStringList& Keys);
  // Fields named in Field get exactly Flags and are no longer required.
  void SetFlagField(data::TDataSet& DataSet, const rtl::TStringList& Field,
                    data::TProviderFlags Flags);

  virtual void FormKeyPress(vcl::TObject* Sender, char16_t& Key);
};
