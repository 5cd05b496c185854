#include "platform/vcl/ExtCtrls.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include "platform/vcl/ImgList.h"
#include "platform/vcl/QtPeer.h"

#include <algorithm>

namespace vcl {

using detail::Dispatch;
using detail::Q;
using detail::S;
using detail::WidgetOf;

// ---- panel

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  // A label is a frame that can also show the panel's caption, centred.
  auto* l = new QLabel();
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Raised);
  l->setAlignment(Qt::AlignCenter);
  AttachPeer(new detail::Peer(this, l));
  Peer()->mouseClicks = true;
}

void TCustomPanel::SetTextValue(const std::string& s) {
  text_ = s;
  WidgetOf<QLabel>(this)->setText(Q(s));
}

void TCustomPanel::SetBevelOuter(TBevelCut b) {
  bevelOuter_ = b;
  auto* l = WidgetOf<QLabel>(this);
  l->setFrameShape(b == bvNone || b == bvSpace ? QFrame::NoFrame : QFrame::Panel);
  l->setFrameShadow(b == bvLowered ? QFrame::Sunken : QFrame::Raised);
}

void TCustomPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Qt::Alignment qa = a == taLeftJustify    ? Qt::AlignLeft
                     : a == taRightJustify ? Qt::AlignRight
                                           : Qt::AlignHCenter;
  WidgetOf<QLabel>(this)->setAlignment(qa | Qt::AlignVCenter);
}

// ---- radio group

class TRadioGroupItems : public TStrings {
 public:
  explicit TRadioGroupItems(TCustomRadioGroup* g) : g_(g) {}
  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Get(int i) const override { return items_.at(static_cast<size_t>(i)); }
  void Put(int i, const std::string& s) override {
    items_.at(static_cast<size_t>(i)) = s;
    g_->ItemsChanged();
  }
  void Insert(int i, const std::string& s) override {
    items_.insert(items_.begin() + std::clamp(i, 0, Count()), s);
    g_->ItemsChanged();
  }
  void Delete(int i) override {
    items_.erase(items_.begin() + i);
    g_->ItemsChanged();
  }
  void Clear() override {
    items_.clear();
    g_->ItemsChanged();
  }

 private:
  TCustomRadioGroup* g_;
  std::vector<std::string> items_;
};

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner) : TCustomGroupBox(AOwner) {
  items_ = std::make_unique<TRadioGroupItems>(this);
  auto* box = WidgetOf<QGroupBox>(this);
  new QGridLayout(box);
  SetFocusGoesToItems(true);
  SetTabStop(true);
}

TCustomRadioGroup::~TCustomRadioGroup() = default;

TStrings* TCustomRadioGroup::Items() const {
  return items_.get();
}

void TCustomRadioGroup::ItemsChanged() {
  auto* box = WidgetOf<QGroupBox>(this);
  auto* grid = static_cast<QGridLayout*>(box->layout());
  while (QLayoutItem* it = grid->takeAt(0)) {
    delete it->widget();
    delete it;
  }
  int n = items_->Count();
  disabled_.resize(static_cast<size_t>(n), false);
  int cols = std::max(1, columns_);
  int rows = (n + cols - 1) / cols;
  for (int i = 0; i < n; ++i) {
    auto* rb = new QRadioButton(Q(items_->Get(i)), box);
    rb->setAutoExclusive(false);
    rb->setChecked(i == itemIndex_);
    rb->setEnabled(!disabled_[static_cast<size_t>(i)]);
    grid->addWidget(rb, rows ? i % rows : 0, rows ? i / rows : 0);
    QObject::connect(rb, &QRadioButton::clicked, rb,
                     [this, i] { Dispatch(this, [this, i] { SelectClicked(i); }); });
    Peer()->Watch(rb);
  }
  if (itemIndex_ >= n) itemIndex_ = -1;
}

void TCustomRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= items_->Count()) index = -1;
  auto* grid = static_cast<QGridLayout*>(WidgetOf<QGroupBox>(this)->layout());
  for (int i = 0; i < grid->count(); ++i)
    if (auto* rb = qobject_cast<QRadioButton*>(grid->itemAt(i)->widget())) {
      QSignalBlocker b(rb);
      rb->setChecked(i == index);
    }
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Click();
}

void TCustomRadioGroup::SetColumns(int n) {
  columns_ = std::max(1, n);
  ItemsChanged();
}

void TCustomRadioGroup::SetItemEnabled(int index, bool enabled) {
  if (index < 0 || index >= items_->Count()) return;
  disabled_.resize(static_cast<size_t>(items_->Count()), false);
  disabled_[static_cast<size_t>(index)] = !enabled;
  auto* grid = static_cast<QGridLayout*>(WidgetOf<QGroupBox>(this)->layout());
  if (QLayoutItem* it = grid->itemAt(index); it && it->widget()) it->widget()->setEnabled(enabled);
}

bool TCustomRadioGroup::ItemEnabled(int index) const {
  return index >= 0 && index < items_->Count() &&
         !(static_cast<size_t>(index) < disabled_.size() && disabled_[static_cast<size_t>(index)]);
}

void TCustomRadioGroup::UserSelect(int index) {
  detail::HandsOn(this);
  // As a click: what the group's handler raises goes to the application's handler.
  Application->Dispatch(this, [&] { SelectClicked(index); });
}

void TCustomRadioGroup::SelectClicked(int index) {
  if (!Enabled() || !ItemEnabled(index)) {
    SetItemIndex(itemIndex_);  // puts the buttons back
    return;
  }
  SetItemIndex(index);
}

// ---- image

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
  auto* l = new QLabel();
  l->setFocusPolicy(Qt::NoFocus);
  AttachPeer(new detail::Peer(this, l));
  Peer()->mouseClicks = true;
}

bool TImage::LoadFromFile(const std::string& path) {
  QPixmap p;
  if (!p.load(Q(path))) return false;
  WidgetOf<QLabel>(this)->setPixmap(p);
  return true;
}

bool TImage::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
  QPixmap p;
  if (!p.loadFromData(bytes.data(), static_cast<uint>(bytes.size()))) return false;
  WidgetOf<QLabel>(this)->setPixmap(p);
  return true;
}

bool TImage::LoadStockGlyph(TStockGlyph glyph, int size) {
  QIcon icon = detail::StockIcon(glyph);
  if (icon.isNull()) return false;
  QPixmap p = icon.pixmap(size, size);
  // A theme without that size gives a smaller picture: it is scaled up, not left small.
  if (p.width() != size)
    p = p.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  WidgetOf<QLabel>(this)->setPixmap(p);
  return true;
}

void TImage::LoadShade(TColor top, TColor bottom, TColor frame) {
  QLabel* l = WidgetOf<QLabel>(this);
  QPixmap p(std::max(1, l->width()), std::max(1, l->height()));
  QPainter painter(&p);
  QLinearGradient shade(0, 0, 0, p.height());
  shade.setColorAt(0, detail::ToQColor(top));
  shade.setColorAt(1, detail::ToQColor(bottom));
  painter.fillRect(p.rect(), shade);
  painter.setPen(detail::ToQColor(frame));
  painter.drawRect(p.rect().adjusted(0, 0, -1, -1));
  painter.end();
  l->setPixmap(p);
}

bool TImage::LoadFromImageList(const TImageList& list, int index) {
  if (index < 0 || index >= list.Count()) return false;
  WidgetOf<QLabel>(this)->setPixmap(QPixmap::fromImage(list.Image(index).Image().image));
  return true;
}

