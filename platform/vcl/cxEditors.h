#pragma once
// The grid pack's editors. They behave as the plain controls they stand in for, but answer
// their own class names and, as in the original pack, are not descendants of the VCL edit,
// check box or radio group classes: helpers that test kinds must use InheritsFrom/ClassName.
#include <initializer_list>
#include <string_view>

#include "platform/vcl/DBCtrls.h"

namespace vcl {

// True for the names given and the pack's common ancestors.
bool CxInherits(std::string_view name, std::initializer_list<std::string_view> own);

#define VCL_CX_CLASS(Name, ...)                          \
 public:                                                 \
  std::string ClassName() const override {               \
    return #Name;                                        \
  }                                                      \
  bool InheritsFrom(std::string_view n) const override { \
    return CxInherits(n, {#Name, __VA_ARGS__});          \
  }                                                      \
                                                         \
 private:

class TcxTextEdit : public TEdit {
  VCL_CX_CLASS(TcxTextEdit, "TcxCustomTextEdit")
 public:
  using TEdit::TEdit;
};
class TcxDBTextEdit : public TDBEdit {
  VCL_CX_CLASS(TcxDBTextEdit, "TcxTextEdit", "TcxCustomTextEdit")
 public:
  using TDBEdit::TDBEdit;
};
class TcxMemo : public TMemo {
  VCL_CX_CLASS(TcxMemo, "TcxCustomMemo")
 public:
  using TMemo::TMemo;
};
class TcxDBMemo : public TDBMemo {
  VCL_CX_CLASS(TcxDBMemo, "TcxMemo", "TcxCustomMemo")
 public:
  using TDBMemo::TDBMemo;
};
class TcxDateEdit : public TDateTimePicker {
  VCL_CX_CLASS(TcxDateEdit, "TcxCustomDateEdit")
 public:
  explicit TcxDateEdit(TComponent* AOwner);
  // An empty editor shows a blank box; its date is then 0.
  void Clear();
  bool Empty() const { return DateTime().Value == 0; }
  // Properties.ReadOnly: the date is shown but cannot be changed.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);

 private:
  bool readOnly_ = false;
};
class TcxDBDateEdit : public TDBDateEdit {
  VCL_CX_CLASS(TcxDBDateEdit, "TcxDateEdit", "TcxCustomDateEdit")
 public:
  using TDBDateEdit::TDBDateEdit;
};
class TcxSpinEdit : public TSpinEdit {
  VCL_CX_CLASS(TcxSpinEdit, "TcxCustomSpinEdit")
 public:
  using TSpinEdit::TSpinEdit;
};
class TcxDBSpinEdit : public TDBEdit {
  VCL_CX_CLASS(TcxDBSpinEdit, "TcxSpinEdit", "TcxCustomSpinEdit")
 public:
  using TDBEdit::TDBEdit;
};
class TcxCurrencyEdit : public TEdit {
  VCL_CX_CLASS(TcxCurrencyEdit, "TcxCustomCurrencyEdit")
 public:
  using TEdit::TEdit;
};
class TcxDBCurrencyEdit : public TDBEdit {
  VCL_CX_CLASS(TcxDBCurrencyEdit, "TcxCurrencyEdit", "TcxCustomCurrencyEdit")
 public:
  using TDBEdit::TDBEdit;
};
class TcxDBCalcEdit : public TDBEdit {
  VCL_CX_CLASS(TcxDBCalcEdit, "TcxCalcEdit", "TcxCustomCalcEdit")
 public:
  using TDBEdit::TDBEdit;
};
class TcxCheckBox : public TCheckBox {
  VCL_CX_CLASS(TcxCheckBox, "TcxCustomCheckBox")
 public:
  using TCheckBox::TCheckBox;
};
class TcxDBCheckBox : public TDBCheckBox {
  VCL_CX_CLASS(TcxDBCheckBox, "TcxCheckBox", "TcxCustomCheckBox")
 public:
  using TDBCheckBox::TDBCheckBox;
};
class TcxRadioGroup : public TRadioGroup {
  VCL_CX_CLASS(TcxRadioGroup, "TcxCustomRadioGroup")
 public:
  using TRadioGroup::TRadioGroup;
};
class TcxDBRadioGroup : public TDBRadioGroup {
  VCL_CX_CLASS(TcxDBRadioGroup, "TcxRadioGroup", "TcxCustomRadioGroup")
 public:
  using TDBRadioGroup::TDBRadioGroup;
};
class TcxComboBox : public TComboBox {
  VCL_CX_CLASS(TcxComboBox, "TcxCustomComboBox")
 public:
  using TComboBox::TComboBox;
};
class TcxDBLookupComboBox : public TDBLookupComboBox {
  VCL_CX_CLASS(TcxDBLookupComboBox, "TcxLookupComboBox", "TcxCustomLookupComboBox")
 public:
  using TDBLookupComboBox::TDBLookupComboBox;
};

// A data-aware combo box whose text is the field's value.
class TDBComboBox : public TCustomComboBox, public TDBFieldBinding {
  VCL_CLASS(TDBComboBox, TCustomComboBox)
 public:
  explicit TDBComboBox(TComponent* AOwner);
  void DataChange() override;
  // The user picks an item: its text goes into the field.
  void UserPickItem(int index);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }

 protected:
  void Select() override;

 private:
  bool readOnly_ = false;
};

}  // namespace vcl
