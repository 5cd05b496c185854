#pragma once
// Main and pop-up menus with shortcuts.
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Classes.h"

namespace vcl {

namespace detail {
struct MenuItemImpl;
struct MenuImpl;
}  // namespace detail

// Delphi's shortcut value: virtual key plus scShift/scCtrl/scAlt.
using TShortCut = Word;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;
TShortCut ShortCut(Word key, TShiftState shift);
// "Ctrl+S", "Alt+Enter", "Ins", "F3", "Ctrl+Del", "Esc"; scNone when not understood.
TShortCut TextToShortCut(const std::string& text);
std::string ShortCutToText(TShortCut shortcut);

class TMenu;

class TMenuItem : public TComponent {
  VCL_CLASS(TMenuItem, TComponent)
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);  // "-" makes a separator
  TShortCut ShortCut() const { return shortcut_; }
  void SetShortCut(TShortCut shortcut);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  std::string Hint;

  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
  TMenuItem* Parent() const { return parent_; }
  bool IsLine() const { return caption_ == "-"; }

  // Runs OnClick (what choosing the item or pressing its shortcut ends in).
  virtual void Click();
  TNotifyEvent OnClick;

  // The enabled, visible item (this or below) whose shortcut matches.
  TMenuItem* FindShortCut(TShortCut shortcut);
  detail::MenuItemImpl* Impl() const { return impl_.get(); }

 private:
  void Rebuild();
  std::unique_ptr<detail::MenuItemImpl> impl_;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;
  std::string caption_;
  TShortCut shortcut_ = 0;
  bool enabled_ = true, visible_ = true, checked_ = false;
  friend class TMenu;
};

class TMenu : public TComponent {
  VCL_CLASS(TMenu, TComponent)
 public:
  ~TMenu() override;
  TMenuItem* Items() const { return items_; }
  // Runs the item bound to the shortcut; false when none matches.
  bool IsShortCut(TShortCut shortcut);
  detail::MenuImpl* Impl() const { return impl_.get(); }

 protected:
  explicit TMenu(TComponent* AOwner, bool bar);

 private:
  TMenuItem* items_;
  std::unique_ptr<detail::MenuImpl> impl_;
};

class TMainMenu : public TMenu {
  VCL_CLASS(TMainMenu, TMenu)
 public:
  explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner, true) {}
};

class TPopupMenu : public TMenu {
  VCL_CLASS(TPopupMenu, TMenu)
 public:
  explicit TPopupMenu(TComponent* AOwner) : TMenu(AOwner, false) {}
  // Shows the menu at screen coordinates (returns at once; the choice arrives as OnClick).
  void Popup(int x, int y);
  // The same where the mouse pointer is.
  void PopupAtCursor();
  TNotifyEvent OnPopup;
  bool AutoPopup = true;
};

// Builds a menu item in one call: owner, parent item, name, caption, shortcut, handler.
TMenuItem* NewItem(TComponent* owner, TMenuItem* parent, const std::string& name,
                   const std::string& caption, TShortCut shortcut = 0, TNotifyEvent onClick = {});

}  // namespace vcl
