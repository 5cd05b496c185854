#include "platform/vcl/DBCGrids.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/QtPeer.h"

namespace vcl {

namespace {

constexpr int kScrollWidth = 16;

// Paints the pictures of the rows; the live panel is a child widget over the current row.
class CtrlGridWidget : public QWidget {
 public:
  std::function<void(int row)> clicked;
  std::vector<QPixmap> pictures;
  int panelHeight = 72;
  QScrollBar* scroll = new QScrollBar(Qt::Vertical, this);

 protected:
  void paintEvent(QPaintEvent*) override {
    // The pictures are taken outside painting (grabbing a child while painting would
    // recurse); a pending change has its redraw posted already.
    QPainter p(this);
    for (size_t row = 0; row < pictures.size(); ++row)
      if (!pictures[row].isNull())
        p.drawPixmap(0, static_cast<int>(row) * panelHeight, pictures[row]);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (clicked && panelHeight > 0) clicked(static_cast<int>(e->position().y()) / panelHeight);
  }
};

}  // namespace

struct TDBCtrlGrid::Impl {
  CtrlGridWidget* widget = nullptr;
  bool scheduled = false;
  bool building = false;
  bool settingScroll = false;
};

class TDBCtrlGrid::Link : public data::TDataLink {
 public:
  explicit Link(TDBCtrlGrid* g) : g_(g) {}
  void ActiveChanged() override { g_->Invalidate(); }
  void DataSetChanged() override { g_->Invalidate(); }
  void DataSetScrolled(int) override { g_->Invalidate(); }
  void RecordChanged(data::TField*) override { g_->Invalidate(); }
  void EditingChanged() override { g_->Invalidate(); }

 private:
  TDBCtrlGrid* g_;
};

TDBCtrlGrid::TDBCtrlGrid(TComponent* AOwner)
    : TWinControl(AOwner), impl_(std::make_unique<Impl>()), link_(std::make_unique<Link>(this)) {
  auto* w = new CtrlGridWidget();
  impl_->widget = w;
  w->clicked = [this](int row) { UserClickRow(row); };
  AttachPeer(new detail::Peer(this, w));
  QObject::connect(w->scroll, &QScrollBar::valueChanged, w, [this](int value) {
    data::TDataSet* ds = link_->DataSet();
    if (impl_->settingScroll || !ds || !ds->Active()) return;
    detail::Dispatch(this, [&] { ds->SetRecNo(value + 1); });
  });
  panel_ = new TDBCtrlPanel(this);
  panel_->SetParent(this);
  SetBounds(0, 0, 320, rowCount_ * panelHeight_);
}

TDBCtrlGrid::~TDBCtrlGrid() {
  link_.reset();
  impl_->widget->clicked = nullptr;
}

data::TDataSource* TDBCtrlGrid::DataSource() const {
  return link_->DataSource();
}

void TDBCtrlGrid::SetDataSource(data::TDataSource* source) {
  link_->SetDataSource(source);
  Invalidate();
}

void TDBCtrlGrid::SetRowCount(int rows) {
  rowCount_ = std::max(1, rows);
  SetBounds(Left(), Top(), Width(), rowCount_ * panelHeight_);
}

void TDBCtrlGrid::SetPanelHeight(int height) {
  panelHeight_ = std::max(1, height);
  impl_->widget->panelHeight = panelHeight_;
  SetBounds(Left(), Top(), Width(), rowCount_ * panelHeight_);
}

void TDBCtrlGrid::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  if (panel_) Invalidate();
}

void TDBCtrlGrid::Invalidate() {
  dirty_ = true;
  if (!impl_ || impl_->building || impl_->scheduled) return;
  // Drawn once the changes of this event are over (a loop of Next() redraws once).
  impl_->scheduled = true;
  QTimer::singleShot(0, impl_->widget, [this] {
    impl_->scheduled = false;
    Build();
  });
}

