#include "platform/vcl/DBGrids.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <map>

#include "platform/vcl/QtPeer.h"

namespace vcl {

using detail::Dispatch;
using detail::Q;
using detail::WidgetOf;

namespace {

// Paints rows by looking at them in the dataset, one at a time, without moving the cursor.
class RowPeek {
 public:
  RowPeek(data::TDataSet* ds, int row) : ds_(ds) { ds_->PeekRow(row); }
  ~RowPeek() { ds_->EndPeek(); }
  RowPeek(const RowPeek&) = delete;
  RowPeek& operator=(const RowPeek&) = delete;

 private:
  data::TDataSet* ds_;
};

class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(TDBGrid* grid) : grid_(grid) {}
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : grid_->RowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : grid_->VisibleColumnCount();
  }
  // Painting must never throw into Qt: a failing display callback shows an empty cell.
  QVariant data(const QModelIndex& index, int role) const override {
    try {
      return Data(index, role);
    } catch (...) {
      return {};
    }
  }
  QVariant Data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    TColumn* col = grid_->VisibleColumn(index.column());
    if (!col) return {};
    switch (role) {
      case Qt::DisplayRole:
        if (col->CheckBox) return {};
        return Q(grid_->CellText(index.row(), index.column()));
      case Qt::EditRole:
        // Without it an editor opens empty, and leaving it writes the cell blank.
        if (col->CheckBox) return {};
        return Q(grid_->CellEditText(index.row(), index.column()));
      case Qt::CheckStateRole:
        if (!col->CheckBox) return {};
        return grid_->CheckCell(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
      case Qt::BackgroundRole:
        return QBrush(detail::ToQColor(grid_->CellStyle(index.row(), index.column()).Color));
      case Qt::ForegroundRole:
        return QBrush(detail::ToQColor(grid_->CellStyle(index.row(), index.column()).FontColor));
      case Qt::FontRole: {
        TFontStyles s = grid_->CellStyle(index.row(), index.column()).FontStyle;
        if (!s) return {};
        QFont f;
        f.setBold(s & fsBold);
        f.setItalic(s & fsItalic);
        f.setUnderline(s & fsUnderline);
        f.setStrikeOut(s & fsStrikeOut);
        return f;
      }
      case Qt::TextAlignmentRole:
        return static_cast<int>((col->Alignment == taRightJustify ? Qt::AlignRight
                                 : col->Alignment == taCenter     ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft) |
                                Qt::AlignVCenter);
      default:
        return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    TColumn* col = grid_->VisibleColumn(section);
    return col ? Q(col->TitleCaption()) : QVariant();
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    TColumn* col = grid_->VisibleColumn(index.column());
    bool editable = col && !col->ReadOnly && !grid_->ReadOnly() && (grid_->Options() & dgEditing);
    if (col && col->CheckBox && editable) f |= Qt::ItemIsUserCheckable;
    if (col && !col->CheckBox && editable) f |= Qt::ItemIsEditable;
    return f;
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role == Qt::CheckStateRole) {
      Dispatch(grid_, [&] { grid_->UserToggleCheck(index.row(), index.column()); });
      return true;
    }
    if (role == Qt::EditRole) {
      Dispatch(grid_, [&] {
        grid_->EditCellValue(index.row(), index.column(), detail::S(value.toString()));
      });
      return true;
    }
    return false;
  }
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  void RowChanged(int row) {
    if (row >= 0 && row < rowCount({}))
      emit dataChanged(index(row, 0), index(row, std::max(0, columnCount({}) - 1)));
  }

 private:
  TDBGrid* grid_;
};

class GridLink : public data::TDataLink {
 public:
  explicit GridLink(TDBGrid* grid) : grid_(grid) {}
  void ActiveChanged() override { grid_->DataChanged(true); }
  void DataSetChanged() override { grid_->DataChanged(false); }
  void DataSetScrolled(int) override { grid_->Scrolled(); }
  void RecordChanged(data::TField*) override { grid_->RowChanged(); }

 private:
  TDBGrid* grid_;
};

}  // namespace

struct TDBGrid::Impl {
  explicit Impl(TDBGrid* g) : model(g), link(g) {}
  GridModel model;
  GridLink link;
  bool syncing = false;
};

// ---- columns and selection

std::string TColumn::TitleCaption() const {
  if (!title_.empty()) return title_;
  if (data::TField* f = Field()) return f->DisplayLabel();
  return FieldName;
}

data::TField* TColumn::Field() const {
  data::TDataSet* ds = grid_ ? grid_->DataSet() : nullptr;
  return ds && ds->Active() ? ds->FindField(FieldName) : nullptr;
}

