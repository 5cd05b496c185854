#include "platform/vcl/cxGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>

#include <climits>

#include <algorithm>
#include <map>
#include <functional>
#include <numeric>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/QtPeer.h"
#include "platform/vcl/cxLocalizer.h"

namespace vcl {

using detail::Dispatch;
using detail::Q;
using detail::WidgetOf;

namespace {

// A font with what a style's font sets: its face, its size (points) and its attributes.
QFont FonteCom(QFont base, const std::string& nome, int tamanho, TFontStyles estilo) {
  if (!nome.empty()) base.setFamily(Q(nome));
  if (tamanho > 0) base.setPointSize(tamanho);
  base.setBold(estilo & fsBold);
  base.setItalic(estilo & fsItalic);
  base.setStrikeOut(estilo & fsStrikeOut);
  base.setUnderline(estilo & fsUnderline);
  return base;
}
QFont FonteDoEstilo(const TcxStyle* s, QFont base, TFontStyles semEstilo = 0) {
  if (!s || !(s->AssignedValues() & svFont)) {
    base.setBold(semEstilo & fsBold);
    return base;
  }
  return FonteCom(base, s->Font().Name, s->Font().Size, s->Font().Style | semEstilo);
}

class Peek {
 public:
  Peek(data::TDataSet* ds, int row) : ds_(ds) { ds_->PeekRow(row); }
  ~Peek() { ds_->EndPeek(); }
  Peek(const Peek&) = delete;
  Peek& operator=(const Peek&) = delete;

