#include "platform/vcl/Controls.h"

#include <QBackingStore>
#include <QMenu>
#include <QPainter>
#include <QWindow>
#include <QPalette>

#include <algorithm>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/QtPeer.h"

namespace vcl {

using detail::Q;

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  detail::EnsureQtApplication();
}

TControl::~TControl() {
  // OnExit must not run on a control half destroyed, nor throw out of a destructor.
  if (TForm* form = GetParentForm(this); form && form != this)
    for (TWinControl* c = form->activeControl_; c; c = c->Parent())
      if (c == this) {
        form->activeControl_ = nullptr;
        break;
      }
  if (parent_) SetParent(nullptr);
  delete peer_;
  peer_ = nullptr;
}

void TControl::AttachPeer(detail::Peer* peer) {
  peer_ = peer;
  color_ = DefaultColor();
  peer_->widget->setToolTip(QString());
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) {
    auto& list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    auto& tabs = parent_->tabList_;
    tabs.erase(std::remove(tabs.begin(), tabs.end(), this), tabs.end());
    if (TForm* form = parent_->ParentForm(); form && form->ActiveControl()) {
      for (TWinControl* c = form->ActiveControl(); c; c = c->Parent())
        if (c == this) {
          form->SetActiveControl(nullptr);
          break;
        }
    }
  }
  TWinControl* old = parent_;
  parent_ = parent;
  if (parent_) {
    parent_->controls_.push_back(this);
    if (auto* w = dynamic_cast<TWinControl*>(this)) parent_->tabList_.push_back(w);
  }
  if (peer_ && peer_->widget) {
    QWidget* w = peer_->widget;
    QRect g = w->geometry();
    w->setParent(parent_ && parent_->peer_ ? parent_->peer_->client.data() : nullptr);
    w->setGeometry(g);
    if (parent_) w->setVisible(visible_);
  }
  if (old) old->ChildChanged(this);
  if (parent_) parent_->ChildChanged(this);
}

TForm* TControl::ParentForm() const {
  return GetParentForm(this);
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  if (peer_ && peer_->widget && parent_) peer_->widget->setVisible(visible);
  if (parent_) {
    if (!visible) {
      if (TForm* form = ParentForm(); form && form->ActiveControl()) {
        for (TWinControl* c = form->ActiveControl(); c; c = c->Parent())
          if (c == this) {
            form->SetActiveControl(nullptr);
            break;
          }
      }
    }
    parent_->ChildChanged(this);
  }
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (peer_ && peer_->widget) peer_->widget->setEnabled(enabled);
}

int TControl::Left() const {
  return peer_->widget->x();
}
int TControl::Top() const {
  return peer_->widget->y();
}
int TControl::Width() const {
  return peer_->widget->width();
}
int TControl::Height() const {
  return peer_->widget->height();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  peer_->widget->setGeometry(left, top, std::max(0, width), std::max(0, height));
  // A hidden widget gets no resize event until shown: lay out its children now.
  if (auto* w = dynamic_cast<TWinControl*>(this)) w->AlignControls();
  if (parent_) parent_->ChildChanged(this);
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (parent_) parent_->AlignControls();
}

void TControl::BringToFront() {
  if (peer_ && peer_->widget) peer_->widget->raise();
}

