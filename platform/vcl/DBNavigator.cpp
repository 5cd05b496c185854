#include "platform/vcl/DBNavigator.h"

#include "platform/vcl/Dialogs.h"

namespace vcl {

class TDBNavigator::Link : public data::TDataLink {
 public:
  explicit Link(TDBNavigator* n) : n_(n) {}
  void ActiveChanged() override { n_->UpdateButtons(); }
  void DataSetChanged() override { n_->UpdateButtons(); }
  void DataSetScrolled(int) override { n_->UpdateButtons(); }
  void EditingChanged() override { n_->UpdateButtons(); }

 private:
  TDBNavigator* n_;
};

namespace {

struct ButtonLook {
  const char* name;
  TStockGlyph glyph;
  const char* hint;
};

constexpr ButtonLook kLooks[NavigateBtnCount] = {
    {"First", TStockGlyph::First, "Primeiro registro"},
    {"Prior", TStockGlyph::Prior, "Registro anterior"},
    {"Next", TStockGlyph::Next, "Próximo registro"},
    {"Last", TStockGlyph::Last, "Último registro"},
    {"Insert", TStockGlyph::Insert, "Inserir registro"},
    {"Delete", TStockGlyph::Remove, "Excluir registro"},
    {"Edit", TStockGlyph::EditRecord, "Editar registro"},
    {"Post", TStockGlyph::Post, "Gravar alteração"},
    {"Cancel", TStockGlyph::CancelEdit, "Cancelar alteração"},
    {"Refresh", TStockGlyph::Refresh, "Atualizar dados"},
};

}  // namespace

TDBNavigator::TDBNavigator(TComponent* AOwner)
    : TCustomPanel(AOwner), link_(std::make_unique<Link>(this)) {
  SetBevelOuter(bvNone);
  for (int b = 0; b < NavigateBtnCount; ++b) {
    auto* button = new TSpeedButton(this);
    button->SetParent(this);
    button->SetGlyph(kLooks[b].glyph);
    button->SetShowHint(true);
    button->SetHint(kLooks[b].hint);
    button->OnClick = [this, b](TObject*) { BtnClick(static_cast<TNavigateBtn>(b)); };
    buttons_[static_cast<size_t>(b)] = button;
  }
  SetBounds(0, 0, 240, 25);
  UpdateButtons();
}

TDBNavigator::~TDBNavigator() = default;

data::TDataSource* TDBNavigator::DataSource() const {
  return link_->DataSource();
}

void TDBNavigator::SetDataSource(data::TDataSource* source) {
  link_->SetDataSource(source);
  UpdateButtons();
}

void TDBNavigator::SetVisibleButtons(TNavButtonSet buttons) {
  visible_ = buttons & nbAll;
  Layout();
}

void TDBNavigator::SetBounds(int left, int top, int width, int height) {
  TCustomPanel::SetBounds(left, top, width, height);
  Layout();
}

void TDBNavigator::Layout() {
  int count = 0;
  for (int b = 0; b < NavigateBtnCount; ++b) count += (visible_ >> b) & 1u;
  int x = 0;
  int i = 0;
  for (int b = 0; b < NavigateBtnCount; ++b) {
    TSpeedButton* button = buttons_[static_cast<size_t>(b)];
    if (!button) continue;
    bool shown = (visible_ >> b) & 1u;
    button->SetVisible(shown);
    if (!shown) continue;
    // The width is shared out; the first buttons take the pixels left over.
    int w = Width() / count + (i < Width() % count ? 1 : 0);
    button->SetBounds(x, 0, w, Height());
    x += w;
    ++i;
  }
}

void TDBNavigator::UpdateButtons() {
  data::TDataSet* ds = link_ ? link_->DataSet() : nullptr;
  bool active = ds && ds->Active();
  bool editing = active && (ds->State() == data::dsEdit || ds->State() == data::dsInsert);
  bool canModify = active && ds->CanModify();
  bool empty = !active || ds->IsEmpty();
  bool up = active && !ds->Bof() && !empty;
  bool down = active && !ds->Eof() && !empty;
  bool enabled[NavigateBtnCount] = {
      up,
      up,
      down,
      down,
      canModify,
      canModify && !empty && !editing,
      canModify && !empty && !editing,
      canModify && editing,
      canModify && editing,
      active && !editing,
  };
  for (int b = 0; b < NavigateBtnCount; ++b)
    if (buttons_[static_cast<size_t>(b)]) buttons_[static_cast<size_t>(b)]->SetEnabled(enabled[b]);
}

void TDBNavigator::BtnClick(TNavigateBtn button) {
  data::TDataSet* ds = link_->DataSet();
  if (!ds || !ds->Active() || !Buttons(button)->Enabled()) return;
  if (BeforeAction) BeforeAction(this, button);
  switch (button) {
    case nbFirst:
      ds->First();
      break;
    case nbPrior:
      ds->Prior();
      break;
    case nbNext:
      ds->Next();
      break;
    case nbLast:
      ds->Last();
      break;
    case nbInsert:
      ds->Insert();
      break;
    case nbDelete:
      if (ConfirmDelete &&
          MessageDlg("Excluir registro?", mtConfirmation, mbOKCancel, 0, mbCancel) != mrOk)
        return;
      ds->Delete();
      break;
    case nbEdit:
      ds->Edit();
      break;
    case nbPost:
      ds->Post();
      break;
    case nbCancel:
      ds->Cancel();
      break;
    case nbRefresh:
      ds->Refresh();
      break;
  }
  if (OnClick) OnClick(this, button);
}

}  // namespace vcl