 private:
  data::TDataSet* ds_;
};

bool IsNumber(const rtl::Variant& v) {
  return v.Type() == rtl::VarType::Integer || v.Type() == rtl::VarType::Float;
}

// Nulls first, numbers and dates by value, text by its characters.
int Compare(const rtl::Variant& a, const rtl::Variant& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
  if (IsNumber(a) && IsNumber(b)) {
    double x = a.AsFloat(), y = b.AsFloat();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (a.Type() == rtl::VarType::DateTime && b.Type() == rtl::VarType::DateTime) {
    auto x = a.AsDateTime(), y = b.AsDateTime();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // Sorting a list compares each text many times: no copies of it.
  if (auto x = a.TextView())
    if (auto y = b.TextView()) return x->compare(*y);
  return a.AsString().compare(b.AsString());
}

class ViewLink : public data::TDataLink {
 public:
  explicit ViewLink(TcxGridDBTableView* v) : v_(v) {}
  void ActiveChanged() override { v_->Invalidate(); }
  void DataSetChanged() override { v_->Invalidate(); }
  void RecordChanged(data::TField*) override { v_->Invalidate(); }
  void DataSetScrolled(int) override {
    if (v_->OnFocusedRecordChanged) v_->OnFocusedRecordChanged(v_);
  }

 private:
  TcxGridDBTableView* v_;
};

}  // namespace

// ---- columns

void TcxGridDBColumn::SetVisible(bool v) {
  visible_ = v;
  if (view_) view_->ColumnChanged();
}

int TcxGridDBColumn::Index() const {
  if (!view_) return -1;
  for (int i = 0; i < view_->ColumnCount(); ++i)
    if (view_->Columns(i) == this) return i;
  return -1;
}

void TcxGridDBColumn::SetIndex(int index) {
  if (!view_) return;
  auto& cols = view_->columns_;
  cols.erase(std::find(cols.begin(), cols.end(), this));
  index = std::clamp(index, 0, static_cast<int>(cols.size()));
  cols.insert(cols.begin() + index, this);
  view_->ColumnChanged();
}

void TcxGridDBColumn::SetSortOrder(TcxDataSortOrder order) {
  sortOrder_ = order;
  if (view_) view_->Invalidate();
}

void TcxGridDBColumn::SetGroupIndex(int index) {
  groupIndex_ = index;
  if (view_) view_->Invalidate();
}

void TcxGridDBColumn::SetBandIndex(int index) {
  bandIndex_ = index;
  if (view_) view_->ColumnChanged();
}

std::string TcxGridDBColumn::DisplayCaption() const {
  if (!Caption.empty()) return Caption;
  if (data::TField* f = Field()) return f->DisplayLabel();
  return FieldName;
}

data::TField* TcxGridDBColumn::Field() const {
  data::TDataSet* ds = view_ ? view_->DataSet() : nullptr;
  return ds && ds->Active() ? ds->FindField(FieldName) : nullptr;
}

// ---- view

TcxGridDBTableView::TcxGridDBTableView(TComponent* AOwner)
    : TComponent(AOwner), link_(std::make_unique<ViewLink>(this)) {}

TcxGridDBTableView::~TcxGridDBTableView() {
  link_.reset();
  for (TcxGridDBColumn* c : columns_) c->view_ = nullptr;
}

data::TDataSource* TcxGridDBTableView::DataSource() const {
  return link_->DataSource();
}
data::TDataSet* TcxGridDBTableView::DataSet() const {
  return link_->DataSet();
}

void TcxGridDBTableView::SetDataSource(data::TDataSource* source) {
  link_->SetDataSource(source);
  Invalidate();
}

TcxGridDBColumn* TcxGridDBTableView::CreateColumn() {
  TcxGridDBColumn* c = InheritsFrom("TcxGridDBBandedTableView")
                           ? new TcxGridDBBandedColumn(Owner() ? Owner() : this)
                           : new TcxGridDBColumn(Owner() ? Owner() : this);
  c->view_ = this;
  c->FreeNotification(this);
  columns_.push_back(c);
  ColumnChanged();
  return c;
}

void TcxGridDBTableView::Notification(TComponent* component) {
  if (component == detail_) detail_ = nullptr;
  if (component == styleSheet_) {
    styleSheet_ = nullptr;
    Invalidate();
  }
  auto it = std::find(columns_.begin(), columns_.end(), component);
  if (it != columns_.end()) {
    columns_.erase(it);
    std::erase_if(filter_, [&](const auto& f) { return f.first == component; });
    footer_.erase(std::remove_if(footer_.begin(), footer_.end(),
                                 [&](auto& s) { return s.Column == component; }),
                  footer_.end());
    groupSummaries_.erase(std::remove_if(groupSummaries_.begin(), groupSummaries_.end(),
                                         [&](auto& s) { return s.Column == component; }),
                          groupSummaries_.end());
    Invalidate();
  }
}

void TcxGridDBTableView::SetStyleSheet(TcxGridTableViewStyleSheet* sheet) {
  if (styleSheet_) styleSheet_->RemoveFreeNotification(this);
  styleSheet_ = sheet;
  if (sheet) sheet->FreeNotification(this);
  Invalidate();
}

TcxStyle* TcxGridDBTableView::ElementStyle(TcxStyle* TcxGridTableViewStyles::*element) const {
  return styleSheet_ ? styleSheet_->Styles.*element : nullptr;
}

TcxGridDBColumn* TcxGridDBTableView::GetColumnByFieldName(const std::string& name) const {
  for (TcxGridDBColumn* c : columns_)
    if (SameText(c->FieldName, name)) return c;
  return nullptr;
}

std::vector<TcxGridDBColumn*> TcxGridDBTableView::ShownColumns() const {
  std::vector<TcxGridDBColumn*> out;
  for (TcxGridDBColumn* c : columns_)
    if (c->Visible()) out.push_back(c);
  return out;
}

int TcxGridDBTableView::VisibleColumnCount() const {
  return static_cast<int>(ShownColumns().size());
}

TcxGridDBColumn* TcxGridDBTableView::VisibleColumns(int index) const {
  std::vector<TcxGridDBColumn*> shown = ShownColumns();
  return index >= 0 && index < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(index)]
                                                              : nullptr;
}

int TcxGridDBTableView::AddFooterSummary(TcxGridDBColumn* column, TcxSummaryKind kind,
                                         const std::string& format) {
  footer_.push_back({column, kind, format});
  return static_cast<int>(footer_.size()) - 1;
}

int TcxGridDBTableView::AddGroupSummary(TcxGridDBColumn* column, TcxSummaryKind kind,
                                        const std::string& format) {
  groupSummaries_.push_back({column, kind, format});
  return static_cast<int>(groupSummaries_.size()) - 1;
}

void TcxGridDBTableView::Invalidate() {
  dirty_ = true;
  if (updating_ > 0) {
    changedWhileUpdating_ = true;
    return;
  }
  if (onChanged_) onChanged_();
}

void TcxGridDBTableView::EndUpdate() {
  if (updating_ == 0 || --updating_ > 0 || !changedWhileUpdating_) return;
  changedWhileUpdating_ = false;
  if (onChanged_) onChanged_();
}

void TcxGridDBTableView::ColumnChanged() {
  Invalidate();
}

std::vector<TcxGridDBColumn*> TcxGridDBTableView::GroupColumns() const {
  std::vector<TcxGridDBColumn*> g;
  for (TcxGridDBColumn* c : columns_)
    if (c->GroupIndex() >= 0) g.push_back(c);
  std::stable_sort(g.begin(), g.end(),
                   [](auto* a, auto* b) { return a->GroupIndex() < b->GroupIndex(); });
  return g;
}

void TcxGridDBTableView::Build() const {
  if (!dirty_) return;
  dirty_ = false;
  rows_.clear();
  groups_.clear();
  data::TDataSet* ds = DataSet();
  if (!ds || !ds->Active()) return;
  int n = ds->RecordCount();
  std::vector<TcxGridDBColumn*> groupCols = GroupColumns();
  std::vector<std::pair<data::TField*, int>> keys;  // field, direction
  for (TcxGridDBColumn* c : groupCols)
    if (data::TField* f = c->Field()) keys.emplace_back(f, c->SortOrder() == soDescending ? -1 : 1);
  for (TcxGridDBColumn* c : columns_)
    if (c->SortOrder() != soNone && c->GroupIndex() < 0)
      if (data::TField* f = c->Field())
        keys.emplace_back(f, c->SortOrder() == soDescending ? -1 : 1);
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  if (!filter_.empty())
    order.erase(std::remove_if(order.begin(), order.end(), [&](int r) { return !PassaFiltro(r); }),
                order.end());
  std::vector<std::vector<rtl::Variant>> values;
  if (!keys.empty()) {
    values.resize(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
      Peek peek(ds, r);
      for (auto& k : keys) values[static_cast<size_t>(r)].push_back(k.first->Value());
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      for (size_t i = 0; i < keys.size(); ++i) {
        int c = Compare(values[static_cast<size_t>(a)][i], values[static_cast<size_t>(b)][i]);
        if (c) return c * keys[i].second < 0;
      }
      return false;
    });
  }
  size_t groupDepth = std::min(groupCols.size(), keys.size());
  if (groupDepth == 0) {
    for (int r : order) rows_.push_back({r, 0, 0});
    return;
  }
  // Group rows: one per distinct key prefix, each followed by its content when expanded.
  std::vector<std::string> current;
  std::vector<bool> open(groupDepth, true);
  std::vector<size_t> groupAt(groupDepth, 0);
  for (int r : order) {
    std::vector<std::string> key;
    for (size_t i = 0; i < groupDepth; ++i)
      key.push_back(values[static_cast<size_t>(r)][i].AsString());
    size_t same = 0;
    if (!current.empty())
      while (same < groupDepth && key[same] == current[same]) ++same;
    if (current.empty()) same = 0;
    for (size_t level = same; level < groupDepth; ++level) {
      std::vector<std::string> prefix(key.begin(), key.begin() + static_cast<long>(level) + 1);
      Group g{prefix, {}, expandedKeys_.count(prefix) > 0};
      groups_.push_back(g);
      groupAt[level] = groups_.size() - 1;
      bool parentOpen = level == 0 || open[level - 1];
      if (parentOpen) rows_.push_back({-1, static_cast<int>(level), groups_.size() - 1});
      open[level] = parentOpen && g.expanded;
    }
    for (size_t level = 0; level < groupDepth; ++level)
      groups_[groupAt[level]].records.push_back(r);
    if (open[groupDepth - 1]) rows_.push_back({r, static_cast<int>(groupDepth), 0});
    current = key;
  }
}

int TcxGridDBTableView::ViewRowCount() const {
  Build();
  return static_cast<int>(rows_.size());
}

bool TcxGridDBTableView::IsGroupRow(int viewRow) const {
  Build();
  return viewRow >= 0 && viewRow < ViewRowCount() && rows_[static_cast<size_t>(viewRow)].record < 0;
}

int TcxGridDBTableView::GroupLevel(int viewRow) const {
  Build();
  return rows_.at(static_cast<size_t>(viewRow)).level;
}

std::string TcxGridDBTableView::GroupRowText(int viewRow) const {
  if (!IsGroupRow(viewRow)) return "";
  const ViewRow& row = rows_[static_cast<size_t>(viewRow)];
  const Group& g = groups_[row.group];
  auto cols = GroupColumns();
  std::string caption = static_cast<size_t>(row.level) < cols.size()
                            ? cols[static_cast<size_t>(row.level)]->DisplayCaption()
                            : "";
  return caption + ": " + g.key.back();
}

bool TcxGridDBTableView::Expanded(int viewRow) const {
  if (!IsGroupRow(viewRow)) return false;
  return groups_[rows_[static_cast<size_t>(viewRow)].group].expanded;
}

void TcxGridDBTableView::SetExpanded(int viewRow, bool expanded) {
  if (!IsGroupRow(viewRow)) return;
  const auto& key = groups_[rows_[static_cast<size_t>(viewRow)].group].key;
  if (expanded)
    expandedKeys_.insert(key);
  else
    expandedKeys_.erase(key);
  Invalidate();
}

void TcxGridDBTableView::FullExpand() {
  // One build lists the groups of every level, collapsed or not: open them all, rebuild once.
  Build();
  bool changed = false;
  for (const Group& g : groups_) changed = expandedKeys_.insert(g.key).second || changed;
  if (changed) Invalidate();
}

void TcxGridDBTableView::FullCollapse() {
  expandedKeys_.clear();
  Invalidate();
}

int TcxGridDBTableView::RecordIndex(int viewRow) const {
  Build();
  if (viewRow < 0 || viewRow >= static_cast<int>(rows_.size())) return -1;
  return rows_[static_cast<size_t>(viewRow)].record;
}

std::vector<int> TcxGridDBTableView::VisibleRecords() const {
  Build();
  std::vector<int> out;
  for (const ViewRow& r : rows_)
    if (r.record >= 0) out.push_back(r.record);
  return out;
}

rtl::Variant TcxGridDBTableView::CellValue(int viewRow, int visibleColumn) const {
  int rec = RecordIndex(viewRow);
  TcxGridDBColumn* col = VisibleColumns(visibleColumn);
  data::TField* f = col ? col->Field() : nullptr;
  if (rec < 0 || !f) return {};
  Peek peek(DataSet(), rec);
  return f->Value();
}

std::string TcxGridDBTableView::CellText(int viewRow, int visibleColumn) const {
  if (IsGroupRow(viewRow)) return visibleColumn == 0 ? GroupRowText(viewRow) : "";
  int rec = RecordIndex(viewRow);
  TcxGridDBColumn* col = VisibleColumns(visibleColumn);
  data::TField* f = col ? col->Field() : nullptr;
  if (rec < 0 || !f) return "";
  Peek peek(DataSet(), rec);
  return f->DisplayText();
}

std::string TcxGridDBTableView::CellEditText(int viewRow, int visibleColumn) const {
  if (IsGroupRow(viewRow)) return "";
  int rec = RecordIndex(viewRow);
  TcxGridDBColumn* col = VisibleColumns(visibleColumn);
  data::TField* f = col ? col->Field() : nullptr;
  if (rec < 0 || !f) return "";
  Peek peek(DataSet(), rec);
  return f->Text();
}

rtl::Variant TcxGridDBTableView::RecordValue(int record, int visibleColumn) const {
  TcxGridDBColumn* col = VisibleColumns(visibleColumn);
  data::TField* f = col ? col->Field() : nullptr;
  if (record < 0 || !f || record >= DataSet()->RecordCount()) return {};
  Peek peek(DataSet(), record);
  return f->Value();
}

int TcxGridDBColumn::DisplayWidth() const {
  if (Width > 0 || !view_) return Width;
  return ContentWidth();
}

int TcxGridDBColumn::ContentWidth() const {
  if (!view_) return Width;
  std::vector<std::string> texts;
  data::TField* f = Field();
  if (f && !CheckBox) {  // a box is as wide as its title
    std::vector<int> records = view_->VisibleRecords();
    data::TDataSet* ds = view_->DataSet();
    for (size_t i = 0; i < records.size() && i < static_cast<size_t>(detail::kRowsMeasured); ++i) {
      Peek peek(ds, records[i]);
      texts.push_back(f->DisplayText());
    }
  }
  const QFont cell = FonteDoEstilo(view_->ElementStyle(&TcxGridTableViewStyles::Content), QFont());
  const QFont title =
      FonteDoEstilo(view_->ElementStyle(&TcxGridTableViewStyles::Header), QFont(), fsBold);
  return detail::FitColumnWidth(cell, title, DisplayCaption(), texts);
}

bool TcxGridDBTableView::PassaFiltro(int record) const {
  data::TDataSet* ds = DataSet();
  Peek peek(ds, record);
  for (const auto& [col, values] : filter_) {
    data::TField* f = col->Field();
    if (f && values.count(f->DisplayText()) == 0) return false;
  }
  return true;
}

void TcxGridDBTableView::UserFilterColumn(int visibleColumn,
                                          const std::vector<std::string>& values) {
  TcxGridDBColumn* col = VisibleColumns(visibleColumn);
  if (!col) return;
  std::erase_if(filter_, [col](const auto& f) { return f.first == col; });
  if (!values.empty())
    filter_.emplace_back(col, std::set<std::string>(values.begin(), values.end()));
  ColumnChanged();
}

void TcxGridDBTableView::ClearFilter() {
  filter_.clear();
  ColumnChanged();
}

std::string TcxGridDBTableView::RecordText(int record, int visibleColumn) const {
  TcxGridDBColumn* col = VisibleColumns(visibleColumn);
  data::TField* f = col ? col->Field() : nullptr;
  if (record < 0 || !f || record >= DataSet()->RecordCount()) return "";
  Peek peek(DataSet(), record);
  return f->DisplayText();
}

namespace {
// What a style sets, laid over a cell's colours and font.
void Aplica(TCellStyle& cell, const TcxStyle* s) {
  if (!s) return;
  if (s->AssignedValues() & svColor) cell.Color = s->Color();
  if (s->AssignedValues() & svTextColor) cell.FontColor = s->TextColor();
  if (s->AssignedValues() & svFont) {
    cell.FontName = s->Font().Name;
    cell.FontSize = s->Font().Size;
    cell.FontStyle = s->Font().Style;
  }
}

TCellStyle StyleAs(const TcxGridDBTableView* view, data::TDataSet* ds, int rec, int viewRow,
                   TcxGridDBColumn* col, bool selected, bool focused) {
  TCellStyle style;
  Aplica(style, view->ElementStyle(&TcxGridTableViewStyles::Content));
  Aplica(style, view->ElementStyle(viewRow % 2 == 0 ? &TcxGridTableViewStyles::ContentEven
                                                    : &TcxGridTableViewStyles::ContentOdd));
  if (selected) {
    style.Color = clHighlight;
    style.FontColor = clHighlightText;
    TcxStyle* s = focused ? view->ElementStyle(&TcxGridTableViewStyles::Selection) : nullptr;
    if (!s) s = view->ElementStyle(&TcxGridTableViewStyles::Inactive);
    if (!s) s = view->ElementStyle(&TcxGridTableViewStyles::Selection);
    Aplica(style, s);
  }
  if (view->OnCustomDrawCell) {
    Peek peek(ds, rec);
    view->OnCustomDrawCell(const_cast<TcxGridDBTableView*>(view), col, selected, style);
  }
  return style;
}
}  // namespace

TCellStyle TcxGridDBTableView::CellStyle(int viewRow, int visibleColumn) const {
  TCellPaint p = CellPaint(viewRow, visibleColumn);
  return p.Selected ? p.Selection : p.Own;
}

TcxGridDBTableView::TCellPaint TcxGridDBTableView::CellPaint(int viewRow, int visibleColumn) const {
  TCellPaint paint;
  int rec = RecordIndex(viewRow);
  TcxGridDBColumn* col = VisibleColumns(visibleColumn);
  data::TDataSet* ds = DataSet();
  if (rec < 0 || !col || !ds) return paint;
  paint.Selected = selectedIds_.count(ds->BookmarkAt(rec).Id) > 0 || viewRow == FocusedRow();
  const bool focused = focused_ && focused_();
  paint.Own = StyleAs(this, ds, rec, viewRow, col, false, focused);
  if (paint.Selected) paint.Selection = StyleAs(this, ds, rec, viewRow, col, true, focused);
  return paint;
}

rtl::Variant TcxGridDBTableView::Summarize(const TcxSummaryItem& item,
                                           const std::vector<int>& records) const {
  data::TDataSet* ds = DataSet();
  data::TField* f = item.Column ? item.Column->Field() : nullptr;
  if (!ds || !f) return {};
  if (item.Kind == skCount) return static_cast<long long>(records.size());
  double sum = 0;
  int count = 0;
  rtl::Variant best;
  for (int r : records) {
    Peek peek(ds, r);
    const rtl::Variant& v = f->Value();
    if (v.IsNull()) continue;
    ++count;
    if (item.Kind == skSum || item.Kind == skAverage) sum += v.AsFloat();
    if ((item.Kind == skMin && (best.IsNull() || Compare(v, best) < 0)) ||
        (item.Kind == skMax && (best.IsNull() || Compare(v, best) > 0)))
      best = v;
  }
  switch (item.Kind) {
    case skSum:
      return sum;
    case skAverage:
      return count ? rtl::Variant(sum / count) : rtl::Variant();
    case skMin:
    case skMax:
      return best;
    default:
      return {};
  }
}

rtl::Variant TcxGridDBTableView::FooterSummaryValue(int item) const {
  data::TDataSet* ds = DataSet();
  if (!ds || !ds->Active()) return {};
  std::vector<int> all(static_cast<size_t>(ds->RecordCount()));
  std::iota(all.begin(), all.end(), 0);
  if (!filter_.empty())
    all.erase(std::remove_if(all.begin(), all.end(), [&](int r) { return !PassaFiltro(r); }),
              all.end());
  return Summarize(footer_.at(static_cast<size_t>(item)), all);
}

std::string TcxGridDBTableView::FooterSummaryText(int item) const {
  rtl::Variant v = FooterSummaryValue(item);
  if (v.IsNull()) return "";
  const std::string& format = footer_.at(static_cast<size_t>(item)).Format;
  if (format.empty()) return v.AsString();
  return rtl::FormatFloat(format, v.AsFloat());
}

rtl::Variant TcxGridDBTableView::GroupSummaryValue(int viewRow, int item) const {
  if (!IsGroupRow(viewRow)) return {};
  return Summarize(groupSummaries_.at(static_cast<size_t>(item)),
                   groups_[rows_[static_cast<size_t>(viewRow)].group].records);
}

int TcxGridDBTableView::FocusedRow() const {
  data::TDataSet* ds = DataSet();
  if (!ds || !ds->Active() || ds->IsEmpty()) return -1;
  Build();
  int rec = ds->RecNo() - 1;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].record == rec) return static_cast<int>(i);
  return -1;
}

