#include "platform/print/ReportRender.h"

#include <QFont>
#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <memory>
#include <utility>

#include "platform/rtl/Exceptions.h"

namespace print {

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;

QRectF Box(const TReportItem& item) {
  return QRectF(item.X * kPtPerMm, item.Y * kPtPerMm, item.W * kPtPerMm, item.H * kPtPerMm);
}

int Flags(const TReportItem& item) {
  int flags = item.Wrap ? Qt::TextWordWrap | Qt::AlignTop : Qt::AlignVCenter;
  switch (item.Alinhamento) {
    case TAlinhamento::Esquerda:
      flags |= Qt::AlignLeft;
      break;
    case TAlinhamento::Centro:
      flags |= Qt::AlignHCenter;
      break;
    case TAlinhamento::Direita:
      flags |= Qt::AlignRight;
      break;
  }
  return flags;
}

QPageLayout Layout(const TReportPage& page) {
  const bool landscape = page.Width > page.Height;
  const QSizeF portrait =
      landscape ? QSizeF(page.Height, page.Width) : QSizeF(page.Width, page.Height);
  return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

template <typename Device>
void RenderAll(const TReportDocument& doc, Device& device, QPainter& painter) {
  const int dpi = device.logicalDpiY();
  for (size_t i = 0; i < doc.Pages.size(); ++i) {
    if (i > 0) {
      device.setPageLayout(Layout(doc.Pages[i]));
      device.newPage();
    }
    painter.save();
    painter.scale(dpi / 72.0, dpi / 72.0);
    RenderPage(doc.Pages[i], painter, dpi);
    painter.restore();
  }
}

TReportPreview& Preview() {
  static TReportPreview preview;
  return preview;
}

}  // namespace

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "zelta";
  static char* argv[] = {name, nullptr};
  // A widgets application, so that windows can still be made after a report
  // was rendered in a process without any. It lives as long as the process: destroyed
  // among the exit handlers, it would run after Qt's own globals it still needs are gone.
  new QApplication(argc, argv);
}

QFont ToQFont(const TReportFont& font, int deviceDpi) {
  QFont q(QString::fromStdString(font.Family));
  q.setPointSizeF(font.Size * 72.0 / deviceDpi);
  q.setBold(font.Bold);
  q.setItalic(font.Italic);
  return q;
}

void RenderPage(const TReportPage& page, QPainter& painter, int deviceDpi) {
  for (const TReportItem& item : page.Items) {
    switch (item.Kind) {
      case TReportItem::TKind::Rect:
        painter.fillRect(Box(item), QColor::fromRgb(item.Color));
        break;
      case TReportItem::TKind::Line: {
        painter.setPen(QPen(Qt::black, 0.5));
        const QRectF b = Box(item);
        painter.drawLine(QPointF(b.left(), b.top()), QPointF(b.right(), b.top()));
        break;
      }
      case TReportItem::TKind::Image: {
        QImage image(QString::fromStdString(item.ImageFile));
        if (!image.isNull()) painter.drawImage(Box(item), image);
        break;
      }
      case TReportItem::TKind::Text:
        painter.setPen(Qt::black);
        painter.setFont(ToQFont(item.Font, deviceDpi));
        painter.drawText(Box(item), Flags(item), QString::fromStdString(item.Text));
        break;
    }
  }
}

QImage PageImage(const TReportPage& page, int dpi) {
  EnsureGuiApplication();
  const double scale = dpi / 25.4;
  QImage image(static_cast<int>(page.Width * scale + 0.5),
               static_cast<int>(page.Height * scale + 0.5), QImage::Format_RGB32);
  const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(image.logicalDpiY() / 72.0, image.logicalDpiY() / 72.0);
  RenderPage(page, painter, image.logicalDpiY());
  return image;
}

void SalvaPdf(const TReportDocument& doc, const std::string& path) {
  EnsureGuiApplication();
  QPdfWriter writer(QString::fromStdString(path));
  writer.setResolution(600);
  writer.setTitle(QString::fromStdString(doc.Title));
  writer.setCreator("zelta");
  if (!doc.Pages.empty()) writer.setPageLayout(Layout(doc.Pages[0]));
  QPainter painter;
  if (!painter.begin(&writer)) throw rtl::Exception("Could not write the PDF file " + path);
  RenderAll(doc, writer, painter);
  painter.end();
}

void ImprimeRelatorio(const TReportDocument& doc, const std::string& printer, int copies) {
  if (doc.Pages.empty()) return;
  EnsureGuiApplication();
  QPrinter device(QPrinter::HighResolution);
  if (!printer.empty()) device.setPrinterName(QString::fromStdString(printer));
  device.setCopyCount(std::max(copies, 1));
  device.setDocName(QString::fromStdString(doc.Title));
  device.setPageLayout(Layout(doc.Pages[0]));
  QPainter painter;
  if (!painter.begin(&device)) throw rtl::Exception("Could not start printing on " + printer);
  RenderAll(doc, device, painter);
  painter.end();
}

TReportPreview SetReportPreview(TReportPreview preview) {
  return std::exchange(Preview(), std::move(preview));
}

void MostraRelatorio(const TReportDocument& doc) {
  if (Preview()) Preview()(doc);
}

}  // namespace print