void TDBCtrlGrid::Build() const {
  if (!dirty_ || impl_->building) return;
  auto* self = const_cast<TDBCtrlGrid*>(this);
  CtrlGridWidget* w = impl_->widget;
  impl_->building = true;
  dirty_ = false;
  struct Done {
    Impl* impl;
    ~Done() { impl->building = false; }
  } done{impl_.get()};

  data::TDataSet* ds = link_->DataSet();
  bool active = ds && ds->Active();
  int n = active ? ds->RecordCount() : 0;
  current_ = active && n > 0 ? ds->RecNo() - 1 : -1;
  if (current_ >= 0) {
    if (current_ < top_) top_ = current_;
    if (current_ >= top_ + rowCount_) top_ = current_ - rowCount_ + 1;
  }
  top_ = std::clamp(top_, 0, std::max(0, n - rowCount_));
  records_.assign(static_cast<size_t>(rowCount_), -1);
  for (int row = 0; row < rowCount_ && top_ + row < n; ++row)
    records_[static_cast<size_t>(row)] = top_ + row;

  int panelRow = current_ >= 0 ? current_ - top_ : 0;
  int width = std::max(0, Width() - kScrollWidth);
  panel_->SetBounds(0, panelRow * panelHeight_, width, panelHeight_);
  panel_->SetVisible(current_ >= 0);
  w->scroll->setGeometry(width, 0, kScrollWidth, Height());
  impl_->settingScroll = true;
  w->scroll->setRange(0, std::max(0, n - 1));
  w->scroll->setPageStep(rowCount_);
  w->scroll->setValue(std::max(0, current_));
  impl_->settingScroll = false;

  std::vector<TControl*> controls = AllControls(panel_);
  auto refreshControls = [&] {
    for (TControl* c : controls)
      if (auto* bound = dynamic_cast<TDBFieldBinding*>(c)) bound->DataChange();
  };
  auto capture = [&](int row) {
    auto& texts = texts_[static_cast<size_t>(row)];
    texts.clear();
    for (TControl* c : controls) texts[c] = c->Text();
  };
  texts_.resize(static_cast<size_t>(rowCount_));
  w->pictures.resize(static_cast<size_t>(rowCount_));
  // Other rows are drawn only while browsing: a change being typed stays on the live panel.
  if (active && ds->State() == data::dsBrowse) {
    QWidget* panelWidget = panel_->Peer()->widget;
    for (int row = 0; row < rowCount_; ++row) {
      int rec = records_[static_cast<size_t>(row)];
      w->pictures[static_cast<size_t>(row)] = QPixmap();
      texts_[static_cast<size_t>(row)].clear();
      if (rec < 0 || rec == current_) continue;
      ds->PeekRow(rec);
      try {
        refreshControls();
        if (OnPaintPanel) OnPaintPanel(self, row);
        capture(row);
        w->pictures[static_cast<size_t>(row)] = panelWidget->grab();
      } catch (...) {
        ds->EndPeek();
        refreshControls();
        throw;
      }
      ds->EndPeek();
    }
    refreshControls();
  }
  if (current_ >= 0) {
    if (OnPaintPanel) OnPaintPanel(self, panelRow);
    capture(panelRow);
  }
  w->update();
}

int TDBCtrlGrid::TopRecord() const {
  Build();
  return top_;
}

int TDBCtrlGrid::PanelIndex() const {
  Build();
  return current_ >= 0 ? current_ - top_ : -1;
}

int TDBCtrlGrid::RowRecord(int row) const {
  Build();
  return row >= 0 && row < rowCount_ ? records_[static_cast<size_t>(row)] : -1;
}

std::string TDBCtrlGrid::RowText(int row, const TControl* control) const {
  Build();
  if (row < 0 || row >= static_cast<int>(texts_.size())) return "";
  auto it = texts_[static_cast<size_t>(row)].find(control);
  return it == texts_[static_cast<size_t>(row)].end() ? "" : it->second;
}

void TDBCtrlGrid::UserClickRow(int row) {
  int rec = RowRecord(row);
  data::TDataSet* ds = link_->DataSet();
  if (rec < 0 || !ds) return;
  detail::Dispatch(this, [&] {
    if (ds->RecNo() != rec + 1) ds->SetRecNo(rec + 1);
  });
}

}  // namespace vcl