void TcxGridDBTableView::SetFocusedRow(int viewRow) {
  int rec = RecordIndex(viewRow);
  data::TDataSet* ds = DataSet();
  if (rec >= 0 && ds->RecNo() != rec + 1) ds->SetRecNo(rec + 1);
}

void TcxGridDBTableView::ClearSelection() {
  selected_.clear();
  selectedIds_.clear();
  if (onChanged_) onChanged_();
}

void TcxGridDBTableView::SelectAll() {
  ClearSelection();
  data::TDataSet* ds = DataSet();
  for (int r : VisibleRecords()) {
    selected_.push_back(ds->BookmarkAt(r));
    selectedIds_.insert(selected_.back().Id);
  }
  if (onChanged_) onChanged_();
}

void TcxGridDBTableView::UserClickCell(int viewRow, int visibleColumn, TShiftState shift) {
  if (handsOn_) handsOn_();
  ClickCell(viewRow, visibleColumn, shift);
}

void TcxGridDBTableView::ClickCell(int viewRow, int visibleColumn, TShiftState shift) {
  if (IsGroupRow(viewRow)) {
    SetExpanded(viewRow, !Expanded(viewRow));
    return;
  }
  int rec = RecordIndex(viewRow);
  if (rec < 0) return;
  int from = FocusedRow();
  SetFocusedRow(viewRow);
  MarkClicked(viewRow, rec, from, shift);
  if (OnCellClick) OnCellClick(this, VisibleColumns(visibleColumn));
}

void TcxGridDBTableView::UserMouseMoveCell(int viewRow, int visibleColumn) {
  if (IsGroupRow(viewRow) || RecordIndex(viewRow) < 0) return;
  if (OnMouseMoveCell) OnMouseMoveCell(this, viewRow, VisibleColumns(visibleColumn));
}

void TcxGridDBTableView::UserMouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

void TcxGridDBTableView::UserDblClickCell(int viewRow, int visibleColumn) {
  if (IsGroupRow(viewRow) || RecordIndex(viewRow) < 0) return;
  ClickCell(viewRow, visibleColumn);
  if (OnCellDblClick) OnCellDblClick(this, VisibleColumns(visibleColumn));
}

