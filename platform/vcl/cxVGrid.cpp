#include "platform/vcl/cxVGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/QtPeer.h"

namespace vcl {

using detail::Q;
using detail::WidgetOf;

namespace {

class RecordLink : public data::TDataLink {
 public:
  explicit RecordLink(TcxDBVerticalGrid* grid) : grid_(grid) {}
  void ActiveChanged() override { grid_->Refresh(); }
  void DataSetChanged() override { grid_->Refresh(); }
  void DataSetScrolled(int) override { grid_->Refresh(); }
  void RecordChanged(data::TField*) override { grid_->Refresh(); }

 private:
  TcxDBVerticalGrid* grid_;
};

}  // namespace

struct TcxDBVerticalGrid::Impl {
  explicit Impl(TcxDBVerticalGrid* g) : link(g) {}
  RecordLink link;
};

TcxDBVerticalGrid::TcxDBVerticalGrid(TComponent* AOwner)
    : TWinControl(AOwner), impl_(std::make_unique<Impl>(this)) {
  auto* view = new QTableWidget(0, 2);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(18);
  view->horizontalHeader()->setStretchLastSection(true);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A long value wraps onto a taller row instead of being cut.
  view->setWordWrap(true);
  view->setTextElideMode(Qt::ElideNone);

  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setColumnWidth(0, headerWidth_);
  AttachPeer(new detail::Peer(this, view));
  SetTabStop(true);
  SetColor(clWindow);
}

TcxDBVerticalGrid::~TcxDBVerticalGrid() {
  impl_->link.SetDataSource(nullptr);
}

data::TDataSource* TcxDBVerticalGrid::DataSource() const {
  return impl_->link.DataSource();
}

void TcxDBVerticalGrid::SetDataSource(data::TDataSource* source) {
  impl_->link.SetDataSource(source);
  Refresh();
}

data::TDataSet* TcxDBVerticalGrid::DataSet() const {
  return impl_->link.DataSet();
}

TcxDBEditorRow& TcxDBVerticalGrid::AddRow(const std::string& caption, const std::string& fieldName,
                                          const std::string& displayFormat, bool visible) {
  rows_.push_back(TcxDBEditorRow{caption, fieldName, displayFormat, visible});
  Refresh();
  return rows_.back();
}

void TcxDBVerticalGrid::SetHeaderWidth(int width) {
  headerWidth_ = width;
  if (auto* view = WidgetOf<QTableWidget>(this)) view->setColumnWidth(0, width);
}

std::string TcxDBVerticalGrid::RowText(const TcxDBEditorRow& row) const {
  data::TDataSet* ds = DataSet();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return "";
  data::TField* f = ds->FindField(row.FieldName);
  if (f == nullptr || f->IsNull()) return "";
  if (row.DisplayFormat.empty()) return f->DisplayText();
  const rtl::Variant& v = f->Value();
  if (data::IsDateType(f->DataType()) || v.Type() == rtl::VarType::DateTime)
    return rtl::FormatDateTime(row.DisplayFormat, f->AsDateTime());
  if (v.Type() == rtl::VarType::Integer || v.Type() == rtl::VarType::Float)
    return rtl::FormatFloat(row.DisplayFormat, f->AsFloat());
  return f->DisplayText();
}

std::vector<std::string> TcxDBVerticalGrid::ShownCaptions() const {
  std::vector<std::string> r;
  for (const TcxDBEditorRow& row : rows_)
    if (row.Visible) r.push_back(row.Caption);
  return r;
}

std::vector<std::string> TcxDBVerticalGrid::ShownTexts() const {
  std::vector<std::string> r;
  for (const TcxDBEditorRow& row : rows_)
    if (row.Visible) r.push_back(RowText(row));
  return r;
}

std::string TcxDBVerticalGrid::TextOf(const std::string& caption) const {
  for (const TcxDBEditorRow& row : rows_)
    if (row.Visible && row.Caption == caption) return RowText(row);
  return "";
}

void TcxDBVerticalGrid::Refresh() {
  auto* view = WidgetOf<QTableWidget>(this);
  if (view == nullptr) return;
  std::vector<std::string> captions = ShownCaptions();
  std::vector<std::string> texts = ShownTexts();
  view->setRowCount(static_cast<int>(captions.size()));
  for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
    auto* c = new QTableWidgetItem(Q(captions[static_cast<size_t>(i)]));
    c->setBackground(QBrush(detail::ToQColor(clBtnFace)));
    view->setItem(i, 0, c);
    view->setItem(i, 1, new QTableWidgetItem(Q(texts[static_cast<size_t>(i)])));
  }
  AjustaAlturas();
}

}  // namespace vcl

namespace vcl {

void TcxDBVerticalGrid::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  AjustaAlturas();
}

// Each row as tall as its value needs in the width left beside the captions, so that a long
// value wraps instead of being cut.
void TcxDBVerticalGrid::AjustaAlturas() {
  auto* view = WidgetOf<QTableWidget>(this);
  if (view == nullptr) return;
  const int largura = std::max(40, Width() - headerWidth_ - 8);
  view->setColumnWidth(1, largura);
  const QFontMetrics fm(view->font());
  for (int i = 0; i < view->rowCount(); ++i) {
    const QTableWidgetItem* item = view->item(i, 1);
    const QString texto = item ? item->text() : QString();
    const int altura =
        fm.boundingRect(QRect(0, 0, largura - 8, 10000), Qt::TextWordWrap, texto).height() + 4;
    view->setRowHeight(i, std::max(18, altura));
  }
}

}  // namespace vcl
