#include "platform/vcl/DBCtrls.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "platform/vcl/DateBox.h"
#include "platform/vcl/QtPeer.h"

namespace vcl {

using detail::Dispatch;
using detail::Q;
using detail::WidgetOf;

class TFieldDataLink : public data::TDataLink {
 public:
  explicit TFieldDataLink(TDBFieldBinding* owner) : owner_(owner) {}
  void ActiveChanged() override { owner_->DataChange(); }
  void DataSetChanged() override { owner_->DataChange(); }
  void DataSetScrolled(int) override { owner_->DataChange(); }
  void RecordChanged(data::TField* field) override {
    if (!field || field == owner_->Field()) owner_->DataChange();
  }
  void EditingChanged() override { owner_->EditingChange(); }
  void UpdateData() override { owner_->UpdateData(); }

 private:
  TDBFieldBinding* owner_;
};

namespace {

// Follows a list source for lookup combos.
class ListLink : public data::TDataLink {
 public:
  explicit ListLink(std::function<void()> changed) : changed_(std::move(changed)) {}
  void ActiveChanged() override { changed_(); }
  void DataSetChanged() override { changed_(); }

 private:
  std::function<void()> changed_;
};

bool SameKey(const rtl::Variant& a, const rtl::Variant& b) {
  if (a == b) return true;
  if (a.IsNull() || b.IsNull()) return false;
  return a.AsString() == b.AsString();
}

}  // namespace

// ---- binding

TDBFieldBinding::TDBFieldBinding() : link_(std::make_unique<TFieldDataLink>(this)) {}
TDBFieldBinding::~TDBFieldBinding() = default;

data::TDataSource* TDBFieldBinding::DataSource() const {
  return link_->DataSource();
}

void TDBFieldBinding::SetDataSource(data::TDataSource* source) {
  link_->SetDataSource(source);
  DataChange();
}

void TDBFieldBinding::SetDataField(const std::string& name) {
  dataField_ = name;
  DataChange();
}

data::TField* TDBFieldBinding::Field() const {
  data::TDataSet* ds = link_->DataSet();
  if (!ds || !ds->Active() || dataField_.empty()) return nullptr;
  return ds->FindField(dataField_);
}

bool TDBFieldBinding::CanEditField() const {
  data::TField* f = Field();
  return f && !f->ReadOnly() && f->DataSet()->CanModify();
}

bool TDBFieldBinding::BeginUserEdit() {
  if (!CanEditField()) return false;
  if (link_->Editing()) return true;
  data::TDataSource* src = DataSource();
  if (!src->AutoEdit) return false;
  src->Edit();
  return link_->Editing();
}

// ---- edit

TDBEdit::TDBEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {}

void TDBEdit::DataChange() {
  data::TField* f = Field();
  updating_ = true;
  if (f && EditMask().empty() && !f->EditMask().empty()) SetEditMask(f->EditMask());
  SetText(f ? (Focused() ? f->Text() : f->DisplayText()) : "");
  updating_ = false;
  modified_ = false;
}

void TDBEdit::Changed() {
  if (!updating_) {
    // Going into edit state shows the record again; what was typed must stay.
    QString typed = WidgetOf<QLineEdit>(this)->text();
    const int caret = WidgetOf<QLineEdit>(this)->cursorPosition();
    if (!BeginUserEdit()) {
      DataChange();  // not editable: the field's value comes back
      return;
    }
    if (auto* le = WidgetOf<QLineEdit>(this); le->text() != typed) {
      QSignalBlocker b(le);
      le->setText(typed);
      le->setCursorPosition(caret);
    }
    modified_ = true;
  }
  TCustomMaskEdit::Changed();
}

void TDBEdit::UpdateData() {
  if (!modified_) return;
  data::TField* f = Field();
  if (!f) return;
  std::string text = Text();
  modified_ = false;
  f->SetText(text);
}

void TDBEdit::UpdateRecord() {
  if (modified_ && link_->Editing()) UpdateData();
}

void TDBEdit::DoEnter() {
  if (data::TField* f = Field(); f && !modified_) {
    updating_ = true;
    SetText(f->Text());
    updating_ = false;
  }
  TCustomMaskEdit::DoEnter();
}

void TDBEdit::DoExit() {
  UpdateRecord();  // an invalid value keeps the focus here
  if (!modified_) {
    if (data::TField* f = Field()) {
      updating_ = true;
      SetText(f->DisplayText());
      updating_ = false;
    }
  }
  TCustomMaskEdit::DoExit();
}

// ---- memo

TDBMemo::TDBMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}

void TDBMemo::DataChange() {
  data::TField* f = Field();
  updating_ = true;
  SetText(f ? f->AsString() : "");
  updating_ = false;
  modified_ = false;
}