void TcxGridDBTableView::MarkClicked(int viewRow, int rec, int from, TShiftState shift) {
  if (!MultiSelect) return;
  data::TDataSet* ds = DataSet();
  auto mark = [&](int r, bool on) {
    data::TBookmark b = ds->BookmarkAt(r);
    bool has = selectedIds_.count(b.Id) > 0;
    if (on && !has) {
      selected_.push_back(b);
      selectedIds_.insert(b.Id);
    } else if (!on && has) {
      selected_.erase(std::remove(selected_.begin(), selected_.end(), b), selected_.end());
      selectedIds_.erase(b.Id);
    }
  };
  if (shift & ssCtrl) {
    mark(rec, selectedIds_.count(ds->BookmarkAt(rec).Id) == 0);
  } else if ((shift & ssShift) && from >= 0) {
    for (int i = std::min(from, viewRow); i <= std::max(from, viewRow); ++i)
      if (RecordIndex(i) >= 0) mark(RecordIndex(i), true);
  } else {
    selected_.clear();
    selectedIds_.clear();
    mark(rec, true);
  }
  if (onChanged_) onChanged_();
}

void TcxGridDBTableView::UserClickTitle(int visibleColumn) {
  TcxGridDBColumn* col = VisibleColumns(visibleColumn);
  if (!col || !Sorting) return;
  TcxDataSortOrder next = col->SortOrder() == soAscending ? soDescending : soAscending;
  for (TcxGridDBColumn* c : columns_)
    if (c != col && c->GroupIndex() < 0) c->sortOrder_ = soNone;
  col->SetSortOrder(next);
}

void TcxGridDBTableView::UserToggleCheck(int viewRow, int visibleColumn) {
  TcxGridDBColumn* col = VisibleColumns(visibleColumn);
  int rec = RecordIndex(viewRow);
  data::TField* f = col ? col->Field() : nullptr;
  if (!f || rec < 0 || !col->CheckBox || !col->Editing || !Editing || f->ReadOnly()) return;
  data::TDataSet* ds = DataSet();
  if (!ds->CanModify()) return;
  SetFocusedRow(viewRow);
  bool checked = SameText(f->AsString(), col->ValueChecked);
  if (!ds->Editing()) ds->Edit();
  f->SetAsString(checked ? col->ValueUnchecked : col->ValueChecked);
  // As the component does: the window hears of the new value before the check box posts it.
  if (OnEditValueChanged) OnEditValueChanged(this, col);
  if (ds->Editing()) ds->Post();
}

bool TcxGridDBTableView::UserEditCell(int viewRow, int visibleColumn, const std::string& text) {
  errorText_.clear();
  lastEdit_.reset();
  if (!typing_ || !typing_(viewRow, visibleColumn, text)) return false;
  return lastEdit_.value_or(false);
}

bool TcxGridDBTableView::EditCellValue(int viewRow, int visibleColumn, const std::string& text) {
  lastEdit_ = false;
  errorText_.clear();
  TcxGridDBColumn* col = VisibleColumns(visibleColumn);
  int rec = RecordIndex(viewRow);
  data::TField* f = col ? col->Field() : nullptr;
  if (!f || rec < 0 || !col->Editing || !Editing || f->ReadOnly()) return false;
  data::TDataSet* ds = DataSet();
  if (!ds->CanModify()) return false;
  rtl::Variant value(text);
  // Only the focused row is edited: its record is the current one while the value is checked.
  SetFocusedRow(viewRow);
  if (OnInitEdit) {
    bool readOnly = false;
    OnInitEdit(this, col, readOnly);
    if (readOnly) return false;
  }
  if (col->OnValidate) {
    bool error = false;
    std::string message = cxGetResourceString("cxSEditValidateErrorText");
    col->OnValidate(col, value, message, error);
    if (error) {
      errorText_ = message;
      return false;
    }
  }
  if (!ds->Editing()) ds->Edit();
  if (value.Type() == rtl::VarType::Text)
    f->SetText(value.AsString());
  else
    f->SetValue(value);
  lastEdit_ = true;
  if (OnEditValueChanged) OnEditValueChanged(this, col);
  return true;
}

void TcxGridDBTableView::SetDetail(TcxGridDBTableView* detail, const std::string& masterKey,
                                   const std::string& detailKey) {
  if (detail_ && detail_ != detail) {
    detail_->RemoveFreeNotification(this);
    // The grid that showed it follows the level through this view; a level taken off
    // must not redraw a grid it is no longer in, nor one already gone.
    detail_->SetOnChanged(nullptr);
  }
  detail_ = detail;
  masterKey_ = masterKey;
  detailKey_ = detailKey;
  if (detail) detail->FreeNotification(this);
  expandedMasters_.clear();
  Invalidate();
}

bool TcxGridDBTableView::MasterExpanded(int viewRow) const {
  int rec = RecordIndex(viewRow);
  return rec >= 0 && expandedMasters_.count(DataSet()->BookmarkAt(rec).Id) > 0;
}

void TcxGridDBTableView::SetMasterExpanded(int viewRow, bool expanded) {
  int rec = RecordIndex(viewRow);
  if (rec < 0 || !detail_) return;
  std::uint64_t id = DataSet()->BookmarkAt(rec).Id;
  if (expanded)
    expandedMasters_.insert(id);
  else
    expandedMasters_.erase(id);
  if (onChanged_) onChanged_();
}

std::vector<int> TcxGridDBTableView::DetailRecords(int viewRow) const {
  std::vector<int> out;
  int rec = RecordIndex(viewRow);
  data::TDataSet* master = DataSet();
  data::TDataSet* detail = detail_ ? detail_->DataSet() : nullptr;
  if (rec < 0 || !detail || !detail->Active()) return out;
  data::TField* mk = master->FindField(masterKey_);
  data::TField* dk = detail->FindField(detailKey_);
  if (!mk || !dk) return out;
  rtl::Variant key;
  {
    Peek peek(master, rec);
    key = mk->Value();
  }
  for (int r = 0; r < detail->RecordCount(); ++r) {
    Peek peek(detail, r);
    if (Compare(dk->Value(), key) == 0) out.push_back(r);
  }
  return out;
}

TGridExport TcxGridDBTableView::ExportData(bool selectedOnly) const {
  TGridExport out;
  std::vector<data::TField*> fields;
  for (int c = 0; c < VisibleColumnCount(); ++c) {
    TcxGridDBColumn* col = VisibleColumns(c);
    out.Titles.push_back(col->DisplayCaption());
    out.Widths.push_back(col->DisplayWidth());
    fields.push_back(col->Field());
  }
  data::TDataSet* ds = DataSet();
  if (!ds || !ds->Active()) return out;
  for (int r : VisibleRecords()) {
    if (selectedOnly && selectedIds_.count(ds->BookmarkAt(r).Id) == 0) continue;
    Peek peek(ds, r);
    std::vector<rtl::Variant> row;
    for (data::TField* f : fields) row.push_back(f ? f->Value() : rtl::Variant());
    out.Rows.push_back(std::move(row));
  }
  return out;
}

int TcxGridDBBandedTableView::AddBand(const std::string& caption, int width) {
  bands_.push_back({caption, true, width, false});
  Invalidate();
  return static_cast<int>(bands_.size()) - 1;
}

std::vector<TcxGridDBColumn*> TcxGridDBBandedTableView::ShownColumns() const {
  if (bands_.empty()) return TcxGridDBTableView::ShownColumns();
  std::vector<TcxGridDBColumn*> out;
  for (int b = 0; b < BandCount(); ++b)
    if (bands_[static_cast<size_t>(b)].Visible)
      for (TcxGridDBColumn* c : BandColumns(b)) out.push_back(c);
  return out;
}

std::vector<TcxGridDBColumn*> TcxGridDBBandedTableView::BandColumns(int band) const {
  std::vector<TcxGridDBColumn*> out;
  for (TcxGridDBColumn* c : columns_)
    if (c->Visible() && c->BandIndex() == band) out.push_back(c);
  return out;
}

// ---- grid control