int TColumn::Index() const {
  for (int i = 0; grid_ && i < grid_->ColumnCount(); ++i)
    if (grid_->Columns(i) == this) return i;
  return -1;
}

bool TBookmarkList::CurrentRowSelected() const {
  data::TDataSet* ds = grid_ ? grid_->DataSet() : nullptr;
  return ds && ds->Active() && Find(ds->GetBookmark());
}

void TBookmarkList::SetCurrentRowSelected(bool v) {
  data::TDataSet* ds = grid_ ? grid_->DataSet() : nullptr;
  if (ds && ds->Active() && !ds->IsEmpty()) Toggle(ds->GetBookmark(), v);
}

void TBookmarkList::Toggle(const data::TBookmark& b, bool select) {
  if (!b.Valid() || select == Find(b)) return;
  if (select) {
    items_.push_back(b);
    ids_.insert(b.Id);
  } else {
    items_.erase(std::remove(items_.begin(), items_.end(), b), items_.end());
    ids_.erase(b.Id);
  }
  if (grid_) grid_->DataChanged(false);
}

void TBookmarkList::Clear() {
  if (items_.empty()) return;
  items_.clear();
  ids_.clear();
  if (grid_) grid_->DataChanged(false);
}

// ---- grid

TDBGrid::TDBGrid(TComponent* AOwner) : TWinControl(AOwner), impl_(std::make_unique<Impl>(this)) {
  auto* view = new QTableView();
  view->setModel(&impl_->model);
  view->setItemDelegate(new detail::CommitsOnEnter<QStyledItemDelegate>(view));
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->verticalHeader()->setDefaultSectionSize(18);
  view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  AttachPeer(new detail::Peer(this, view));
  SetTabStop(true);
  selectedRows_.grid_ = this;
  QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, view,
                   [this](int section) { Dispatch(this, [&] { UserClickTitle(section); }); });
  QObject::connect(view, &QTableView::clicked, view, [this](const QModelIndex& index) {
    TShiftState shift = 0;
    Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
    if (m & Qt::ControlModifier) shift |= ssCtrl;
    if (m & Qt::ShiftModifier) shift |= ssShift;
    Dispatch(this, [&] { ClickCell(index.row(), index.column(), shift); });
  });
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                   [this](const QModelIndex& current, const QModelIndex&) {
                     if (impl_->syncing || !current.isValid()) return;
                     Dispatch(this, [&] { MoveTo(current.row()); });
                   });
}

TDBGrid::~TDBGrid() {
  impl_->link.SetDataSource(nullptr);
}

data::TDataSource* TDBGrid::DataSource() const {
  return impl_->link.DataSource();
}
data::TDataSet* TDBGrid::DataSet() const {
  return impl_->link.DataSet();
}

void TDBGrid::SetDataSource(data::TDataSource* source) {
  impl_->link.SetDataSource(source);
  DataChanged(true);
}

TColumn* TDBGrid::AddColumn(const std::string& fieldName, const std::string& title, int width) {
  if (defaultColumns_) {
    columns_.clear();
    defaultColumns_ = false;
  }
  auto col = std::make_unique<TColumn>();
  col->FieldName = fieldName;
  col->Width = width;
  col->title_ = title;
  col->grid_ = this;
  columns_.push_back(std::move(col));
  ColumnsChanged();
  return columns_.back().get();
}

void TDBGrid::ClearColumns() {
  columns_.clear();
  defaultColumns_ = true;
  BuildDefaultColumns(true);
  ColumnsChanged();
}

void TDBGrid::BuildDefaultColumns(bool measure) {
  if (!defaultColumns_) return;
  // Widths stay as measured when the data opened, so columns do not jump as rows change.
  std::map<std::string, int> kept;
  if (!measure)
    for (const auto& c : columns_) kept[c->FieldName] = c->Width;
  columns_.clear();
  data::TDataSet* ds = DataSet();
  if (!ds || !ds->Active()) return;
  for (data::TField* f : ds->Fields()) {
    if (!f->Visible()) continue;
    auto col = std::make_unique<TColumn>();
    col->FieldName = f->FieldName();
    col->grid_ = this;
    columns_.push_back(std::move(col));
  }
  auto* view = WidgetOf<QTableView>(this);
  int rows = std::min(RowCount(), detail::kRowsMeasured);
  for (int i = 0; i < VisibleColumnCount(); ++i) {
    TColumn* col = VisibleColumn(i);
    if (auto it = kept.find(col->FieldName); it != kept.end()) {
      col->Width = it->second;
      continue;
    }
    // What the column shows, title and formatted values, not the field's length.
    std::vector<std::string> texts;
    for (int r = 0; r < rows; ++r) texts.push_back(CellText(r, i));
    col->Width = detail::FitColumnWidth(view->font(), view->horizontalHeader()->font(),
                                        col->TitleCaption(), texts);
  }
}

