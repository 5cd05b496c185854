#pragma once
// Visual controls: position, visibility, enabled state, colour, text, parent/child tree,
// tab order and focus. The Qt widget behind each control stays inside the platform layer.
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Graphics.h"

namespace vcl {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// Of a control: bsNone or bsSingle.
using TBorderStyle = TFormBorderStyle;

namespace detail {
class Peer;
}
class TWinControl;
class TForm;
class TPopupMenu;

class EInvalidOperation : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TControl : public TComponent {
  VCL_CLASS(TControl, TComponent)
 public:
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form the control sits on (itself for a form); nullptr when not on any.
  TForm* ParentForm() const;

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible itself and every parent up to its form.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  // Stacking among the siblings: a control brought to the front covers those it overlaps.
  void BringToFront();
  void SendToBack();
  // Whether this control lies above `other`, a sibling on the same parent.
  bool InFrontOf(const TControl* other) const;
  // Paints the control (and what lies inside it) now, while the program is still busy; the rest
  // of the window waits for its turn. Nothing when the control is not showing.
  void Repaint();

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& s) { SetTextValue(s); }
  std::string Text() const { return GetText(); }
  void SetText(const std::string& s) { SetTextValue(s); }

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v) { showHint_ = v; }
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  // Runs OnClick (what a click of the user ends in); exceptions reach the caller.
  virtual void Click();
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  detail::Peer* Peer() const { return peer_; }

 protected:
  explicit TControl(TComponent* AOwner);
  void AttachPeer(detail::Peer* peer);
  virtual std::string GetText() const { return text_; }
  virtual void SetTextValue(const std::string& s);
  void Notification(TComponent* component) override;
  virtual TColor DefaultColor() const { return clBtnFace; }
  void ApplyColor();
  // Visible without touching the widget (pages whose widget a container shows and hides).
  void SetVisibleFlag(bool v) { visible_ = v; }

  std::string text_;

 private:
  friend class TWinControl;
  detail::Peer* peer_ = nullptr;
  TWinControl* parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  bool showHint_ = false;
  bool colorSet_ = false;
  TAlign align_ = alNone;
  std::string hint_;
  TColor color_ = clBtnFace;
  TFont font_;
  TPopupMenu* popupMenu_ = nullptr;
};

class TWinControl : public TControl {
  VCL_CLASS(TWinControl, TControl)
 public:
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }
  const std::vector<TControl*>& ControlList() const { return controls_; }

  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }
  // Showing, enabled itself and up the parent chain, and on a visible form.
  bool CanFocus() const;
  bool Focused() const;
  // Makes the control the active control of its form (runs OnExit of the previous one and
  // OnEnter of this one); raises EInvalidOperation when it cannot take the focus.
  virtual void SetFocus();
  // Controls of this container that take part in tab order, in tab order, depth first.
  std::vector<TWinControl*> TabOrderList() const;
  // Lays out aligned children (alTop, alClient ...) in the client area.
  void AlignControls();
  int ClientWidth() const;
  int ClientHeight() const;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  // The client area changed size (after the aligned children were laid out again).
  TNotifyEvent OnResize;

 protected:
  // Narrows the area aligned children share (a group box keeps its caption free).
  virtual void AdjustClientRect(int& left, int& top, int& right, int& bottom) const;

 public:
  // Focus and key plumbing used by the form and the widget bridge.
  virtual void DoEnter();
  virtual void DoExit();
  virtual void DoKeyDown(Word& key, TShiftState shift);
  virtual void DoKeyPress(char16_t& key);
  // The form was shown with this control active: the focus arrives as if it were entered
  // (an edit selects its text).
  virtual void FocusGivenByShow() {}
  // Whether the control uses Enter/Tab/arrows itself (a memo keeps Enter).
  virtual bool WantsReturn() const { return false; }
  // Whether Esc is the control's own now (an edit with a change to undo) and not the form's.
  virtual bool WantsEscape() const { return false; }
  // A child moved, resized, was shown or hidden (tool bars pack their buttons here).
  virtual void ChildChanged(TControl* child);

 protected:
  explicit TWinControl(TComponent* AOwner);

 private:
  friend class TControl;
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  bool tabStop_ = false;
  int resizedWidth_ = -1, resizedHeight_ = -1;
};

// Controls without a focus of their own (labels, speed buttons, images).
class TGraphicControl : public TControl {
  VCL_CLASS(TGraphicControl, TControl)
 protected:
  using TControl::TControl;
};

// Windowed controls that draw themselves (panels, group boxes).
class TCustomControl : public TWinControl {
  VCL_CLASS(TCustomControl, TWinControl)
 protected:
  using TWinControl::TWinControl;
};

// Helpers that walk a container.
// Every control under the container (children first found, then their children).
std::vector<TControl*> AllControls(const TWinControl* container);

}  // namespace vcl
