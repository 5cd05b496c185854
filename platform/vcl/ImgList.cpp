#include "platform/vcl/ImgList.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/QtPeer.h"

namespace vcl {

namespace {

QColor Cor(TColor c) {
  return detail::ToQColor(c);
}

// A painter on the bitmap with the canvas's pen and brush, drawing smoothly.
class Pintor {
 public:
  Pintor(QImage& image, const TPen& pen, const TBrush& brush) : p_(&image) {
    p_.setRenderHint(QPainter::Antialiasing, true);
    if (pen.Width <= 0)
      p_.setPen(Qt::NoPen);
    else
      p_.setPen(QPen(Cor(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(brush.Clear ? QBrush(Qt::NoBrush) : QBrush(Cor(brush.Color)));
  }
  QPainter* operator->() { return &p_; }

 private:
  QPainter p_;
};

QRectF Caixa(int x1, int y1, int x2, int y2) {
  return QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1);
}

}  // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Pintor(bitmap_->Image().image, Pen, Brush)->drawRect(Caixa(x1, y1, x2, y2));
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
  Pintor(bitmap_->Image().image, Pen, Brush)
      ->drawRoundedRect(Caixa(x1, y1, x2, y2), rx / 2.0, ry / 2.0);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Pintor(bitmap_->Image().image, Pen, Brush)->drawEllipse(Caixa(x1, y1, x2, y2));
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  QPolygonF poligono;
  for (const TPoint& p : points) poligono << QPointF(p.X + 0.5, p.Y + 0.5);
  Pintor(bitmap_->Image().image, Pen, Brush)->drawPolygon(poligono);
}

void TCanvas::MoveTo(int x, int y) {
  at_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
  Pintor(bitmap_->Image().image, Pen, Brush)
      ->drawLine(QPointF(at_.X + 0.5, at_.Y + 0.5), QPointF(x + 0.5, y + 0.5));
  at_ = {x, y};
}

TBitmap::TBitmap(int width, int height) : impl_(std::make_unique<Impl>()), canvas_(this) {
  impl_->image = QImage(std::max(1, width), std::max(1, height), QImage::Format_ARGB32);
  impl_->image.fill(Qt::transparent);
}

TBitmap::TBitmap(const TBitmap& other)
    : impl_(std::make_unique<Impl>(*other.impl_)), canvas_(this) {
  canvas_.Pen = other.canvas_.Pen;
  canvas_.Brush = other.canvas_.Brush;
}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
  return impl_->image.width();
}
int TBitmap::Height() const {
  return impl_->image.height();
}

TColor TBitmap::Pixel(int x, int y) const {
  const QColor c = impl_->image.pixelColor(x, y);
  return RGB(c.red(), c.green(), c.blue());
}

bool TBitmap::Transparent(int x, int y) const {
  return impl_->image.pixelColor(x, y).alpha() == 0;
}

int TBitmap::OpaquePixels() const {
  int n = 0;
  for (int y = 0; y < Height(); ++y)
    for (int x = 0; x < Width(); ++x) n += !Transparent(x, y);
  return n;
}

bool TBitmap::operator==(const TBitmap& other) const {
  return impl_->image == other.impl_->image;
}

bool TBitmap::SaveToFile(const std::string& path) const {
  return impl_->image.save(detail::Q(path), "PNG");
}

int TImageList::Add(const TBitmap& picture) {
  if (picture.Width() != Width || picture.Height() != Height)
    throw rtl::Exception("Imagem de " + std::to_string(picture.Width()) + "x" +
                         std::to_string(picture.Height()) + " numa lista de " +
                         std::to_string(Width) + "x" + std::to_string(Height));
  images_.push_back(picture);
  return Count() - 1;
}

}  // namespace vcl