namespace {

// One line of the widget: a row of the view, or (under an expanded master row) the detail's
// header line, one of its rows, or its no-data line.
struct Line {
  enum Kind { Master, DetailHeader, DetailRow, DetailEmpty };
  Kind kind = Master;
  int viewRow = 0;
  int record = -1;  // detail dataset row
  bool operator==(const Line&) const = default;
};

QFont FontOf(TFontStyles s) {
  QFont f;
  f.setBold(s & fsBold);
  f.setItalic(s & fsItalic);
  f.setStrikeOut(s & fsStrikeOut);
  f.setUnderline(s & fsUnderline);
  return f;
}

// A selected row: its own background with a touch of the selection colour, which also
// frames the row.
constexpr int kFrameRole = Qt::UserRole + 1;
QColor Tinta(const QColor& fundo, const QColor& selecao) {
  auto mistura = [](int a, int b) { return (a * 4 + b) / 5; };
  return QColor(mistura(fundo.red(), selecao.red()), mistura(fundo.green(), selecao.green()),
                mistura(fundo.blue(), selecao.blue()));
}

class ViewModel : public QAbstractTableModel {
 public:
  TcxGridDBTableView* view = nullptr;

  TcxGridDBTableView* Detail() const { return view ? view->DetailView() : nullptr; }
  // The column of expand marks, when there is a detail level.
  int Offset() const { return Detail() ? 1 : 0; }
  Line LineAt(int row) const {
    if (!mapped_) return {Line::Master, row, -1};
    return lines_.at(static_cast<size_t>(row));
  }

  int rowCount(const QModelIndex& p) const override {
    if (p.isValid() || !view) return 0;
    return mapped_ ? static_cast<int>(lines_.size()) : view->ViewRowCount();
  }
  int columnCount(const QModelIndex& p) const override {
    if (p.isValid() || !view) return 0;
    int n = view->VisibleColumnCount();
    if (TcxGridDBTableView* d = Detail()) n = std::max(n, d->VisibleColumnCount());
    return Offset() + n;
  }
  // Painting must never throw into Qt: a failing display callback shows an empty cell.
  QVariant data(const QModelIndex& i, int role) const override {
    try {
      if (!view || !i.isValid()) return {};
      Line line = LineAt(i.row());
      int c = i.column() - Offset();
      if (line.kind == Line::Master)
        return c < 0 ? Mark(line.viewRow, role) : Data(line.viewRow, c, role);
      return DetailData(line, c, role);
    } catch (...) {
      return {};
    }
  }
  QVariant Mark(int viewRow, int role) const {
    if (view->IsGroupRow(viewRow)) return {};
    if (role == Qt::DisplayRole) return view->MasterExpanded(viewRow) ? "-" : "+";
    if (role == Qt::TextAlignmentRole) return Qt::AlignCenter;
    return {};
  }
  QVariant DetailData(const Line& line, int c, int role) const {
    TcxGridDBTableView* d = Detail();
    if (c < 0 || !d) return {};
    switch (line.kind) {
      case Line::DetailHeader:
        if (role == Qt::DisplayRole) {
          TcxGridDBColumn* col = d->VisibleColumns(c);
          return col ? Q(col->DisplayCaption()) : QVariant();
        }
        if (role == Qt::BackgroundRole) return QBrush(detail::ToQColor(clBtnFace));
        if (role == Qt::FontRole) return FontOf(fsBold);
        return {};
      case Line::DetailRow: {
        TcxGridDBColumn* col = d->VisibleColumns(c);
        if (!col) return {};
        if (role == Qt::DisplayRole && !col->CheckBox) return Q(d->RecordText(line.record, c));
        if (role == Qt::CheckStateRole && col->CheckBox)
          return SameText(d->RecordValue(line.record, c).AsString(), col->ValueChecked)
                     ? Qt::Checked
                     : Qt::Unchecked;
        return {};
      }
      case Line::DetailEmpty:
        if (c != 0) return {};
        if (role == Qt::DisplayRole) return Q(NoDataText());
        if (role == Qt::ForegroundRole) return QBrush(detail::ToQColor(clGrayText));
        return {};
      default:
        return {};
    }
  }
  QVariant Data(int row, int column, int role) const {
    TcxGridDBColumn* col = view->VisibleColumns(column);
    bool group = view->IsGroupRow(row);
    if (!col && !group) return {};
    switch (role) {
      case Qt::DisplayRole:
        if (col && col->CheckBox && !group) return {};
        return Q(view->CellText(row, column));
      case Qt::EditRole:
        // Without it an editor opens empty, and leaving it writes the cell blank.
        if (!col || col->CheckBox || group) return {};
        return Q(view->CellEditText(row, column));
      case Qt::CheckStateRole:
        if (!col || !col->CheckBox || group) return {};
        return SameText(view->CellValue(row, column).AsString(), col->ValueChecked) ? Qt::Checked
                                                                                    : Qt::Unchecked;
      case Qt::TextAlignmentRole: {
        if (!col || group) return {};
        Qt::Alignment a = col->Alignment == taRightJustify ? Qt::AlignRight
                          : col->Alignment == taCenter     ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
        return static_cast<int>(a | Qt::AlignVCenter);
      }
      case Qt::BackgroundRole: {
        if (group) {
          const TcxStyle* s = view->ElementStyle(&TcxGridTableViewStyles::Group);
          if (!s || !(s->AssignedValues() & svColor)) return {};
          return QBrush(detail::ToQColor(s->Color()));
        }
        const TcxGridDBTableView::TCellPaint p = view->CellPaint(row, column);
        const QColor fundo = detail::ToQColor(p.Own.Color);
        return QBrush(p.Selected ? Tinta(fundo, detail::ToQColor(p.Selection.Color)) : fundo);
      }
      case Qt::ForegroundRole:
        if (group) {
          const TcxStyle* s = view->ElementStyle(&TcxGridTableViewStyles::Group);
          if (!s || !(s->AssignedValues() & svTextColor)) return {};
          return QBrush(detail::ToQColor(s->TextColor()));
        }
        return QBrush(detail::ToQColor(view->CellPaint(row, column).Own.FontColor));
      case kFrameRole: {
        if (group) return {};
        const TcxGridDBTableView::TCellPaint p = view->CellPaint(row, column);
        if (!p.Selected) return {};
        return detail::ToQColor(p.Selection.Color);
      }
      case Qt::FontRole: {
        if (group)
          return FonteDoEstilo(view->ElementStyle(&TcxGridTableViewStyles::Group), QFont(), fsBold);
        const TCellStyle s = view->CellPaint(row, column).Own;
        if (!s.FontStyle && s.FontName.empty() && s.FontSize <= 0) return {};
        return FonteCom(QFont(), s.FontName, s.FontSize, s.FontStyle);
      }
      default:
        return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (!view || o != Qt::Horizontal) return {};
    if (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole) {
      const TcxStyle* s = view->ElementStyle(&TcxGridTableViewStyles::Header);
      if (!s) return {};
      if (role == Qt::FontRole)
        return (s->AssignedValues() & svFont) ? FonteDoEstilo(s, QFont()) : QVariant();
      if (role == Qt::BackgroundRole)
        return (s->AssignedValues() & svColor) ? QBrush(detail::ToQColor(s->Color())) : QVariant();
      return (s->AssignedValues() & svTextColor) ? QBrush(detail::ToQColor(s->TextColor()))
                                                 : QVariant();
    }
    if (role != Qt::DisplayRole) return {};
    TcxGridDBColumn* col = view->VisibleColumns(section - Offset());
    if (!col) return {};
    // A caption's carriage return breaks the title into lines, as the grid pack draws it.
    QString titulo = Q(col->DisplayCaption());
    titulo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    titulo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return titulo;
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!view || !i.isValid()) return f;
    Line line = LineAt(i.row());
    if (line.kind != Line::Master) return f;
    TcxGridDBColumn* col = view->VisibleColumns(i.column() - Offset());
    if (col && view->Editing && col->Editing && !view->IsGroupRow(line.viewRow))
      f |= col->CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
  }
  bool setData(const QModelIndex& i, const QVariant& value, int role) override {
    if (!view || !i.isValid()) return false;
    Line line = LineAt(i.row());
    int c = i.column() - Offset();
    if (line.kind != Line::Master || c < 0) return false;
    if (role == Qt::CheckStateRole) {
      Dispatch(view, [&] { view->UserToggleCheck(line.viewRow, c); });
      return true;
    }
    if (role == Qt::EditRole) {
      bool ok = false;
      Dispatch(view,
               [&] { ok = view->EditCellValue(line.viewRow, c, detail::S(value.toString())); });
      if (!ok && !view->ErrorText().empty())
        Dispatch(view, [&] { throw rtl::Exception(view->ErrorText()); });
      return ok;
    }
    return false;
  }
  // The view's rows again. When they keep their shape (a value typed, a post) only the cells
  // are told to repaint: a reset would take the open editor away from under the table in the
  // middle of its commit, and the next cell would not be edited.
  void Reset() {
    bool mapped = false;
    std::vector<Line> lines;
    try {
      mapped = Detail() != nullptr;
      for (int r = 0; mapped && r < view->ViewRowCount(); ++r) {
        lines.push_back({Line::Master, r, -1});
        if (view->IsGroupRow(r) || !view->MasterExpanded(r)) continue;
        lines.push_back({Line::DetailHeader, r, -1});
        std::vector<int> records = view->DetailRecords(r);
        if (records.empty()) lines.push_back({Line::DetailEmpty, r, -1});
        for (int rec : records) lines.push_back({Line::DetailRow, r, rec});
      }
    } catch (...) {
      lines.clear();
      mapped = false;
    }
    const bool sameShape = shaped_ && mapped == mapped_ && lines == lines_ &&
                           rowCount({}) == rows_ && columnCount({}) == columns_;
    if (sameShape) {
      if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
      if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
      return;
    }
    beginResetModel();
    mapped_ = mapped;
    lines_ = std::move(lines);
    endResetModel();
    shaped_ = true;
    rows_ = rowCount({});
    columns_ = columnCount({});
  }
  // Forget the shape: the next Reset resets.
  void Forget() { shaped_ = false; }

