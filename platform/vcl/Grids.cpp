#include "platform/vcl/Grids.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/vcl/QtPeer.h"

namespace vcl {

using detail::Q;
using detail::WidgetOf;

TStringGrid::TStringGrid(TComponent* AOwner) : TWinControl(AOwner) {
  auto* t = new QTableWidget(5, 5);
  t->horizontalHeader()->setVisible(false);
  t->verticalHeader()->setVisible(false);
  t->verticalHeader()->setDefaultSectionSize(24);
  t->horizontalHeader()->setDefaultSectionSize(64);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  AttachPeer(new detail::Peer(this, t));
  SetTabStop(true);
  QObject::connect(t, &QTableWidget::cellClicked, t, [this](int row, int col) {
    detail::Dispatch(this, [&] { UserSelectCell(col, row); });
  });
  PaintFixed();
}

int TStringGrid::ColCount() const {
  return WidgetOf<QTableWidget>(this)->columnCount();
}
int TStringGrid::RowCount() const {
  return WidgetOf<QTableWidget>(this)->rowCount();
}

void TStringGrid::SetColCount(int n) {
  WidgetOf<QTableWidget>(this)->setColumnCount(n);
  PaintFixed();
}

void TStringGrid::SetRowCount(int n) {
  WidgetOf<QTableWidget>(this)->setRowCount(n);
  PaintFixed();
}

void TStringGrid::SetFixedRows(int n) {
  fixedRows_ = n;
  PaintFixed();
}

void TStringGrid::SetFixedCols(int n) {
  fixedCols_ = n;
  PaintFixed();
}

std::string TStringGrid::Cells(int col, int row) const {
  QTableWidgetItem* it = WidgetOf<QTableWidget>(this)->item(row, col);
  return it ? detail::S(it->text()) : "";
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  auto* t = WidgetOf<QTableWidget>(this);
  if (row < 0 || col < 0 || row >= t->rowCount() || col >= t->columnCount()) return;
  QTableWidgetItem* it = t->item(row, col);
  if (!it) {
    it = new QTableWidgetItem();
    t->setItem(row, col, it);
    if (row < fixedRows_ || col < fixedCols_) it->setBackground(detail::ToQColor(clBtnFace));
  }
  it->setText(Q(text));
}

void TStringGrid::SetColWidth(int col, int width) {
  WidgetOf<QTableWidget>(this)->setColumnWidth(col, width);
}

void TStringGrid::PaintFixed() {
  auto* t = WidgetOf<QTableWidget>(this);
  for (int r = 0; r < t->rowCount(); ++r)
    for (int c = 0; c < t->columnCount(); ++c)
      if (QTableWidgetItem* it = t->item(r, c))
        it->setBackground(r < fixedRows_ || c < fixedCols_ ? detail::ToQColor(clBtnFace)
                                                           : detail::ToQColor(Color()));
}

bool TStringGrid::UserSelectCell(int col, int row) {
  if (col < fixedCols_ || row < fixedRows_ || col >= ColCount() || row >= RowCount()) return false;
  bool can = true;
  if (OnSelectCell) OnSelectCell(this, col, row, can);
  if (!can) return false;
  col_ = col;
  row_ = row;
  WidgetOf<QTableWidget>(this)->setCurrentCell(row, col);
  return true;
}

}  // namespace vcl
