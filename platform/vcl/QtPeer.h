#pragma once
// Internal to the window layer: the bridge between a control and its Qt widget.
// Nothing outside platform/ includes this header.
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/ImgList.h"

class QAbstractButton;
class QAbstractItemDelegate;
class QAbstractItemView;
class QEvent;
class QFileDialog;
class QModelIndex;
class QInputDialog;
class QMessageBox;

namespace vcl {
struct DialogRequest;
struct DialogReply;
}  // namespace vcl

// The picture behind a bitmap.
struct vcl::TBitmap::Impl {
  QImage image;
};

namespace vcl::detail {

// Creates the QApplication when the process has none yet (tests, headless use).
void EnsureQtApplication();
// A file or folder dialog of the session: its list's sizes and dates in the program's locale.
void PrepareFileDialog(QFileDialog& dialog);
// The message box and the input box a request shows, as the session shows them, and what the
// user's answer in each comes to once it has closed.
std::unique_ptr<QMessageBox> BuildMessageBox(const DialogRequest& request);
DialogReply MessageBoxReply(const QMessageBox& box, const DialogRequest& request);
std::unique_ptr<QInputDialog> BuildInputDialog(const DialogRequest& request);
DialogReply InputDialogReply(const QInputDialog& dialog, const DialogRequest& request);

class Peer : public QObject {
 public:
  Peer(TControl* control, QWidget* widget, QWidget* client = nullptr);
  ~Peer() override;

  // Routes key, focus and mouse events of w (and the widgets inside it) to the control.
  void Watch(QWidget* w);
  void Detach();

  TControl* control;
  QPointer<QWidget> widget;
  QPointer<QWidget> client;  // where child controls are placed
  bool mouseClicks = false;  // OnClick from a plain mouse click (labels, panels, images)
  bool replaying = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

template <class W>
W* WidgetOf(const TControl* control) {
  return static_cast<W*>(control->Peer()->widget.data());
}

// The width of a grid column that shows its title and each of the texts whole, with the
// cell's margins; kept between a minimum and a width that leaves room for other columns.
int FitColumnWidth(const QFont& cellFont, const QFont& titleFont, const std::string& title,
                   const std::vector<std::string>& texts);
// How many rows a column's width is measured on (the first ones).
constexpr int kRowsMeasured = 200;
// Gives the table's columns from `first` on their widths and then, while the table has room to
// spare, widens left to right those whose texts need more than they were given (up to what
// they need); no column is made narrower than it was given. The widths are set again whenever
// the table's size changes, from what `widths` answers then; `needed` (of a column, counted
// from `first`) is only asked while there is room.
struct TColumnWidths {
  std::vector<int> given;
  std::function<int(int)> needed;
};
void FitColumnsToRoom(QTableView* table, int first, std::function<TColumnWidths()> widths);

// The desktop's picture for a glyph: its icon theme's, else the style's; null when neither.
QIcon StockIcon(TStockGlyph glyph);

// A virtual key as Qt's key code, the text it types with the given shift state, and the
// shift state as Qt's modifiers.
int ToQtKey(Word key);
QString KeyText(Word key, TShiftState shift);
Qt::KeyboardModifiers ToModifiers(TShiftState shift);

// Alt and a caption's underlined letter are the form's (TForm::DialogKey), which presses at
// once; Qt's own mnemonic would press the button a moment later and keep the form from hearing
// the key.
void LeaveMnemonicToForm(QAbstractButton* button);

// Forget the key event last handled (before sending a new synthetic one).
void ResetKeyGuard();
// Qt's delegate takes Enter in a cell's editor and writes the value later, from the event loop;
// by then the window's own Enter (the next field, the next column) has moved on and read the
// row, and the late write finds an editor the table no longer has. A delegate's event filter
// calls this first: Enter writes and closes at once (true when it did), and the key then goes on
// to the window as before.
bool CommitOnEnter(QAbstractItemDelegate* delegate, QObject* object, QEvent* event);
// A grid's delegate whose cell editor writes its value on Enter at once (CommitOnEnter).
template <class Delegate>
class CommitsOnEnter : public Delegate {
 public:
  using Delegate::Delegate;
  // The editor takes the cell's value when it opens; the rows read again while it is open (the
  // cell left before written) leave alone what the clerk sees and types in it.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (editor->property("zeltaPreenchido").toBool()) return;
    editor->setProperty("zeltaPreenchido", true);
    Delegate::setEditorData(editor, index);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (CommitOnEnter(this, object, event)) return false;
    return Delegate::eventFilter(object, event);
  }
};
// Each character of `text` a key pressed and released with its text, sent to the widget (a
// dialog's line, where no control of a window is behind it).
void TypeKeys(QWidget* w, const QString& text);
// A clerk types a value into a cell of an item view: the cell made current, F2, the text typed
// into the editor that opens, Enter. False when no editor opened.
bool TypeIntoCell(QAbstractItemView* view, const QModelIndex& cell, const std::string& text);
// A clerk's hand reaches a control: what the event loop holds runs first, then the control takes
// the focus (the control left runs its exit).
void HandsOn(TWinControl* target);
// True while a control takes the focus from a mouse click (an edit then keeps the caret where
// the click puts it instead of selecting its text).
bool EnteringByMouse();
// While it lives, a focus given counts as a mouse click's (or, given false, as not one).
class MouseEntry {
 public:
  explicit MouseEntry(bool byMouse = true);
  ~MouseEntry();
  MouseEntry(const MouseEntry&) = delete;
  MouseEntry& operator=(const MouseEntry&) = delete;

 private:
  bool before_;
};

QString Q(const std::string& s);
std::string S(const QString& s);
QColor ToQColor(TColor color);

// Runs an event handler as the message loop would: EAbort is swallowed, anything else goes to
// the application's exception handler.
void Dispatch(TObject* sender, const std::function<void()>& handler);

// Qt side of the menus.
struct MenuItemImpl {
  QAction* action = nullptr;
  QMenu* submenu = nullptr;
  ~MenuItemImpl() {
    delete submenu;
    delete action;
  }
};
struct MenuImpl {
  QMenu* popup = nullptr;
  QMenuBar* bar = nullptr;
  ~MenuImpl() {
    delete popup;
    delete bar;
  }
};

}  // namespace vcl::detail