 private:
  bool mapped_ = false;
  std::vector<Line> lines_;
  bool shaped_ = false;
  int rows_ = 0, columns_ = 0;
};

// Cells as the model colours them: Qt's own selection highlight would hide the row's text
// colour, so the selection is the model's tint plus a frame; check boxes are drawn plainly,
// a white box with a dark tick, whatever the row's colours.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    const QVariant marca = index.data(Qt::CheckStateRole);
    if (!marca.isValid()) {
      QStyledItemDelegate::paint(p, opt, index);
    } else {
      initStyleOption(&opt, index);
      const QVariant fundo = index.data(Qt::BackgroundRole);
      if (fundo.canConvert<QBrush>()) p->fillRect(opt.rect, fundo.value<QBrush>());
      const QWidget* w = opt.widget;
      QStyle* estilo = w ? w->style() : QApplication::style();
      QRect caixa = estilo->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, w);
      caixa = QRect(0, 0, 13, 13).translated(caixa.center() - QPoint(6, 6));
      p->save();
      p->setRenderHint(QPainter::Antialiasing, false);
      p->fillRect(caixa, Qt::white);
      p->setPen(QPen(QColor(64, 64, 64), 1));
      p->drawRect(caixa.adjusted(0, 0, -1, -1));
      if (marca.toInt() == Qt::Checked) {
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF traco[] = {{caixa.left() + 3.0, caixa.top() + 6.5},
                                 {caixa.left() + 5.5, caixa.top() + 9.5},
                                 {caixa.left() + 10.0, caixa.top() + 3.0}};
        p->drawPolyline(traco, 3);
      }
      p->restore();
    }
    const QVariant moldura = index.data(kFrameRole);
    if (!moldura.isValid()) return;
    const QColor cor = moldura.value<QColor>();
    const QRect r = option.rect;
    p->fillRect(QRect(r.left(), r.top(), r.width(), 2), cor);
    p->fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), cor);
    const QAbstractItemModel* m = index.model();
    if (index.column() == 0) p->fillRect(QRect(r.left(), r.top(), 2, r.height()), cor);
    if (m && index.column() == m->columnCount(index.parent()) - 1)
      p->fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), cor);
  }
};

// The column headers, with a row of band headers over them for a banded view.
class BandedHeader : public QHeaderView {
 public:
  explicit BandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
  }
  std::function<std::vector<TcxGrid::TBandHeader>()> bands;
  // The style of the band headers (banded views), when the view's sheet gives one.
  std::function<const TcxStyle*()> bandStyle;

  int BandHeight() const { return HasBands() ? QHeaderView::sizeHint().height() : 0; }
  QSize sizeHint() const override {
    QSize s = QHeaderView::sizeHint();
    s.setHeight(s.height() + BandHeight());
    return s;
  }

 protected:
  bool HasBands() const { return bands && !bands().empty(); }
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    QHeaderView::paintSection(painter, rect.adjusted(0, BandHeight(), 0, 0), logicalIndex);
  }
  void paintEvent(QPaintEvent* e) override {
    QHeaderView::paintEvent(e);
    if (!HasBands()) return;
    QPainter p(viewport());
    int h = BandHeight();
    // The band row over sections that belong to no band stays a plain header surface.
    QStyleOptionHeader blank;
    initStyleOption(&blank);
    blank.rect = QRect(0, 0, viewport()->width(), h);
    style()->drawControl(QStyle::CE_HeaderSection, &blank, &p, this);
    const TcxStyle* estilo = bandStyle ? bandStyle() : nullptr;
    p.setFont(FonteDoEstilo(estilo, font()));
    for (const TcxGrid::TBandHeader& b : bands()) {
      QStyleOptionHeader opt;
      initStyleOption(&opt);
      if (estilo && (estilo->AssignedValues() & svColor)) {
        opt.palette.setColor(QPalette::Button, detail::ToQColor(estilo->Color()));
        opt.palette.setColor(QPalette::Window, detail::ToQColor(estilo->Color()));
      }
      if (estilo && (estilo->AssignedValues() & svTextColor))
        opt.palette.setColor(QPalette::ButtonText, detail::ToQColor(estilo->TextColor()));
      opt.rect = QRect(b.Left, 0, b.Width, h);
      opt.text = Q(b.Caption);
      opt.textAlignment = Qt::AlignCenter;
      opt.section = b.Band;
      style()->drawControl(QStyle::CE_Header, &opt, &p, this);
    }
  }
};

// The footer strip under the rows: each text under its column, right-aligned.
class FooterStrip : public QWidget {
 public:
  FooterStrip(QWidget* parent, QHeaderView* header) : QWidget(parent), header_(header) {}
  std::function<std::string(int section)> text;
  // The footer's style, when the view's sheet gives one.
  std::function<const TcxStyle*()> style;

  QColor Fundo() const {
    const TcxStyle* s = style ? style() : nullptr;
    return s && (s->AssignedValues() & svColor) ? detail::ToQColor(s->Color())
                                                : palette().color(QPalette::Button);
  }
  QColor Texto() const {
    const TcxStyle* s = style ? style() : nullptr;
    return s && (s->AssignedValues() & svTextColor) ? detail::ToQColor(s->TextColor())
                                                    : palette().color(QPalette::ButtonText);
  }
  QFont Fonte() const { return FonteDoEstilo(style ? style() : nullptr, font()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Fundo());
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    p.setFont(Fonte());
    p.setPen(Texto());
    for (int s = 0; text && s < header_->count(); ++s) {
      if (header_->isSectionHidden(s)) continue;
      const std::string t = text(s);
      if (t.empty()) continue;
      QRect r(header_->sectionViewportPosition(s), 1, header_->sectionSize(s), height() - 1);
      p.drawText(r.adjusted(2, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, Q(t));
    }
  }

 private:
  QHeaderView* header_;
};

using GridDelegate = detail::CommitsOnEnter<CellDelegate>;

// The table; an empty view shows the no-data text; a view with footer summaries gets the
// footer strip under its rows.
class GridTable : public QTableView {
 public:
  using QTableView::QTableView;
  FooterStrip* footer = nullptr;
  bool footerShown = false;
  // A value typed into a cell is written while its editor is still open; the rows read again
  // because of it wait until the editor is closed, so the table never loses the editor it is
  // closing (nor the move to the next cell that Tab asks for).
  bool committing = false;
  std::function<void()> pending;
  void RunPending() {
    if (!pending) return;
    std::function<void()> p = std::move(pending);
    pending = nullptr;
    p();
  }
  void updateGeometries() override {
    if (arranging_) return;
    arranging_ = true;
    QTableView::updateGeometries();
    if (footer) PlaceFooter();
    arranging_ = false;
  }

 private:
  bool arranging_ = false;
  // Below the rows, above the horizontal scroll bar: the rows' area gives up the room.
  void PlaceFooter() {
    const int h = footerShown ? verticalHeader()->defaultSectionSize() + 4 : 0;
    const QMargins m = viewportMargins();
    if (m.bottom() != h) setViewportMargins(m.left(), m.top(), m.right(), h);
    footer->setVisible(footerShown);
    if (!footerShown) return;
    const QRect v = viewport()->geometry();
    footer->setGeometry(v.left(), v.bottom() + 1, v.width(), h);
    footer->update();
  }