void TControl::Repaint() {
  QWidget* w = peer_ ? peer_->widget.data() : nullptr;
  if (!w || !w->isVisible()) return;
  // Qt's own repaint paints everything of the window that waits to be painted; the control is
  // drawn alone onto the window's surface instead, and the rest keeps its turn.
  QWidget* janela = w->window();
  QBackingStore* superficie = janela->backingStore();
  if (w == janela || !superficie || !janela->windowHandle()) {
    w->repaint();
    return;
  }
  const QRect area(w->mapTo(janela, QPoint(0, 0)), w->size());
  superficie->beginPaint(area);
  {
    QPainter p(superficie->paintDevice());
    w->render(&p, area.topLeft(), QRegion(),
              QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  superficie->endPaint();
  superficie->flush(area, janela->windowHandle());
}

void TControl::SendToBack() {
  if (peer_ && peer_->widget) peer_->widget->lower();
}

bool TControl::InFrontOf(const TControl* other) const {
  if (!other || !peer_ || !other->peer_ || !peer_->widget || !other->peer_->widget) return false;
  QWidget* pai = peer_->widget->parentWidget();
  if (!pai || pai != other->peer_->widget->parentWidget()) return false;
  // Qt keeps siblings in stacking order: the last child paints on top.
  const QObjectList& filhos = pai->children();
  return filhos.indexOf(peer_->widget.data()) > filhos.indexOf(other->peer_->widget.data());
}

void TControl::SetTextValue(const std::string& s) {
  text_ = s;
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  // Delphi's "short|long" hint: the part before the bar is the tool tip.
  peer_->widget->setToolTip(Q(hint.substr(0, hint.find('|'))));
}

void TControl::SetColor(TColor color) {
  color_ = color;
  colorSet_ = true;
  ApplyColor();
}

void TControl::ApplyColor() {
  QWidget* w = peer_->widget;
  QPalette pal = w->palette();
  if (colorSet_) {
    QColor c = detail::ToQColor(color_);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    w->setAutoFillBackground(true);
  }
  // The text colour of an enabled control: a disabled one keeps the style's greyed text, so
  // it reads as disabled.
  QColor fc = detail::ToQColor(font_.Color);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(g, QPalette::WindowText, fc);
    pal.setColor(g, QPalette::Text, fc);
    pal.setColor(g, QPalette::ButtonText, fc);
  }
  w->setPalette(pal);
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  QFont f = peer_->widget->font();
  f.setBold(font.Style & fsBold);
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  f.setStrikeOut(font.Style & fsStrikeOut);
  if (font.Size > 0) f.setPointSize(font.Size);
  // Windows' fixed-pitch faces are missing here: tables laid out in columns take the
  // system's monospace face instead.
  static const char* const fixas[] = {"Lucida Console", "Courier New", "Courier", "Consolas"};
  for (const char* nome : fixas)
    if (font.Name == nome) {
      f.setFamily("Monospace");
      f.setStyleHint(QFont::Monospace);
      f.setFixedPitch(true);
    }
  peer_->widget->setFont(f);
  ApplyColor();
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
  popupMenu_ = menu;
  QWidget* w = peer_->widget;
  QObject::disconnect(w, &QWidget::customContextMenuRequested, nullptr, nullptr);
  if (menu) {
    menu->FreeNotification(this);
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(w, &QWidget::customContextMenuRequested, w, [this, w](const QPoint& pos) {
      if (!popupMenu_) return;
      const QPoint at = w->mapToGlobal(pos);
      detail::Dispatch(popupMenu_, [this, at] { popupMenu_->Popup(at.x(), at.y()); });
    });
  } else {
    w->setContextMenuPolicy(Qt::DefaultContextMenu);
  }
}

void TControl::Notification(TComponent* component) {
  if (component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // Child controls go with their parent, whoever owns them.
  while (!controls_.empty()) {
    TControl* c = controls_.back();
    c->SetParent(nullptr);
    c->Free();
  }
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& tabs = Parent()->tabList_;
  return static_cast<int>(std::find(tabs.begin(), tabs.end(), this) - tabs.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (!Parent()) return;
  auto& tabs = Parent()->tabList_;
  tabs.erase(std::find(tabs.begin(), tabs.end(), this));
  order = std::clamp(order, 0, static_cast<int>(tabs.size()));
  tabs.insert(tabs.begin() + order, this);
}

bool TWinControl::CanFocus() const {
  TForm* form = ParentForm();
  if (!form) return false;
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const {
  TForm* form = ParentForm();
  return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  TForm* form = ParentForm();
  if (!form || !CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  if (form == this) return;
  form->SetActiveControl(this);
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
  std::vector<TWinControl*> out;
  for (TWinControl* c : tabList_) {
    out.push_back(c);
    auto inner = c->TabOrderList();
    out.insert(out.end(), inner.begin(), inner.end());
  }
  return out;
}

int TWinControl::ClientWidth() const {
  return Peer()->client->width();
}
int TWinControl::ClientHeight() const {
  return Peer()->client->height();
}

void TWinControl::AlignControls() {
  if (!Peer() || !Peer()->client) return;
  int left = 0, top = 0, right = ClientWidth(), bottom = ClientHeight();
  AdjustClientRect(left, top, right, bottom);
  auto place = [&](TAlign which) {
    for (TControl* c : controls_) {
      if (c->align_ != which || !c->visible_) continue;
      QWidget* w = c->peer_->widget;
      switch (which) {
        case alTop:
          w->setGeometry(left, top, right - left, w->height());
          top += w->height();
          break;
        case alBottom:
          bottom -= w->height();
          w->setGeometry(left, bottom, right - left, w->height());
          break;
        case alLeft:
          w->setGeometry(left, top, w->width(), bottom - top);
          left += w->width();
          break;
        case alRight:
          right -= w->width();
          w->setGeometry(right, top, w->width(), bottom - top);
          break;
        case alClient:
          w->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
          break;
        case alNone:
          break;
      }
    }
  };
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) place(a);
  if (ClientWidth() != resizedWidth_ || ClientHeight() != resizedHeight_) {
    resizedWidth_ = ClientWidth();
    resizedHeight_ = ClientHeight();
    if (OnResize) OnResize(this);
  }
}

void TWinControl::AdjustClientRect(int&, int&, int&, int&) const {}

void TWinControl::ChildChanged(TControl* child) {
  if (child->Align() != alNone) AlignControls();
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}
void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}
void TWinControl::DoKeyDown(Word& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}
void TWinControl::DoKeyPress(char16_t& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

std::vector<TControl*> AllControls(const TWinControl* container) {
  std::vector<TControl*> out;
  for (TControl* c : container->ControlList()) {
    out.push_back(c);
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
      auto inner = AllControls(w);
      out.insert(out.end(), inner.begin(), inner.end());
    }
  }
  return out;
}

}  // namespace vcl