void TDBMemo::Changed() {
  if (!updating_) {
    QString typed = WidgetOf<QPlainTextEdit>(this)->toPlainText();
    // The caret stays where the clerk is typing.
    const int caret = WidgetOf<QPlainTextEdit>(this)->textCursor().position();
    if (!BeginUserEdit()) {
      DataChange();
      return;
    }
    if (auto* e = WidgetOf<QPlainTextEdit>(this); e->toPlainText() != typed) {
      QSignalBlocker b(e);
      e->setPlainText(typed);
      QTextCursor c = e->textCursor();
      c.setPosition(std::min(caret, static_cast<int>(typed.size())));
      e->setTextCursor(c);
    }
    modified_ = true;
  }
  TCustomMemo::Changed();
}

void TDBMemo::UpdateData() {
  if (!modified_) return;
  if (data::TField* f = Field()) {
    modified_ = false;
    f->SetAsString(Text());
  }
}

void TDBMemo::UpdateRecord() {
  if (modified_ && link_->Editing()) UpdateData();
}

void TDBMemo::DoExit() {
  UpdateRecord();
  TCustomMemo::DoExit();
}

// ---- check box

TDBCheckBox::TDBCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}

void TDBCheckBox::DataChange() {
  data::TField* f = Field();
  TCheckBoxState s = cbUnchecked;
  if (f) {
    if (f->IsNull())
      s = cbGrayed;
    else if (SameText(f->AsString(), ValueChecked))
      s = cbChecked;
    else if (SameText(f->AsString(), ValueUnchecked))
      s = cbUnchecked;
    else
      s = cbGrayed;
  }
  updating_ = true;
  TCustomCheckBox::SetState(s);
  updating_ = false;
}

void TDBCheckBox::SetState(TCheckBoxState s) {
  if (updating_ || !DataSource()) {
    TCustomCheckBox::SetState(s);
    return;
  }
  if (s == state_) return;
  if (readOnly_ || !BeginUserEdit()) {
    DataChange();
    return;
  }
  TCustomCheckBox::SetState(s);
  if (data::TField* f = Field()) {
    updating_ = true;
    if (s == cbGrayed)
      f->Clear();
    else
      f->SetAsString(s == cbChecked ? ValueChecked : ValueUnchecked);
    updating_ = false;
  }
}

// ---- radio group

TDBRadioGroup::TDBRadioGroup(TComponent* AOwner) : TCustomRadioGroup(AOwner) {}

std::string TDBRadioGroup::Value() const {
  int i = ItemIndex();
  if (i < 0) return "";
  return i < Values.Count() ? Values[i] : Items()->Get(i);
}

void TDBRadioGroup::DataChange() {
  data::TField* f = Field();
  int index = -1;
  if (f && !f->IsNull()) {
    std::string v = f->AsString();
    for (int i = 0; i < Items()->Count(); ++i) {
      std::string candidate = i < Values.Count() ? Values[i] : Items()->Get(i);
      if (SameText(candidate, v)) index = i;
    }
  }
  updating_ = true;
  SetItemIndex(index);
  updating_ = false;
}

void TDBRadioGroup::Click() {
  if (updating_) return;  // following the record is not a click
  TCustomRadioGroup::Click();
}

void TDBRadioGroup::SelectClicked(int index) {
  if (!Enabled() || readOnly_ || !ItemEnabled(index) || (DataSource() && !BeginUserEdit())) {
    DataChange();
    return;
  }
  TCustomRadioGroup::SelectClicked(index);
  if (data::TField* f = Field()) {
    updating_ = true;
    f->SetAsString(Value());
    updating_ = false;
  }
}

// ---- text

TDBText::TDBText(TComponent* AOwner) : TLabel(AOwner) {}

void TDBText::DataChange() {
  data::TField* f = Field();
  SetCaption(f ? f->DisplayText() : "");
}

// ---- lookup combo

TDBLookupComboBox::TDBLookupComboBox(TComponent* AOwner) : TWinControl(AOwner) {
  auto* c = new QComboBox();
  AttachPeer(new detail::Peer(this, c));
  SetTabStop(true);
  QObject::connect(c, &QComboBox::activated, c,
                   [this](int index) { Dispatch(this, [this, index] { Pick(index); }); });
}

TDBLookupComboBox::~TDBLookupComboBox() = default;

void TDBLookupComboBox::SetListSource(data::TDataSource* source) {
  listLink_.reset();
  if (source) {
    listLink_ = std::make_unique<ListLink>([this] { RefreshList(); });
    listLink_->SetDataSource(source);
  }
  RefreshList();
}

void TDBLookupComboBox::RefreshList() {
  auto* c = WidgetOf<QComboBox>(this);
  QSignalBlocker b(c);
  c->clear();
  keys_.clear();
  data::TDataSource* listSource = ListSource();
  data::TDataSet* ds = listSource ? listSource->DataSet() : nullptr;
  if (ds && ds->Active() && !KeyField.empty()) {
    data::TField* key = ds->FindField(KeyField);
    data::TField* text = ds->FindField(ListField.empty() ? KeyField : ListField);
    if (key && text) {
      for (int i = 0; i < ds->RecordCount(); ++i) {
        ds->PeekRow(i);
        keys_.push_back(key->Value());
        c->addItem(Q(text->DisplayText()));
      }
      ds->EndPeek();
    }
  }
  ShowKey();
}