 protected:
  void commitData(QWidget* editor) override {
    committing = true;
    QTableView::commitData(editor);
    committing = false;
    // A commit with no close after it: the rows are read once the event has been handled.
    if (pending)
      QMetaObject::invokeMethod(
          this, [this] { RunPending(); }, Qt::QueuedConnection);
  }
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    QTableView::closeEditor(editor, hint);
    RunPending();
  }
  void scrollContentsBy(int dx, int dy) override {
    QTableView::scrollContentsBy(dx, dy);
    if (footer && dx) footer->update();
  }
  void paintEvent(QPaintEvent* e) override {
    QTableView::paintEvent(e);
    if (!model() || model()->rowCount() > 0) return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
               Q(NoDataText()));
  }
};

}  // namespace

// Tells when the mouse leaves the grid's rows.
class LeaveFilter : public QObject {
 public:
  LeaveFilter(QObject* parent, std::function<void()> left)
      : QObject(parent), left_(std::move(left)) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Leave) left_();
    return QObject::eventFilter(object, event);
  }

 private:
  std::function<void()> left_;
};

struct TcxGrid::Impl {
  ViewModel model;
  GridTable* table = nullptr;
  BandedHeader* header = nullptr;
  std::function<void()> refresh;  // the rows and columns read again from the view
  std::function<void()> arrange;  // the columns' widths, spans and header laid out
  bool layoutPending = false;     // the rows changed while the grid was not showing
  void EnsureLayout() {
    if (layoutPending && arrange) arrange();
  }
};

namespace {

// Lays a grid out that changed while hidden, before it is shown or painted (a window's picture
// is painted without being shown).
class LayoutOnShow : public QObject {
 public:
  LayoutOnShow(QObject* parent, std::function<void()> layout)
      : QObject(parent), layout_(std::move(layout)) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Paint) layout_();
    return QObject::eventFilter(object, event);
  }

 private:
  std::function<void()> layout_;
};

}  // namespace

TcxGrid::TcxGrid(TComponent* AOwner) : TWinControl(AOwner), impl_(std::make_unique<Impl>()) {
  auto* t = new GridTable();
  impl_->table = t;
  impl_->header = new BandedHeader(t);
  impl_->header->bands = [this] { return BandHeaders(); };
  impl_->header->bandStyle = [this]() -> const TcxStyle* {
    return view_ ? view_->ElementStyle(&TcxGridTableViewStyles::BandHeader) : nullptr;
  };
  t->setHorizontalHeader(impl_->header);
  t->footer = new FooterStrip(t, impl_->header);
  t->footer->text = [this](int section) { return ShownFooter(section); };
  t->footer->style = [this]() -> const TcxStyle* {
    return view_ ? view_->ElementStyle(&TcxGridTableViewStyles::Footer) : nullptr;
  };
  t->footer->hide();
  t->setModel(&impl_->model);
  t->setItemDelegate(new GridDelegate(t));
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->verticalHeader()->setVisible(false);
  t->verticalHeader()->setDefaultSectionSize(18);
  AttachPeer(new detail::Peer(this, t));
  SetTabStop(true);
  QObject::connect(impl_->header, &QHeaderView::sectionClicked, t, [this](int s) {
    int c = s - impl_->model.Offset();
    if (view_ && c >= 0) Dispatch(this, [&] { view_->UserClickTitle(c); });
  });
  QObject::connect(t, &QTableView::clicked, t, [this](const QModelIndex& i) {
    TShiftState shift = 0;
    Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
    if (m & Qt::ControlModifier) shift |= ssCtrl;
    if (m & Qt::ShiftModifier) shift |= ssShift;
    UserClickShownCell(i.row(), i.column(), shift);
  });
  QObject::connect(t, &QTableView::doubleClicked, t,
                   [this](const QModelIndex& i) { UserDblClickShownCell(i.row(), i.column()); });
  // Hovering reaches the view only when it listens.
  t->setMouseTracking(true);
  QObject::connect(t, &QTableView::entered, t, [this](const QModelIndex& i) {
    if (view_ && view_->OnMouseMoveCell) UserMouseMoveShownCell(i.row(), i.column());
  });
  auto* layout = new LayoutOnShow(t, [this] { impl_->EnsureLayout(); });
  t->installEventFilter(layout);
  t->viewport()->installEventFilter(layout);
  impl_->header->viewport()->installEventFilter(layout);
  t->viewport()->installEventFilter(new LeaveFilter(t->viewport(), [this] {
    if (view_ && view_->OnMouseLeave) Dispatch(this, [&] { view_->UserMouseLeave(); });
  }));
}

TcxGrid::~TcxGrid() {
  if (view_) {
    view_->SetOnChanged(nullptr);
    view_->SetFocusQuery(nullptr);
    view_->SetCellTyping(nullptr);
    view_->SetHandsOn(nullptr);
    if (view_->DetailView()) view_->DetailView()->SetOnChanged(nullptr);
  }
}

void TcxGrid::SetActiveView(TcxGridDBTableView* view) {
  if (view_) {
    view_->SetOnChanged(nullptr);
    view_->SetFocusQuery(nullptr);
    view_->SetCellTyping(nullptr);
    view_->SetHandsOn(nullptr);
    if (view_->DetailView()) view_->DetailView()->SetOnChanged(nullptr);
    view_->RemoveFreeNotification(this);
  }
  view_ = view;
  if (view) {
    view->SetFocusQuery([this] { return Focused(); });
    view->SetCellTyping([this](int viewRow, int column, const std::string& text) {
      return TypeIntoCell(viewRow, column, text);
    });
    view->SetHandsOn([this] { detail::HandsOn(this); });
  }
  impl_->model.view = view;
  impl_->model.Forget();
  auto refresh = [this] {
    GridTable* t = impl_->table;
    if (t->committing) {
      t->pending = [this] { impl_->refresh(); };
      return;
    }
    impl_->model.Reset();
    // Widths, spans and the header's height cost a text layout per title and cell: a grid
    // nobody sees (a window booking unattended, a tab not chosen) lays out once it is shown.
    if (!t->isVisible()) {
      impl_->layoutPending = true;
      return;
    }
    impl_->arrange();
  };
  impl_->arrange = [this] {
    GridTable* t = impl_->table;
    impl_->layoutPending = false;
    int off = impl_->model.Offset();
    if (off) t->setColumnWidth(0, 20);
    detail::FitColumnsToRoom(t, off, [this, off] {
      detail::TColumnWidths w;
      std::vector<TcxGridDBColumn*> colunas;
      TcxGridDBTableView* d = view_ ? view_->DetailView() : nullptr;
      for (int i = 0; view_ && i + off < impl_->model.columnCount({}); ++i) {
        TcxGridDBColumn* c = view_->VisibleColumns(i);
        if (!c && d) c = d->VisibleColumns(i);
        colunas.push_back(c);
        w.given.push_back(c ? c->DisplayWidth() : impl_->table->columnWidth(i + off));
      }
      w.needed = [colunas](int i) {
        TcxGridDBColumn* c = colunas[i];
        return c && !c->CheckBox ? c->ContentWidth() : 0;
      };
      return w;
    });
    // The no-data line of an empty detail reads across the detail's columns.
    t->clearSpans();
    // A group heading reads across the row, as the grid pack draws it.
    const int colunas = impl_->model.columnCount({});
    for (int r = 0; view_ && colunas > off + 1 && r < impl_->model.rowCount({}); ++r) {
      Line line = impl_->model.LineAt(r);
      if (line.kind == Line::Master && view_->IsGroupRow(line.viewRow))
        t->setSpan(r, off, 1, colunas - off);
    }
    if (off)
      for (int r = 0; r < impl_->model.rowCount({}); ++r)
        if (impl_->model.LineAt(r).kind == Line::DetailEmpty &&
            impl_->model.columnCount({}) > off + 1)
          t->setSpan(r, off, 1, impl_->model.columnCount({}) - off);
    t->footerShown = FooterShown();
    t->updateGeometries();
    impl_->header->viewport()->update();
  };
  impl_->refresh = refresh;
  if (view) {
    view->FreeNotification(this);
    view->SetOnChanged([this, refresh] {
      // A detail level attached later is followed as well.
      if (TcxGridDBTableView* d = view_ ? view_->DetailView() : nullptr) d->SetOnChanged(refresh);
      refresh();
    });
    if (view->DetailView()) view->DetailView()->SetOnChanged(refresh);
  }
  refresh();
}

void TcxGrid::Notification(TComponent* component) {
  TWinControl::Notification(component);
  if (component == view_) {
    view_ = nullptr;
    impl_->model.view = nullptr;
    impl_->model.Reset();
  }
}

int TcxGrid::ShownRowCount() const {
  return impl_->model.rowCount({});
}

