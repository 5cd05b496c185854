#include "platform/vcl/QtPeer.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

namespace vcl::detail {

namespace {
const QEvent* g_keySeen = nullptr;
QPointer<QWidget> g_keyWidget;
}  // namespace

void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "zelta";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives as long as the process
}

QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
std::string S(const QString& s) {
  return s.toStdString();
}

QColor ToQColor(TColor color) {
  std::uint32_t bgr = ColorToRGB(color);
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void Dispatch(TObject* sender, const std::function<void()>& handler) {
  Application->Dispatch(sender, handler);
}

Peer::Peer(TControl* c, QWidget* w, QWidget* cl) : control(c), widget(w), client(cl ? cl : w) {
  Watch(w);
}

Peer::~Peer() {
  Detach();
  if (widget) delete widget.data();
}

void ResetKeyGuard() {
  g_keySeen = nullptr;
  g_keyWidget = nullptr;
}

void Peer::Detach() {
  control = nullptr;
  if (widget) {
    widget->removeEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->removeEventFilter(this);
  }
}

void Peer::Watch(QWidget* w) {
  w->installEventFilter(this);
  for (QWidget* child : w->findChildren<QWidget*>()) child->installEventFilter(this);
}

namespace {

Word ToVirtualKey(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<Word>('A' + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<Word>('0' + (qtKey - Qt::Key_0));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
    return static_cast<Word>(VK_F1 + (qtKey - Qt::Key_F1));
  switch (qtKey) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    default:
      return 0;
  }
}

TShiftState ToShift(Qt::KeyboardModifiers m) {
  TShiftState s = 0;
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (m & Qt::AltModifier) s |= ssAlt;
  return s;
}

// Key handling in the order the windows expect: menu shortcuts, the form's key preview, the
// control's own key-down, then the typed character (form first, then control).
bool HandleKey(Peer* peer, QObject* watched, QKeyEvent* e) {
  auto* ctrl = dynamic_cast<TWinControl*>(peer->control);
  if (!ctrl) return false;
  TForm* form = GetParentForm(ctrl);
  if (form && form != ctrl && form->ActiveControl() != ctrl) {
    // A key reaching a control means it has the focus (Qt may not have told us yet); when the
    // control that had it refuses to let go, the key is dropped.
    bool moved = false;
    Dispatch(ctrl, [&] {
      form->SetActiveControl(ctrl);
      moved = true;
    });
    if (!moved) return true;
  }
  Word key = ToVirtualKey(e->key());
  TShiftState shift = ToShift(e->modifiers());
  QString text = e->text();
  char16_t ch = text.isEmpty() ? 0 : static_cast<char16_t>(text.at(0).unicode());
  if (key == VK_RETURN) ch = u'\r';
  if (key == VK_ESCAPE) ch = 27;
  bool consumed = false;
  bool replace = false;
  char16_t replacement = 0;
  Dispatch(ctrl, [&] {
    if (form && key && form->IsShortCut(ctrl, key, shift)) {
      consumed = true;
      return;
    }
    if (form && key && form->DialogKey(ctrl, key, shift)) {
      consumed = true;
      return;
    }
    Word k = key;
    if (form && form != ctrl && form->KeyPreview() && form->OnKeyDown && k) {
      form->OnKeyDown(form, k, shift);
      if (!k) {
        consumed = true;
        return;
      }
    }
    if (k) {
      ctrl->DoKeyDown(k, shift);
      if (!k) {
        consumed = true;
        return;
      }
    }
    if (ch) {
      char16_t c = ch;
      if (form && form != ctrl && form->KeyPreview() && form->OnKeyPress) form->OnKeyPress(form, c);
      if (c) ctrl->DoKeyPress(c);
      if (!c) {
        consumed = true;
        return;
      }
      if (c != ch) replace = true, replacement = c;
    }
  });
  if (replace && !consumed) {
    QKeyEvent again(QEvent::KeyPress, e->key(), e->modifiers(), QString(QChar(replacement)));
    peer->replaying = true;
    QCoreApplication::sendEvent(watched, &again);
    peer->replaying = false;
    return true;
  }
  return consumed;
}

}  // namespace

bool Peer::eventFilter(QObject* watched, QEvent* event) {
  if (!control || replaying) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      // A key the focused widget ignored travels up to its parents: handle it only once.
      auto* w = qobject_cast<QWidget*>(watched);
      if (event == g_keySeen && w && g_keyWidget && w->isAncestorOf(g_keyWidget)) return false;
      g_keySeen = event;
      g_keyWidget = w;
      return HandleKey(this, watched, static_cast<QKeyEvent*>(event));
    }
    case QEvent::FocusIn: {
      auto* ctrl = dynamic_cast<TWinControl*>(control);
      TForm* form = GetParentForm(control);
      if (ctrl && form && form != ctrl && form->ActiveControl() != ctrl)
        Dispatch(ctrl, [&] { form->SetActiveControl(ctrl); });
      return false;
    }
    case QEvent::MouseButtonRelease:
      if (mouseClicks && watched == widget.data() &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && control->Enabled())
        Dispatch(control, [&] { control->Click(); });
      return false;
    case QEvent::MouseButtonDblClick:
      if (control->OnDblClick) Dispatch(control, [&] { control->OnDblClick(control); });
      return false;
    case QEvent::Resize:
      if (watched == client.data())
        if (auto* w = dynamic_cast<TWinControl*>(control)) w->AlignControls();
      return false;
    default:
      return false;
  }
}

}  // namespace vcl::detail
