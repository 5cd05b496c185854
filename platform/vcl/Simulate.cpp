#include "platform/vcl/Simulate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>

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

void SendKeyTo(QWidget* w, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
  detail::ResetKeyGuard();
  QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
  QCoreApplication::sendEvent(w, &release);
}

void SendKeyEvent(TWinControl* target, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
  QWidget* w = target->Peer()->widget;
  if (QWidget* proxy = w->focusProxy()) w = proxy;
  // An open pop-up (a date box's calendar, a list dropped down) takes the keyboard.
  if (QWidget* popup = QApplication::activePopupWidget())
    w = popup->focusWidget() ? popup->focusWidget() : popup;
  SendKeyTo(w, qtKey, mods, text);
}

// Each character a key pressed and released with its text (a line break is Enter): a key of
// its own for the letters and digits of the keyboard, any other character as the text of a key
// Qt does not name, as an input method sends it.
template <class Send>
void TypeEach(const QString& text, Send send) {
  for (QChar c : text) {
    if (c == '\n') {
      send(Qt::Key_Return, Qt::NoModifier, QString("\r"));
      continue;
    }
    if (c == '\t') {
      send(Qt::Key_Tab, Qt::NoModifier, QString("\t"));
      continue;
    }
    int qtKey = Qt::Key_unknown;
    if (c.unicode() < 128 && c.isLetter())
      qtKey = Qt::Key_A + (c.toUpper().unicode() - 'A');
    else if (c.unicode() < 128 && c.isPrint())
      qtKey = c.unicode();
    send(qtKey, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
  }
}

unsigned g_userActions = 0;

// A clerk's next action never comes before the event loop has run what the last one left
// queued (a grid's redraw, a window's deferred work): what is pending runs first.
void NextAction() {
  ++g_userActions;
  QCoreApplication::processEvents();
}

void Focus(TWinControl* target) {
  TForm* form = GetParentForm(target);
  if (form && form != target && form->ActiveControl() != target && target->CanFocus())
    Application->Dispatch(target, [&] { form->SetActiveControl(target); });
}

// The left button pressed (or double-clicked) and released at a point of the widget.
void PressAndRelease(QWidget* w, const QPointF& at,
                     QEvent::Type first = QEvent::MouseButtonPress) {
  QMouseEvent press(first, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

// Where a clerk's keys go once the hand has reached for `target`: on a window on the screen,
// to the control that holds the focus (the one reached for, or the one whose exit kept it), and
// nowhere when the target could not take the focus (hidden, disabled, on a page not shown). A
// window never shown takes them where they are sent.
TWinControl* KeysReach(TWinControl* target) {
  TForm* form = GetParentForm(target);
  if (!form || form == target || !form->Visible()) return target;
  if (!target->CanFocus()) return nullptr;
  TWinControl* active = form->ActiveControl();
  return active && active != target ? active : target;
}

// A click gives the focus to a control that takes it from the mouse (the control left runs its
// exit); false when that exit kept the focus, and the click then reaches nothing.
bool ClickFocus(TWinControl* target) {
  TForm* form = GetParentForm(target);
  QWidget* w = target->Peer()->widget;
  if (!form || form == target || !w || !(w->focusPolicy() & Qt::ClickFocus) ||
      !target->CanFocus() || form->ActiveControl() == target)
    return true;
  detail::MouseEntry byMouse;
  Focus(target);
  return form->ActiveControl() == target;
}

}  // namespace

unsigned UserActions() {
  return g_userActions;
}

void UserClick(TControl* control) {
  NextAction();
  if (!control->Enabled()) return;
  QWidget* w = control->Peer()->widget;
  auto* wc = dynamic_cast<TWinControl*>(control);
  if (wc && !ClickFocus(wc)) return;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->click();
    return;
  }
  PressAndRelease(w, QPointF(w->width() / 2.0, w->height() / 2.0));
}

void UserDblClick(TControl* control) {
  NextAction();
  if (!control->Enabled()) return;
  QWidget* w = control->Peer()->widget;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) w = area->viewport();
  PressAndRelease(w, QPointF(w->width() / 2.0, w->height() / 2.0), QEvent::MouseButtonDblClick);
}

void UserKey(TWinControl* target, Word key, TShiftState shift) {
  NextAction();
  Focus(target);
  if (TWinControl* at = KeysReach(target))
    SendKeyEvent(at, ToQtKey(key), ToModifiers(shift), KeyText(key, shift));
}

