#include "platform/vcl/QtPeer.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QKeySequence>
#include <QColor>
#include <QFileInfo>
#include <QStyle>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QTranslator>

#include "platform/print/ReportRender.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

#include <algorithm>
#include <unordered_map>

namespace vcl::detail {

namespace {
const QEvent* g_keySeen = nullptr;
QPointer<QWidget> g_keyWidget;
bool g_enteringByMouse = false;
}  // namespace

namespace {

// Qt's own dialogs (files, folders, printing, the standard buttons) in Brazilian Portuguese,
// from Qt's translations when installed; without them they stay as Qt ships them. Dates,
// numbers and names of days and months that Qt writes itself follow Brazil too, whatever
// the machine's locale.
void CarregaTraducaoQt() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  auto* traducao = new QTranslator(QCoreApplication::instance());
  if (traducao->load(QStringLiteral("qtbase_pt_BR"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(traducao);
  else
    delete traducao;
}

}  // namespace

void EnsureQtApplication() {
  print::EnsureGuiApplication();
  CarregaTraducaoQt();
}

QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
std::string S(const QString& s) {
  return s.toStdString();
}

namespace {

// Widens the columns again when the table's rows area is resized (a window maximized, a
// splitter moved, a scroll bar shown).
class AjusteColunas : public QObject {
 public:
  explicit AjusteColunas(QTableView* table)
      : QObject(table), table_(table), viewport_(table->viewport()) {
    viewport_->installEventFilter(this);
  }
  void Define(int first, std::function<TColumnWidths()> widths) {
    first_ = first;
    widths_ = std::move(widths);
  }
  void Aplica() {
    if (!widths_) return;
    const TColumnWidths w = widths_();
    const int n = static_cast<int>(w.given.size());
    int usado = 0;
    for (int i = 0; i < first_; ++i) usado += table_->columnWidth(i);
    for (int i = 0; i < n; ++i) usado += w.given[i];
    int sobra = table_->viewport()->width() - usado;
    for (int i = 0; i < n; ++i) {
      int largura = w.given[i];
      if (sobra > 0 && w.needed) {
        const int mais = std::min(sobra, std::max(0, w.needed(i) - largura));
        largura += mais;
        sobra -= mais;
      }
      table_->setColumnWidth(first_ + i, largura);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The viewport kept apart: while the table is destroyed its events still come, and the
    // table may no longer be asked for it.
    if (watched == viewport_ && event->type() == QEvent::Resize) Aplica();
    return false;
  }

 private:
  QTableView* table_;
  QObject* viewport_;
  int first_ = 0;
  std::function<TColumnWidths()> widths_;
};

}  // namespace

void FitColumnsToRoom(QTableView* table, int first, std::function<TColumnWidths()> widths) {
  AjusteColunas* ajuste = nullptr;
  for (QObject* c : table->children())
    if ((ajuste = dynamic_cast<AjusteColunas*>(c))) break;
  if (!ajuste) ajuste = new AjusteColunas(table);
  ajuste->Define(first, std::move(widths));
  ajuste->Aplica();
}

namespace {

// Text widths already measured, by font and text: a grid measures the same cells again each
// time its data or columns change, and shaping the text is most of the cost. Only the GUI
// thread measures.
int TextWidth(const QFont& font, const std::string& text) {
  static std::unordered_map<std::string, int> known;
  static constexpr size_t kKept = 50000;
  std::string key = S(font.key());
  key += '\0';
  key += text;
  if (auto it = known.find(key); it != known.end()) return it->second;
  if (known.size() >= kKept) known.clear();
  const int width = QFontMetrics(font).horizontalAdvance(Q(text));
  known.emplace(std::move(key), width);
  return width;
}

}  // namespace

int FitColumnWidth(const QFont& cellFont, const QFont& titleFont, const std::string& title,
                   const std::vector<std::string>& texts) {
  constexpr int kMargin = 16, kMinimum = 36, kMaximum = 360;
  int widest = TextWidth(titleFont, title) + 6;  // room for a sort mark
  for (const std::string& t : texts) widest = std::max(widest, TextWidth(cellFont, t));
  return std::clamp(widest + kMargin, kMinimum, kMaximum);
}

namespace {

// Without a desktop session Qt knows no theme: the first of the usual ones installed serves.
void ChooseIconTheme() {
  static bool chosen = false;
  if (chosen) return;
  chosen = true;
  if (!QIcon::themeName().isEmpty() && QIcon::themeName() != "hicolor") return;
  for (const char* name : {"Adwaita", "breeze", "oxygen", "gnome", "Tango"})
    for (const QString& dir : QIcon::themeSearchPaths())
      if (QFileInfo::exists(dir + "/" + name + "/index.theme")) {
        QIcon::setThemeName(name);
        return;
      }
}

// The navigator's glyphs, black on clear, 16 pixels; the disabled look is derived by Qt.
QIcon DrawnIcon(TStockGlyph glyph) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QColor ink(32, 32, 32);
  g.setBrush(ink);
  g.setPen(Qt::NoPen);
  auto triangle = [&](QPointF a, QPointF b, QPointF c) { g.drawPolygon(QPolygonF({a, b, c})); };
  switch (glyph) {
    case TStockGlyph::First:
      g.drawRect(QRectF(3, 3, 2, 10));
      triangle({13, 3}, {13, 13}, {6, 8});
      break;
    case TStockGlyph::Prior:
      triangle({11, 3}, {11, 13}, {4, 8});
      break;
    case TStockGlyph::Next:
      triangle({5, 3}, {5, 13}, {12, 8});
      break;
    case TStockGlyph::Last:
      triangle({3, 3}, {3, 13}, {10, 8});
      g.drawRect(QRectF(11, 3, 2, 10));
      break;
    case TStockGlyph::Up:
      triangle({3, 11}, {13, 11}, {8, 4});
      break;
    case TStockGlyph::Down:
      triangle({3, 5}, {13, 5}, {8, 12});
      break;
    case TStockGlyph::Insert:
      g.drawRect(QRectF(7, 3, 2, 10));
      g.drawRect(QRectF(3, 7, 10, 2));
      break;
    case TStockGlyph::Remove:
      g.drawRect(QRectF(3, 7, 10, 2));
      break;
    case TStockGlyph::EditRecord:
      triangle({3, 11}, {13, 11}, {8, 4});
      break;
    case TStockGlyph::Post:
      g.setPen(QPen(QColor(0, 110, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      g.setBrush(Qt::NoBrush);
      g.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
      break;
    case TStockGlyph::CancelEdit:
      g.setPen(QPen(QColor(170, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
      g.drawLine(QPointF(4, 4), QPointF(12, 12));
      g.drawLine(QPointF(12, 4), QPointF(4, 12));
      break;
    case TStockGlyph::Refresh:
      g.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
      g.setBrush(Qt::NoBrush);
      g.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
      g.setPen(Qt::NoPen);
      g.setBrush(ink);
      triangle({9.5, 1.5}, {13.5, 4.5}, {9, 6.5});
      break;
    default:
      return {};
  }
  g.end();
  return QIcon(p);
}

}  // namespace

namespace {

QIcon MakeStockIcon(TStockGlyph glyph) {
  if (QIcon drawn = DrawnIcon(glyph); !drawn.isNull()) return drawn;
  struct Source {
    std::vector<const char*> names;  // icon-theme names, in order of preference
    QStyle::StandardPixmap fallback;
    bool hasFallback;
  };
  auto source = [](TStockGlyph g) -> Source {
    switch (g) {
      case TStockGlyph::New:
        return {{"document-new"}, QStyle::SP_FileIcon, true};
      case TStockGlyph::Edit:
        return {{"document-edit", "document-properties"}, QStyle::SP_FileDialogDetailedView, true};
      case TStockGlyph::Delete:
        return {{"edit-delete"}, QStyle::SP_TrashIcon, true};
      case TStockGlyph::Save:
        return {{"document-save"}, QStyle::SP_DialogSaveButton, true};
      case TStockGlyph::Close:
        return {{"application-exit", "window-close"}, QStyle::SP_DialogCloseButton, true};
      case TStockGlyph::Ok:
        return {{"dialog-ok", "dialog-ok-apply"}, QStyle::SP_DialogOkButton, true};
      case TStockGlyph::Cancel:
        return {{"dialog-cancel", "process-stop"}, QStyle::SP_DialogCancelButton, true};
      case TStockGlyph::Find:
        return {{"edit-find", "system-search"}, QStyle::SP_FileDialogContentsView, true};
      case TStockGlyph::Filter:
        return {{"view-filter", "edit-find-replace"}, QStyle::SP_FileDialogListView, true};
      case TStockGlyph::Print:
        return {{"document-print"}, QStyle::SP_ComputerIcon, true};
      case TStockGlyph::Preview:
        return {{"document-print-preview"}, QStyle::SP_FileDialogContentsView, true};
      case TStockGlyph::Details:
        return {{"document-properties"}, QStyle::SP_FileDialogInfoView, true};
      case TStockGlyph::Chart:
        return {{"x-office-spreadsheet", "applications-office"}, QStyle::SP_FileIcon, true};
      case TStockGlyph::Export:
        return {{"document-export", "document-save-as"}, QStyle::SP_DialogSaveButton, true};
      case TStockGlyph::Mail:
        return {{"mail-send", "mail-message-new"}, QStyle::SP_FileIcon, true};
      case TStockGlyph::Error:
        return {{"dialog-error"}, QStyle::SP_MessageBoxCritical, true};
      case TStockGlyph::Warning:
        return {{"dialog-warning"}, QStyle::SP_MessageBoxWarning, true};
      case TStockGlyph::Information:
        return {{"dialog-information"}, QStyle::SP_MessageBoxInformation, true};
      case TStockGlyph::Question:
        return {{"dialog-question"}, QStyle::SP_MessageBoxQuestion, true};
      default:  // none, and the drawn ones
        break;
    }
    return {{}, QStyle::SP_CustomBase, false};
  };
  ChooseIconTheme();
  Source s = source(glyph);
  for (const char* name : s.names)
    if (QIcon icon = QIcon::fromTheme(name); !icon.isNull()) return icon;
  if (!s.hasFallback) return {};
  return QApplication::style()->standardIcon(s.fallback);
}

}  // namespace

QIcon StockIcon(TStockGlyph glyph) {
  EnsureQtApplication();
  // The style's pictures are files decoded when the icon is made, and every window puts the
  // same few on its buttons: each is made once for the process and shared (only the GUI thread
  // asks).
  static std::unordered_map<int, QIcon> made;
  auto it = made.find(static_cast<int>(glyph));
  if (it == made.end()) it = made.emplace(static_cast<int>(glyph), MakeStockIcon(glyph)).first;
  return it->second;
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

bool CommitOnEnter(QAbstractItemDelegate* delegate, QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  if (!editor || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  emit delegate->commitData(editor);
  emit delegate->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
  return true;
}

void LeaveMnemonicToForm(QAbstractButton* button) {
  button->setShortcut(QKeySequence());
}

bool EnteringByMouse() {
  return g_enteringByMouse;
}

MouseEntry::MouseEntry(bool byMouse) : before_(g_enteringByMouse) {
  g_enteringByMouse = byMouse;
}

MouseEntry::~MouseEntry() {
  g_enteringByMouse = before_;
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
      moved = form->ActiveControl() == ctrl;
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
    // A key the form takes stays taken when what it set off stops on an error (an exit
    // handler refusing the Tab): the widget must not act on it too.
    if (form && key) {
      consumed = true;
      if (form->IsShortCut(ctrl, key, shift) || form->DialogKey(ctrl, key, shift)) return;
      consumed = false;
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
      // A key the focused widget ignored travels up to its parents: handle it only once. The
      // next key may be built at the same address, so only a parent's delivery counts as the
      // same key, and a release ends it.
      auto* w = qobject_cast<QWidget*>(watched);
      if (event == g_keySeen && w && g_keyWidget && w != g_keyWidget.data() &&
          w->isAncestorOf(g_keyWidget))
        return false;
      g_keySeen = event;
      g_keyWidget = w;
      return HandleKey(this, watched, static_cast<QKeyEvent*>(event));
    }
    case QEvent::KeyRelease:
      ResetKeyGuard();
      return false;
    case QEvent::FocusIn: {
      auto* ctrl = dynamic_cast<TWinControl*>(control);
      TForm* form = GetParentForm(control);
      if (ctrl && form && form != ctrl && form->ActiveControl() != ctrl &&
          !form->LeavingControl()) {
        MouseEntry entry(static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason);
        Dispatch(ctrl, [&] { form->SetActiveControl(ctrl); });
      }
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