void TImage::ClearPicture() {
  WidgetOf<QLabel>(this)->clear();
}
bool TImage::HasPicture() const {
  return !WidgetOf<QLabel>(this)->pixmap().isNull();
}
int TImage::PictureWidth() const {
  return WidgetOf<QLabel>(this)->pixmap().width();
}
int TImage::PictureHeight() const {
  return WidgetOf<QLabel>(this)->pixmap().height();
}

void TImage::SetStretch(bool v) {
  stretch_ = v;
  WidgetOf<QLabel>(this)->setScaledContents(v);
}

// ---- bevel

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
  auto* f = new QFrame();
  f->setFrameShape(QFrame::Box);
  f->setFrameShadow(QFrame::Sunken);
  f->setAttribute(Qt::WA_TransparentForMouseEvents);
  AttachPeer(new detail::Peer(this, f));
}

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  auto* f = WidgetOf<QFrame>(this);
  switch (shape) {
    case bsTopLine:
    case bsBottomLine:
      f->setFrameShape(QFrame::HLine);
      break;
    case bsLeftLine:
    case bsRightLine:
      f->setFrameShape(QFrame::VLine);
      break;
    case bsSpacer:
      f->setFrameShape(QFrame::NoFrame);
      break;
    default:
      f->setFrameShape(QFrame::Box);
      break;
  }
}

// ---- timer

struct TTimer::Impl {
  QTimer timer;
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), impl_(std::make_unique<Impl>()) {
  detail::EnsureQtApplication();
  QObject::connect(&impl_->timer, &QTimer::timeout, &impl_->timer, [this] { Fire(); });
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool v) {
  enabled_ = v;
  Update();
}

void TTimer::SetInterval(unsigned ms) {
  interval_ = ms;
  Update();
}

void TTimer::Update() {
  impl_->timer.stop();
  if (enabled_ && interval_ > 0) impl_->timer.start(static_cast<int>(interval_));
}

bool TTimer::Running() const {
  return impl_->timer.isActive();
}

void TTimer::Fire() {
  if (OnTimer) Dispatch(this, [this] { OnTimer(this); });
}

// ---- speed button

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  auto* b = new QToolButton();
  b->setFocusPolicy(Qt::NoFocus);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  AttachPeer(new detail::Peer(this, b));
  QObject::connect(b, &QToolButton::clicked, b, [this] { Dispatch(this, [this] { Click(); }); });
}

void TSpeedButton::SetTextValue(const std::string& s) {
  text_ = s;
  WidgetOf<QToolButton>(this)->setText(Q(s));
  detail::LeaveMnemonicToForm(WidgetOf<QToolButton>(this));
}

void TSpeedButton::SetGlyph(TStockGlyph glyph) {
  glyph_ = glyph;
  auto* b = WidgetOf<QToolButton>(this);
  QIcon icon = detail::StockIcon(glyph);
  b->setIcon(icon);
  b->setIconSize(QSize(16, 16));
  b->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
}

int TSpeedButton::PreferredWidth() const {
  return WidgetOf<QToolButton>(this)->sizeHint().width();
}

bool TSpeedButton::HasGlyph() const {
  return !WidgetOf<QToolButton>(this)->icon().isNull();
}

void TSpeedButton::SetFlat(bool v) {
  flat_ = v;
  WidgetOf<QToolButton>(this)->setAutoRaise(v);
}

void TSpeedButton::SetDown(bool v) {
  down_ = v;
  auto* b = WidgetOf<QToolButton>(this);
  b->setCheckable(GroupIndex != 0);
  b->setChecked(v);
  if (v && GroupIndex != 0 && Parent())
    for (TControl* c : Parent()->ControlList())
      if (auto* other = dynamic_cast<TSpeedButton*>(c);
          other && other != this && other->GroupIndex == GroupIndex)
        other->SetDown(false);
}

void TSpeedButton::Click() {
  if (GroupIndex != 0) SetDown(AllowAllUp ? !down_ : true);
  TGraphicControl::Click();
}

}  // namespace vcl