void UserKey(TForm* form, Word key, TShiftState shift) {
  UserKey(form->ActiveControl() ? form->ActiveControl() : static_cast<TWinControl*>(form), key,
          shift);
}

void UserTypeChars(TWinControl* target, const std::string& text) {
  NextAction();
  Focus(target);
  TWinControl* at = KeysReach(target);
  if (!at) return;
  TypeEach(detail::Q(text), [&](int key, Qt::KeyboardModifiers mods, const QString& t) {
    SendKeyEvent(at, key, mods, t);
  });
}

namespace detail {

void TypeKeys(QWidget* w, const QString& text) {
  TypeEach(text, [&](int key, Qt::KeyboardModifiers mods, const QString& t) {
    SendKeyTo(w, key, mods, t);
  });
}

void HandsOn(TWinControl* target) {
  NextAction();
  if (target) Focus(target);
}

bool TypeIntoCell(QAbstractItemView* view, const QModelIndex& cell, const std::string& text) {
  NextAction();
  view->setCurrentIndex(cell);
  // F2 opens the cell's editor with its value selected; the editor is the viewport's new child.
  const QList<QWidget*> before = view->viewport()->findChildren<QWidget*>();
  SendKeyTo(view, Qt::Key_F2, Qt::NoModifier, QString());
  QWidget* editor = nullptr;
  for (QWidget* w : view->viewport()->findChildren<QWidget*>())
    if (!before.contains(w) && w->parentWidget() == view->viewport()) editor = w;
  if (!editor) return false;
  // The editor may go while it is typed into (a key the grid acts on, the rows read again).
  QPointer<QWidget> keys = editor->focusProxy() ? editor->focusProxy() : editor;
  if (auto* line = qobject_cast<QLineEdit*>(keys.data())) line->selectAll();
  if (text.empty()) SendKeyTo(keys, Qt::Key_Delete, Qt::NoModifier, QString());
  TypeEach(Q(text), [&](int key, Qt::KeyboardModifiers mods, const QString& t) {
    if (keys) SendKeyTo(keys, key, mods, t);
    // Tab writes the cell and opens the next one's editor, where the typing goes on.
    if (key == Qt::Key_Tab) keys = QApplication::focusWidget();
  });
  // A text ending in a tab leaves the cell with Tab instead of Enter.
  if (keys && !text.ends_with('\t')) SendKeyTo(keys, Qt::Key_Return, Qt::NoModifier, "\r");
  return true;
}

}  // namespace detail

void UserReplaceText(TWinControl* target, const std::string& text) {
  UserKey(target, 'A', ssCtrl);
  if (text.empty())
    UserKey(target, VK_DELETE);
  else
    UserTypeChars(target, text);
}

void UserTypeDate(TDateTimePicker* box, rtl::TDateTime value) {
  const auto* shown = dynamic_cast<const QLineEdit*>(box->Peer()->widget.data());
  const QString mask = shown ? shown->inputMask() : QString();
  const bool date = !mask.startsWith("99:");
  const bool time = mask.contains(':');
  std::string digits;
  if (date) digits += rtl::FormatDateTime("ddmmyyyy", value);
  if (time) digits += rtl::FormatDateTime("hhnnss", value);
  UserTypeChars(box, digits);
  UserKey(box, VK_TAB);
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

void UserCloseWindow(TForm* form) {
  NextAction();
  QCloseEvent close;
  QCoreApplication::sendEvent(form->Peer()->widget, &close);
}

void UserMoveWindow(TForm* form, int left, int top) {
  ++g_userActions;
  QWidget* w = form->Peer()->widget;
  QWindow* janela = w->windowHandle();
  if (!janela || !w->isVisible()) throw EInvalidOperation("Cannot move a window not shown");
  janela->setFramePosition(QPoint(left, top));
  // The window system's report of the new place, then what the form made of it.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

void UserClickItem(TCustomListBox* list, int index) {
  NextAction();
  auto* view = qobject_cast<QListWidget*>(list->Peer()->widget.data());
  if (!view || !list->Enabled() || index < 0 || index >= view->count()) return;
  view->scrollToItem(view->item(index));
  const QRect where = view->visualItemRect(view->item(index));
  if (!view->isVisible() || where.isEmpty()) {
    // A list not on the screen: the line is chosen as the click would choose it.
    Focus(list);
    view->setCurrentRow(index);
    return;
  }
  PressAndRelease(view->viewport(), where.center());
}

void UserChoose(TMenuItem* item) {
  NextAction();
  if (item->Enabled() && item->Visible()) item->Impl()->action->trigger();
}

}  // namespace vcl
