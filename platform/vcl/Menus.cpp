#include "platform/vcl/Menus.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cctype>

#include "platform/vcl/QtPeer.h"

namespace vcl {

using detail::Q;

namespace {

struct KeyName {
  Word key;
  const char* name;
};
constexpr KeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},   {VK_TAB, "Tab"},    {VK_ESCAPE, "Esc"}, {VK_RETURN, "Enter"},
    {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},  {VK_END, "End"},
    {VK_HOME, "Home"},   {VK_LEFT, "Left"},  {VK_UP, "Up"},      {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},   {VK_INSERT, "Ins"}, {VK_DELETE, "Del"}, {VK_F1, "F1"},
    {VK_F2, "F2"},       {VK_F3, "F3"},      {VK_F4, "F4"},      {VK_F5, "F5"},
    {VK_F6, "F6"},       {VK_F7, "F7"},      {VK_F8, "F8"},      {VK_F9, "F9"},
    {VK_F10, "F10"},     {VK_F11, "F11"},    {VK_F12, "F12"}};

}  // namespace

TShortCut ShortCut(Word key, TShiftState shift) {
  TShortCut sc = key & 0xFF;
  if (shift & ssShift) sc |= scShift;
  if (shift & ssCtrl) sc |= scCtrl;
  if (shift & ssAlt) sc |= scAlt;
  return sc;
}

TShortCut TextToShortCut(const std::string& text) {
  TShortCut mods = 0;
  std::string rest = text;
  for (bool more = true; more;) {
    more = false;
    for (auto [prefix, flag] : {std::pair{"Ctrl+", scCtrl}, {"Shift+", scShift}, {"Alt+", scAlt}}) {
      std::string p = prefix;
      if (rest.size() > p.size() && SameText(rest.substr(0, p.size()), p)) {
        mods |= flag;
        rest = rest.substr(p.size());
        more = true;
      }
    }
  }
  if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0])))
    return mods | static_cast<Word>(std::toupper(static_cast<unsigned char>(rest[0])));
  for (const KeyName& k : kKeyNames)
    if (SameText(rest, k.name)) return mods | k.key;
  if (SameText(rest, "Insert")) return mods | VK_INSERT;
  if (SameText(rest, "Delete")) return mods | VK_DELETE;
  if (SameText(rest, "Escape")) return mods | VK_ESCAPE;
  return scNone;
}

std::string ShortCutToText(TShortCut sc) {
  if (sc == scNone) return "";
  std::string out;
  if (sc & scShift) out += "Shift+";
  if (sc & scCtrl) out += "Ctrl+";
  if (sc & scAlt) out += "Alt+";
  Word key = sc & 0xFF;
  for (const KeyName& k : kKeyNames)
    if (k.key == key) return out + k.name;
  if (std::isalnum(key)) return out + static_cast<char>(key);
  return out + "#" + std::to_string(key);
}

TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner), impl_(std::make_unique<detail::MenuItemImpl>()) {
  detail::EnsureQtApplication();
  impl_->action = new QAction();
  QObject::connect(impl_->action, &QAction::triggered,
                   [this] { detail::Dispatch(this, [this] { Click(); }); });
}

TMenuItem::~TMenuItem() {
  for (TMenuItem* child : items_) child->parent_ = nullptr;
  items_.clear();
  if (parent_) parent_->Remove(this);
}

void TMenuItem::Rebuild() {
  QWidget* container = nullptr;
  if (!parent_ && menu_) {
    container = menu_->Impl()->bar ? static_cast<QWidget*>(menu_->Impl()->bar)
                                   : static_cast<QWidget*>(menu_->Impl()->popup);
  } else if (!items_.empty()) {
    if (!impl_->submenu) {
      impl_->submenu = new QMenu();
      impl_->action->setMenu(impl_->submenu);
    }
    container = impl_->submenu;
  }
  if (!container) return;
  for (QAction* a : container->actions()) container->removeAction(a);
  for (TMenuItem* child : items_) container->addAction(child->impl_->action);
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  // A separator keeps no text: the desktop's style draws a separator's text beside its line.
  const bool linha = caption == "-";
  impl_->action->setSeparator(linha);
  QString text = linha ? QString() : Q(caption);
  if (shortcut_) text += "\t" + Q(ShortCutToText(shortcut_));
  impl_->action->setText(text);
}

void TMenuItem::SetShortCut(TShortCut shortcut) {
  shortcut_ = shortcut;
  SetCaption(caption_);
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  impl_->action->setEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible) {
  visible_ = visible;
  impl_->action->setVisible(visible);
}

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  impl_->action->setCheckable(checked || impl_->action->isCheckable());
  impl_->action->setChecked(checked);
}

void TMenuItem::Add(TMenuItem* item) {
  Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (item->parent_) item->parent_->Remove(item);
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  Rebuild();
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
  Rebuild();
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortcut) {
  if (!enabled_ || !visible_) return nullptr;
  if (shortcut_ == shortcut && shortcut != scNone) return this;
  for (TMenuItem* child : items_)
    if (TMenuItem* hit = child->FindShortCut(shortcut)) return hit;
  return nullptr;
}

TMenu::TMenu(TComponent* AOwner, bool bar)
    : TComponent(AOwner), impl_(std::make_unique<detail::MenuImpl>()) {
  detail::EnsureQtApplication();
  if (bar)
    impl_->bar = new QMenuBar();
  else
    impl_->popup = new QMenu();
  items_ = new TMenuItem(nullptr);
  items_->menu_ = this;
}

TMenu::~TMenu() {
  items_->Free();
  impl_.reset();
}

bool TMenu::IsShortCut(TShortCut shortcut) {
  TMenuItem* hit = items_->FindShortCut(shortcut);
  if (!hit) return false;
  hit->Click();
  return true;
}

void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) OnPopup(this);
  Impl()->popup->popup(QPoint(x, y));
}

void TPopupMenu::PopupAtCursor() {
  const QPoint at = QCursor::pos();
  Popup(at.x(), at.y());
}

TMenuItem* NewItem(TComponent* owner, TMenuItem* parent, const std::string& name,
                   const std::string& caption, TShortCut shortcut, TNotifyEvent onClick) {
  auto* item = new TMenuItem(owner);
  item->SetName(name);
  item->SetCaption(caption);
  item->SetShortCut(shortcut);
  item->OnClick = std::move(onClick);
  if (parent) parent->Add(item);
  return item;
}

}  // namespace vcl