int TcxGrid::ShownColumnCount() const {
  return impl_->model.columnCount({});
}

std::string TcxGrid::ShownText(int row, int column) const {
  QModelIndex i = impl_->model.index(row, column);
  QVariant check = impl_->model.data(i, Qt::CheckStateRole);
  if (check.isValid()) return check.toInt() == Qt::Checked ? "[x]" : "[ ]";
  return detail::S(impl_->model.data(i, Qt::DisplayRole).toString());
}

std::string TcxGrid::ShownHeader(int column) const {
  return detail::S(impl_->model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
}

std::vector<std::string> TcxGrid::TextosCortados() const {
  impl_->EnsureLayout();
  std::vector<std::string> cortados;
  QTableView* t = impl_->table;
  QStyle* estilo = t->style();
  // A header's text between its margins; a cell's between the delegate's text margins.
  const int margemTitulo = 2 * estilo->pixelMetric(QStyle::PM_HeaderMargin, nullptr, t);
  const int margemCelula = 2 * (estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
  const QFontMetrics titulo(impl_->header->font()), celula(t->font());
  for (int c = 0; c < ShownColumnCount(); ++c) {
    if (t->isColumnHidden(c)) continue;
    const int largura = t->columnWidth(c);
    const QString cabecalho =
        impl_->model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    if (titulo.horizontalAdvance(cabecalho) + margemTitulo > largura)
      cortados.push_back(detail::S(cabecalho));
    for (int r = 0; r < ShownRowCount(); ++r) {
      const QModelIndex i = impl_->model.index(r, c);
      if (impl_->model.data(i, Qt::CheckStateRole).isValid()) continue;
      const QString texto = impl_->model.data(i, Qt::DisplayRole).toString();
      if (celula.horizontalAdvance(texto) + margemCelula > largura)
        cortados.push_back(detail::S(cabecalho) + ": " + detail::S(texto));
    }
  }
  return cortados;
}

bool TcxGrid::TypeIntoCell(int viewRow, int visibleColumn, const std::string& text) {
  if (!view_) return false;
  int shown = -1;
  for (int r = 0; r < ShownRowCount() && shown < 0; ++r) {
    Line line = impl_->model.LineAt(r);
    if (line.kind == Line::Master && line.viewRow == viewRow) shown = r;
  }
  if (shown < 0) return false;
  const QModelIndex cell = impl_->model.index(shown, visibleColumn + impl_->model.Offset());
  if (!(impl_->model.flags(cell) & Qt::ItemIsEditable)) return false;
  detail::HandsOn(this);
  UserClickShownCell(shown, visibleColumn + impl_->model.Offset());
  return detail::TypeIntoCell(impl_->table, cell, text);
}

void TcxGrid::UserClickShownCell(int row, int column, TShiftState shift) {
  if (!view_ || row < 0 || row >= ShownRowCount()) return;
  Line line = impl_->model.LineAt(row);
  int c = column - impl_->model.Offset();
  Dispatch(this, [&] {
    if (line.kind == Line::Master) {
      if (c < 0)
        view_->SetMasterExpanded(line.viewRow, !view_->MasterExpanded(line.viewRow));
      else
        view_->ClickCell(line.viewRow, c, shift);
    } else if (line.kind == Line::DetailRow) {
      data::TDataSet* ds = view_->DetailView()->DataSet();
      if (ds->RecNo() != line.record + 1) ds->SetRecNo(line.record + 1);
    }
  });
}

void TcxGrid::UserDblClickShownCell(int row, int column) {
  if (!view_ || row < 0 || row >= ShownRowCount()) return;
  Line line = impl_->model.LineAt(row);
  int c = column - impl_->model.Offset();
  if (line.kind != Line::Master || c < 0) return;
  Dispatch(this, [&] { view_->UserDblClickCell(line.viewRow, c); });
}

void TcxGrid::UserMouseMoveShownCell(int row, int column) {
  if (!view_ || row < 0 || row >= ShownRowCount()) return;
  Line line = impl_->model.LineAt(row);
  int c = column - impl_->model.Offset();
  if (line.kind != Line::Master || c < 0) return;
  Dispatch(this, [&] { view_->UserMouseMoveCell(line.viewRow, c); });
}

std::vector<TcxGrid::TBandHeader> TcxGrid::BandHeaders() const {
  std::vector<TBandHeader> out;
  auto* banded = dynamic_cast<TcxGridDBBandedTableView*>(view_);
  if (!banded) return out;
  impl_->EnsureLayout();
  QHeaderView* h = impl_->header;
  int height = h->QHeaderView::sizeHint().height();
  int off = impl_->model.Offset();
  std::vector<TcxGridDBColumn*> shown = banded->ShownColumns();
  for (int b = 0; b < banded->BandCount(); ++b) {
    if (!banded->Bands(b).Visible) continue;
    std::vector<TcxGridDBColumn*> cols = banded->BandColumns(b);
    if (cols.empty()) continue;
    int left = INT_MAX, right = INT_MIN;
    for (TcxGridDBColumn* c : cols) {
      int section =
          off + static_cast<int>(std::find(shown.begin(), shown.end(), c) - shown.begin());
      int x = h->sectionViewportPosition(section);
      left = std::min(left, x);
      right = std::max(right, x + h->sectionSize(section));
    }
    out.push_back({b, banded->Bands(b).Caption, left, right - left, height});
  }
  return out;
}

bool TcxGrid::FooterShown() const {
  return view_ && !view_->FooterSummaryItems().empty();
}

std::string TcxGrid::ShownFooter(int column) const {
  if (!FooterShown()) return "";
  TcxGridDBColumn* c = view_->VisibleColumns(column - impl_->model.Offset());
  if (!c) return "";
  const std::vector<TcxSummaryItem>& itens = view_->FooterSummaryItems();
  for (size_t i = 0; i < itens.size(); ++i)
    if (itens[i].Column == c) return view_->FooterSummaryText(static_cast<int>(i));
  return "";
}

std::string TcxGrid::NoDataText() const {
  return vcl::NoDataText();
}

namespace {

TColor CorDe(const QColor& c) {
  return RGB(c.red(), c.green(), c.blue());
}

TcxGrid::TShownStyle EstiloMostrado(const QVariant& fundo, const QVariant& texto,
                                    const QVariant& fonte, const QWidget* w,
                                    QPalette::ColorRole papelFundo,
                                    QPalette::ColorRole papelTexto) {
  TcxGrid::TShownStyle e;
  e.Color = CorDe(fundo.canConvert<QBrush>() ? fundo.value<QBrush>().color()
                                             : w->palette().color(papelFundo));
  e.TextColor = CorDe(texto.canConvert<QBrush>() ? texto.value<QBrush>().color()
                                                 : w->palette().color(papelTexto));
  const QFont f = fonte.canConvert<QFont>() ? fonte.value<QFont>() : w->font();
  e.FontName = detail::S(f.family());
  e.FontSize = f.pointSize();
  e.FontStyle = 0;
  if (f.bold()) e.FontStyle |= fsBold;
  if (f.italic()) e.FontStyle |= fsItalic;
  if (f.underline()) e.FontStyle |= fsUnderline;
  if (f.strikeOut()) e.FontStyle |= fsStrikeOut;
  return e;
}

}  // namespace

TcxGrid::TShownStyle TcxGrid::ShownCellStyle(int row, int column) const {
  const QModelIndex i = impl_->model.index(row, column);
  return EstiloMostrado(
      impl_->model.data(i, Qt::BackgroundRole), impl_->model.data(i, Qt::ForegroundRole),
      impl_->model.data(i, Qt::FontRole), impl_->table, QPalette::Base, QPalette::Text);
}

TcxGrid::TShownStyle TcxGrid::ShownHeaderStyle(int column) const {
  return EstiloMostrado(impl_->model.headerData(column, Qt::Horizontal, Qt::BackgroundRole),
                        impl_->model.headerData(column, Qt::Horizontal, Qt::ForegroundRole),
                        impl_->model.headerData(column, Qt::Horizontal, Qt::FontRole),
                        impl_->header, QPalette::Button, QPalette::ButtonText);
}

TcxGrid::TShownStyle TcxGrid::ShownFooterStyle() const {
  const FooterStrip* f = impl_->table->footer;
  TShownStyle e;
  e.Color = CorDe(f->Fundo());
  e.TextColor = CorDe(f->Texto());
  const QFont fonte = f->Fonte();
  e.FontName = detail::S(fonte.family());
  e.FontSize = fonte.pointSize();
  if (fonte.bold()) e.FontStyle |= fsBold;
  return e;
}

}  // namespace vcl
