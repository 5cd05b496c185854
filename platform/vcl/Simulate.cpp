#include "platform/vcl/Simulate.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>
#include <QMouseEvent>

#include "platform/vcl/Forms.h"
#include "platform/vcl/QtPeer.h"

namespace vcl {

namespace detail {

int ToQtKey(Word key) {
  if (key >= 'A' && key <= 'Z') return Qt::Key_A + (key - 'A');
  if (key >= '0' && key <= '9') return Qt::Key_0 + (key - '0');
  if (key >= VK_F1 && key <= VK_F12) return Qt::Key_F1 + (key - VK_F1);
  switch (key) {
    case VK_BACK:
      return Qt::Key_Backspace;
    case VK_TAB:
      return Qt::Key_Tab;
    case VK_RETURN:
      return Qt::Key_Return;
    case VK_ESCAPE:
      return Qt::Key_Escape;
    case VK_SPACE:
      return Qt::Key_Space;
    case VK_PRIOR:
      return Qt::Key_PageUp;
    case VK_NEXT:
      return Qt::Key_PageDown;
    case VK_END:
      return Qt::Key_End;
    case VK_HOME:
      return Qt::Key_Home;
    case VK_LEFT:
      return Qt::Key_Left;
    case VK_UP:
      return Qt::Key_Up;
    case VK_RIGHT:
      return Qt::Key_Right;
    case VK_DOWN:
      return Qt::Key_Down;
    case VK_INSERT:
      return Qt::Key_Insert;
    case VK_DELETE:
      return Qt::Key_Delete;
    default:
      return Qt::Key_unknown;
  }
}

QString KeyText(Word key, TShiftState shift) {
  if (shift & ssAlt) return {};
  if (key >= 'A' && key <= 'Z') {
    if (shift & ssCtrl) return QString(QChar(key - 'A' + 1));
    return QString(QChar((shift & ssShift) ? key : key - 'A' + 'a'));
  }
  if (shift & ssCtrl) return {};
  if (key >= '0' && key <= '9') return QString(QChar(key));
  switch (key) {
    case VK_RETURN:
      return "\r";
    case VK_ESCAPE:
      return QString(QChar(27));
    case VK_TAB:
      return "\t";
    case VK_SPACE:
      return " ";
    case VK_BACK:
      return QString(QChar(8));
    default:
      return {};
  }
}

Qt::KeyboardModifiers ToModifiers(TShiftState shift) {
  Qt::KeyboardModifiers m;
  if (shift & ssShift) m |= Qt::ShiftModifier;
  if (shift & ssCtrl) m |= Qt::ControlModifier;
  if (shift & ssAlt) m |= Qt::AltModifier;
  return m;
}

}  // namespace detail

namespace {

using detail::KeyText;
using detail::ToModifiers;
using detail::ToQtKey;

void SendKeyEvent(TWinControl* target, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
  QWidget* w = target->Peer()->widget;
  if (QWidget* proxy = w->focusProxy()) w = proxy;
  detail::ResetKeyGuard();
  QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
  QCoreApplication::sendEvent(w, &release);
}

void Focus(TWinControl* target) {
  TForm* form = GetParentForm(target);
  if (form && form != target && form->ActiveControl() != target && target->CanFocus())
    Application->Dispatch(target, [&] { form->SetActiveControl(target); });
}

}  // namespace

void UserClick(TControl* control) {
  if (!control->Enabled()) return;
  QWidget* w = control->Peer()->widget;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    if (auto* wc = dynamic_cast<TWinControl*>(control)) Focus(wc);
    b->click();
    return;
  }
  QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

void UserDblClick(TControl* control) {
  if (!control->Enabled()) return;
  QWidget* w = control->Peer()->widget;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) w = area->viewport();
  QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &dbl);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

void UserKey(TWinControl* target, Word key, TShiftState shift) {
  Focus(target);
  SendKeyEvent(target, ToQtKey(key), ToModifiers(shift), KeyText(key, shift));
}

void UserKey(TForm* form, Word key, TShiftState shift) {
  UserKey(form->ActiveControl() ? form->ActiveControl() : static_cast<TWinControl*>(form), key,
          shift);
}

void UserTypeChars(TWinControl* target, const std::string& text) {
  Focus(target);
  QString q = detail::Q(text);
  for (QChar c : q) {
    int qtKey = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
    SendKeyEvent(target, qtKey, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
  }
}

bool TextoInteiro(const TControl* control) {
  QWidget* w = control->Peer()->widget;
  if (auto* rotulo = qobject_cast<QLabel*>(w)) {
    if (rotulo->wordWrap()) return rotulo->heightForWidth(rotulo->width()) <= rotulo->height();
    return rotulo->fontMetrics().horizontalAdvance(rotulo->text()) <=
           rotulo->contentsRect().width() - 2 * rotulo->margin() - rotulo->indent();
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    QStyleOptionFrame opcao;
    opcao.initFrom(edit);
    const QRect texto = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, edit);
    const QMargins m = edit->textMargins();
    return edit->fontMetrics().horizontalAdvance(edit->text()) <=
           texto.width() - m.left() - m.right() - 4;  // Qt's own margin on each side
  }
  return true;
}

void UserMoveWindow(TForm* form, int left, int top) {
  QWidget* w = form->Peer()->widget;
  QWindow* janela = w->windowHandle();
  if (!janela || !w->isVisible()) throw EInvalidOperation("Cannot move a window not shown");
  janela->setFramePosition(QPoint(left, top));
  // The window system's report of the new place, then what the form made of it.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

void UserChoose(TMenuItem* item) {
  if (item->Enabled() && item->Visible()) item->Impl()->action->trigger();
}

}  // namespace vcl