int TDBLookupComboBox::ItemCount() const {
  return static_cast<int>(keys_.size());
}

std::string TDBLookupComboBox::ItemText(int index) const {
  return detail::S(WidgetOf<QComboBox>(this)->itemText(index));
}

void TDBLookupComboBox::ShowKey() {
  auto* c = WidgetOf<QComboBox>(this);
  QSignalBlocker b(c);
  int index = -1;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (SameKey(keys_[i], key_)) {
      index = static_cast<int>(i);
      break;
    }
  c->setCurrentIndex(index);
}

rtl::Variant TDBLookupComboBox::KeyValue() const {
  if (data::TField* f = Field()) return f->Value();
  return key_;
}

void TDBLookupComboBox::SetKeyValue(const rtl::Variant& key) {
  key_ = key;
  LocateKey();
  ShowKey();
}

void TDBLookupComboBox::LocateKey() {
  // The list's row follows the key chosen, as windows that read the list's dataset expect.
  data::TDataSource* listSource = ListSource();
  data::TDataSet* ds = listSource ? listSource->DataSet() : nullptr;
  if (!ds || !ds->Active() || KeyField.empty() || key_.IsNull()) return;
  data::TField* key = ds->FindField(KeyField);
  // Already there: a window that sets the key when its list scrolls is not scrolled again.
  if (!key || (!ds->IsEmpty() && SameKey(key->Value(), key_))) return;
  ds->Locate(KeyField, key_);
}

void TDBLookupComboBox::UserPick(int index) {
  detail::HandsOn(this);
  Pick(index);
}

void TDBLookupComboBox::Pick(int index) {
  if (readOnly_ || index < 0 || index >= ItemCount() || (DataSource() && !BeginUserEdit())) {
    ShowKey();
    return;
  }
  key_ = keys_[static_cast<size_t>(index)];
  LocateKey();
  if (data::TField* f = Field()) {
    updating_ = true;
    f->SetValue(key_);
    updating_ = false;
  }
  ShowKey();
  Click();
  if (OnCloseUp) OnCloseUp(this);
}

void TDBLookupComboBox::SetReadOnly(bool v) {
  readOnly_ = v;
}

void TDBLookupComboBox::DataChange() {
  if (updating_) return;
  if (data::TField* f = Field())
    key_ = f->Value();
  else if (DataSource())
    key_ = rtl::Variant();
  ShowKey();
}

std::string TDBLookupComboBox::GetText() const {
  return detail::S(WidgetOf<QComboBox>(this)->currentText());
}

// ---- date edit

TDBDateEdit::TDBDateEdit(TComponent* AOwner) : TDateTimePicker(AOwner) {
  SetAllowEmpty(true);
}

void TDBDateEdit::DataChange() {
  if (updating_) return;
  data::TField* f = Field();
  SetDateTime(!f || f->IsNull() ? rtl::TDateTime(0.0) : f->AsDateTime());
  modified_ = false;
}

bool TDBDateEdit::BeginTyping() {
  if (modified_) return true;
  auto* box = WidgetOf<detail::DateBox>(this);
  const QString typed = box->text();
  const int cursor = box->cursorPosition();
  const std::optional<QDateTime> value = box->Value();
  if (readOnly_ || !BeginUserEdit()) {
    DataChange();
    return false;
  }
  // Going into edit state shows the record again; what was typed must stay.
  if (box->text() != typed || box->Value() != value) {
    box->SetValue(value);
    box->SetShownText(typed, cursor);
  }
  modified_ = true;
  return true;
}

void TDBDateEdit::UserEdited() {
  BeginTyping();
}

void TDBDateEdit::UserChanged() {
  if (!BeginTyping()) return;
  TDateTimePicker::UserChanged();
}

void TDBDateEdit::UpdateData() {
  if (!modified_) return;
  data::TField* f = Field();
  if (!f) return;
  TakeTypedValue();
  modified_ = false;
  updating_ = true;
  try {
    if (IsEmpty())
      f->Clear();
    else
      f->SetAsDateTime(DateTime());
  } catch (...) {
    updating_ = false;
    modified_ = true;
    throw;
  }
  updating_ = false;
}

void TDBDateEdit::DoExit() {
  TakeTypedValue();
  if (modified_ && link_->Editing()) UpdateData();  // an invalid value keeps the focus here
  if (!modified_) DataChange();
  TWinControl::DoExit();
}

void TDBDateEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  WidgetOf<detail::DateBox>(this)->setReadOnly(v);
}

}  // namespace vcl