void TDBGrid::MoveColumn(int from, int to) {
  const int n = ColumnCount();
  if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
  auto it = columns_.begin();
  if (from < to)
    std::rotate(it + from, it + from + 1, it + to + 1);
  else
    std::rotate(it + to, it + from, it + from + 1);
  ColumnsChanged();
}

void TDBGrid::ColumnsChanged() {
  impl_->model.Reset();
  auto* view = WidgetOf<QTableView>(this);
  detail::FitColumnsToRoom(view, 0, [this, view] {
    detail::TColumnWidths w;
    for (int i = 0; i < VisibleColumnCount(); ++i) w.given.push_back(VisibleColumn(i)->Width);
    w.needed = [this, view](int i) {
      TColumn* col = VisibleColumn(i);
      if (col->CheckBox) return 0;
      const int rows = std::min(RowCount(), detail::kRowsMeasured);
      std::vector<std::string> texts;
      for (int r = 0; r < rows; ++r) texts.push_back(CellText(r, i));
      return detail::FitColumnWidth(view->font(), view->horizontalHeader()->font(),
                                    col->TitleCaption(), texts);
    };
    return w;
  });
  Scrolled();
}

void TDBGrid::SetOptions(TDBGridOptions options) {
  options_ = options;
  auto* view = WidgetOf<QTableView>(this);
  view->horizontalHeader()->setVisible(options & dgTitles);
  view->verticalHeader()->setVisible(options & dgIndicator);
  view->setShowGrid(options & (dgColLines | dgRowLines));
  view->setSelectionBehavior((options & dgRowSelect) ? QAbstractItemView::SelectRows
                                                     : QAbstractItemView::SelectItems);
  if (!(options & dgMultiSelect)) selectedRows_.Clear();
}

void TDBGrid::SetSelectedIndex(int index) {
  if (index < 0 || index >= ColumnCount() || index == selectedIndex_) return;
  selectedIndex_ = index;
  if (OnColEnter) OnColEnter(this);
}

data::TField* TDBGrid::SelectedField() const {
  return selectedIndex_ < ColumnCount() ? Columns(selectedIndex_)->Field() : nullptr;
}

int TDBGrid::RowCount() const {
  data::TDataSet* ds = DataSet();
  return ds && ds->Active() ? ds->RecordCount() : 0;
}

int TDBGrid::VisibleColumnCount() const {
  return static_cast<int>(
      std::count_if(columns_.begin(), columns_.end(), [](const auto& c) { return c->Visible; }));
}

TColumn* TDBGrid::VisibleColumn(int index) const {
  for (const auto& c : columns_)
    if (c->Visible && index-- == 0) return c.get();
  return nullptr;
}

std::string TDBGrid::CellText(int row, int visibleColumn) const {
  data::TDataSet* ds = DataSet();
  TColumn* col = VisibleColumn(visibleColumn);
  data::TField* f = col ? col->Field() : nullptr;
  if (!f || row < 0 || row >= RowCount()) return "";
  RowPeek peek(ds, row);
  return f->DisplayText();
}

std::string TDBGrid::CellEditText(int row, int visibleColumn) const {
  data::TDataSet* ds = DataSet();
  TColumn* col = VisibleColumn(visibleColumn);
  data::TField* f = col ? col->Field() : nullptr;
  if (!f || row < 0 || row >= RowCount()) return "";
  RowPeek peek(ds, row);
  return f->Text();
}

bool TDBGrid::CheckCell(int row, int visibleColumn) const {
  data::TDataSet* ds = DataSet();
  TColumn* col = VisibleColumn(visibleColumn);
  data::TField* f = col ? col->Field() : nullptr;
  if (!f || row < 0 || row >= RowCount()) return false;
  RowPeek peek(ds, row);
  return SameText(f->AsString(), col->ValueChecked);
}

