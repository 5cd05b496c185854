#include "platform/vcl/cxEditors.h"

#include "platform/vcl/DateBox.h"

#include "platform/vcl/QtPeer.h"

namespace vcl {

bool CxInherits(std::string_view name, std::initializer_list<std::string_view> own) {
  for (std::string_view n : own)
    if (n == name) return true;
  for (std::string_view n : {"TcxCustomEdit", "TcxControl", "TCustomControl", "TWinControl",
                             "TControl", "TComponent", "TObject"})
    if (n == name) return true;
  return false;
}

TcxDateEdit::TcxDateEdit(TComponent* AOwner) : TDateTimePicker(AOwner) {
  SetAllowEmpty(true);
}

void TcxDateEdit::Clear() {
  SetDateTime(rtl::TDateTime(0.0));
}

void TcxDateEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  detail::WidgetOf<detail::DateBox>(this)->setReadOnly(v);
}

TDBComboBox::TDBComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}

void TDBComboBox::Select() {
  int chosen = ItemIndex();
  UserPickItem(chosen);
  if (ItemIndex() == chosen) TCustomComboBox::Select();
}

void TDBComboBox::DataChange() {
  data::TField* f = Field();
  updating_ = true;
  SetText(f ? f->Text() : "");
  updating_ = false;
}

void TDBComboBox::UserPickItem(int index) {
  if (readOnly_ || index < 0 || index >= Items()->Count() || !BeginUserEdit()) {
    DataChange();
    return;
  }
  if (data::TField* f = Field()) {
    updating_ = true;
    f->SetText(Items()->Get(index));
    updating_ = false;
  }
}

}  // namespace vcl
