#pragma once
// Data-aware controls: each shows one field of the current record of its data source and
// writes what the user types back into that field.
#include <memory>
#include <string>

#include "platform/data/DB.h"
#include "platform/vcl/ComCtrls.h"

namespace vcl {

class TFieldDataLink;

// What every single-field control shares: DataSource, DataField, the link and the rules for
// when the control may edit.
class TDBFieldBinding {
 public:
  data::TDataSource* DataSource() const;
  void SetDataSource(data::TDataSource* source);
  const std::string& DataField() const { return dataField_; }
  void SetDataField(const std::string& name);
  // The bound field (nullptr when unbound or the dataset is closed).
  data::TField* Field() const;
  // The dataset can change and the field is not read-only.
  bool CanEditField() const;
  // Puts the dataset in edit state as the user starts to change the value; false when it
  // cannot be edited.
  bool BeginUserEdit();

  virtual void DataChange() = 0;
  virtual void UpdateData() {}
  virtual void EditingChange() {}

 protected:
  TDBFieldBinding();
  virtual ~TDBFieldBinding();
  std::unique_ptr<TFieldDataLink> link_;
  std::string dataField_;
  bool modified_ = false;
  bool updating_ = false;
};

class TDBEdit : public TCustomMaskEdit, public TDBFieldBinding {
  VCL_CLASS(TDBEdit, TCustomMaskEdit)
 public:
  explicit TDBEdit(TComponent* AOwner);
  void DataChange() override;
  void UpdateData() override;
  void DoEnter() override;
  void DoExit() override;
  // Writes a pending change into the field (what leaving the control does).
  void UpdateRecord();

 protected:
  void Changed() override;
};

class TDBMemo : public TCustomMemo, public TDBFieldBinding {
  VCL_CLASS(TDBMemo, TCustomMemo)
 public:
  explicit TDBMemo(TComponent* AOwner);
  void DataChange() override;
  void UpdateData() override;
  void DoExit() override;
  void UpdateRecord();

 protected:
  void Changed() override;
};

// Checked when the field's text equals ValueChecked ("1"/"0", "S"/"N" ...).
class TDBCheckBox : public TCustomCheckBox, public TDBFieldBinding {
  VCL_CLASS(TDBCheckBox, TCustomCheckBox)
 public:
  explicit TDBCheckBox(TComponent* AOwner);
  std::string ValueChecked = "True";
  std::string ValueUnchecked = "False";
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  void DataChange() override;
  void SetState(TCheckBoxState s) override;

 private:
  bool readOnly_ = false;
};

// Item i stands for Values[i] (or the item's text when Values is empty).
class TDBRadioGroup : public TCustomRadioGroup, public TDBFieldBinding {
  VCL_CLASS(TDBRadioGroup, TCustomRadioGroup)
 public:
  explicit TDBRadioGroup(TComponent* AOwner);
  rtl::TStringList Values;
  void DataChange() override;
  // A click on an item: the field takes its value (refused when it cannot be edited).
  void SelectClicked(int index) override;
  std::string Value() const;
  void Click() override;
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }

 private:
  bool readOnly_ = false;
};

class TDBText : public TLabel, public TDBFieldBinding {
  VCL_CLASS(TDBText, TLabel)
 public:
  explicit TDBText(TComponent* AOwner);
  void DataChange() override;
};

// The field holds a key; the list shows ListField of the rows of ListSource and the chosen
// row's KeyField goes into the field.
class TDBLookupComboBox : public TWinControl, public TDBFieldBinding {
  VCL_CLASS(TDBLookupComboBox, TWinControl)
 public:
  explicit TDBLookupComboBox(TComponent* AOwner);
  ~TDBLookupComboBox() override;
  // Through the link, which forgets a data source that is destroyed.
  data::TDataSource* ListSource() const { return listLink_ ? listLink_->DataSource() : nullptr; }
  void SetListSource(data::TDataSource* source);
  std::string KeyField;
  std::string ListField;
  // The key shown (the field's value when bound).
  rtl::Variant KeyValue() const;
  void SetKeyValue(const rtl::Variant& key);
  // Reloads the list from ListSource.
  void RefreshList();
  int ItemCount() const;
  std::string ItemText(int index) const;
  // The user picks row `index` of the list: the combo takes the focus, the key goes into the
  // field; OnClick runs.
  void UserPick(int index);
  // What picking a row of the dropped list does.
  void Pick(int index);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  void DataChange() override;
  TNotifyEvent OnCloseUp;

 protected:
  std::string GetText() const override;
  TColor DefaultColor() const override { return clWindow; }

 private:
  void ShowKey();
  void LocateKey();
  std::unique_ptr<data::TDataLink> listLink_;
  std::vector<rtl::Variant> keys_;
  rtl::Variant key_;
  bool readOnly_ = false;
};

// RxLib's data-aware date edit: what the clerk types or picks goes into the field when the box
// is left or the record is posted; an empty box is a null field.
class TDBDateEdit : public TDateTimePicker, public TDBFieldBinding {
  VCL_CLASS(TDBDateEdit, TDateTimePicker)
 public:
  explicit TDBDateEdit(TComponent* AOwner);
  void DataChange() override;
  void UpdateData() override;
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);

 protected:
  void DoExit() override;
  void UserChanged() override;
  void UserEdited() override;

 private:
  // The record in edit state for the clerk's change, what was typed kept; false when the
  // field cannot be changed (its value is shown again).
  bool BeginTyping();
  bool readOnly_ = false;
};

}  // namespace vcl