TCellStyle TDBGrid::CellStyle(int row, int visibleColumn) const {
  TCellStyle style;
  style.Color = Color();
  style.FontColor = Font().Color;
  data::TDataSet* ds = DataSet();
  TColumn* col = VisibleColumn(visibleColumn);
  if (!ds || !col || row < 0 || row >= RowCount()) return style;
  bool selected = selectedRows_.Find(ds->BookmarkAt(row)) || row == CurrentRow();
  if (selected) {
    style.Color = clHighlight;
    style.FontColor = clHighlightText;
  }
  if (OnDrawColumnCell) {
    RowPeek peek(ds, row);
    OnDrawColumnCell(const_cast<TDBGrid*>(this), col, selected, style);
  }
  return style;
}

int TDBGrid::CurrentRow() const {
  data::TDataSet* ds = DataSet();
  return ds && ds->Active() ? ds->RecNo() - 1 : -1;
}

void TDBGrid::DataChanged(bool structure) {
  if (structure || defaultColumns_) BuildDefaultColumns(structure);
  ColumnsChanged();
}

void TDBGrid::Scrolled() {
  auto* view = WidgetOf<QTableView>(this);
  impl_->syncing = true;
  int row = CurrentRow();
  if (row >= 0 && row < impl_->model.rowCount({})) {
    QModelIndex idx = impl_->model.index(row, 0);
    view->selectionModel()->setCurrentIndex(
        idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(idx);
  }
  impl_->syncing = false;
}

void TDBGrid::RowChanged() {
  impl_->model.RowChanged(CurrentRow());
}

void TDBGrid::MoveTo(int row) {
  data::TDataSet* ds = DataSet();
  if (!ds || !ds->Active() || row < 0 || row >= ds->RecordCount()) return;
  if (ds->RecNo() != row + 1) ds->SetRecNo(row + 1);
}

void TDBGrid::UserClickTitle(int visibleColumn) {
  if (TColumn* col = VisibleColumn(visibleColumn); col && OnTitleClick) OnTitleClick(col);
}

void TDBGrid::UserClickCell(int row, int visibleColumn, TShiftState shift) {
  detail::HandsOn(this);
  ClickCell(row, visibleColumn, shift);
}

void TDBGrid::ClickCell(int row, int visibleColumn, TShiftState shift) {
  data::TDataSet* ds = DataSet();
  if (!ds || !ds->Active()) return;
  int from = CurrentRow();
  MoveTo(row);
  if (TColumn* col = VisibleColumn(visibleColumn)) {
    SetSelectedIndex(col->Index());
    if (options_ & dgMultiSelect) {
      if (shift & ssCtrl) {
        selectedRows_.Toggle(ds->BookmarkAt(row), !selectedRows_.Find(ds->BookmarkAt(row)));
      } else if (shift & ssShift) {
        for (int r = std::min(from, row); r <= std::max(from, row); ++r)
          selectedRows_.Toggle(ds->BookmarkAt(r), true);
      } else {
        selectedRows_.Clear();
      }
    }
    if (OnCellClick) OnCellClick(col);
  }
}

void TDBGrid::UserToggleCheck(int row, int visibleColumn) {
  TColumn* col = VisibleColumn(visibleColumn);
  if (!col || !col->CheckBox || col->ReadOnly || readOnly_ || !(options_ & dgEditing)) return;
  data::TDataSet* ds = DataSet();
  data::TField* f = col->Field();
  if (!f || f->ReadOnly() || !ds->CanModify()) return;
  MoveTo(row);
  bool checked = SameText(f->AsString(), col->ValueChecked);
  if (ds->State() != data::dsEdit && ds->State() != data::dsInsert) DataSource()->Edit();
  f->SetAsString(checked ? col->ValueUnchecked : col->ValueChecked);
  ds->Post();
}

void TDBGrid::UserEditCell(int row, int visibleColumn, const std::string& text) {
  auto* view = WidgetOf<QTableView>(this);
  const QModelIndex cell = view->model()->index(row, visibleColumn);
  if (!cell.isValid() || !(view->model()->flags(cell) & Qt::ItemIsEditable)) return;
  detail::HandsOn(this);
  Dispatch(this, [&] { ClickCell(row, visibleColumn); });
  detail::TypeIntoCell(view, cell, text);
}

void TDBGrid::EditCellValue(int row, int visibleColumn, const std::string& text) {
  TColumn* col = VisibleColumn(visibleColumn);
  if (!col || col->CheckBox || col->ReadOnly || readOnly_ || !(options_ & dgEditing)) return;
  data::TDataSet* ds = DataSet();
  data::TField* f = col->Field();
  if (!f || f->ReadOnly() || !ds->CanModify()) return;
  MoveTo(row);
  if (ds->State() != data::dsEdit && ds->State() != data::dsInsert) DataSource()->Edit();
  f->SetText(text);
}

}  // namespace vcl
