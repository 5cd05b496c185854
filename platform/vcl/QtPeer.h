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
#include <string>
#include <vector>

#include <QImage>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/ImgList.h"

class QFileDialog;

// The picture behind a bitmap.
struct vcl::TBitmap::Impl {
  QImage image;
};

namespace vcl::detail {

// Creates the QApplication when the process has none yet (tests, headless use).
void EnsureQtApplication();
// A file or folder dialog of the session: its list's sizes and dates in the program's locale.
void PrepareFileDialog(QFileDialog& dialog);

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

// Forget the key event last handled (before sending a new synthetic one).
void ResetKeyGuard();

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
