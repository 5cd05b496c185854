#include "platform/print/ReportRender.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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
    case TAlinhamento::Justificado:
      flags |= Qt::AlignJustify;
      break;
  }
  return flags;
}

// Wrapped text of which only the whole lines that fit in the box are drawn.
void DrawClippedText(QPainter& painter, const TReportItem& item, const QFont& font) {
  const QRectF box = Box(item);
  const QFontMetricsF metrics(font, painter.device());
  QTextOption option(static_cast<Qt::Alignment>(Flags(item) & Qt::AlignHorizontal_Mask));
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  double y = 0;
  const QStringList paragraphs = QString::fromStdString(item.Text).split('\n');
  for (const QString& paragraph : paragraphs) {
    QTextLayout layout(paragraph, font, painter.device());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(box.width());
      if (y + metrics.height() > box.height() + 0.01) {
        layout.endLayout();
        return;
      }
      line.setPosition(QPointF(0, y));
      y += metrics.lineSpacing();
    }
    layout.endLayout();
    layout.draw(&painter, box.topLeft());
  }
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

TReportPrinter& Printer() {
  static TReportPrinter printer;
  return printer;
}

TListaImpressoras& PrinterList() {
  static TListaImpressoras list;
  return list;
}

void PrintOnQueue(const TReportDocument& doc, const std::string& printer, int copies) {
  EnsureGuiApplication();
  QPrinter device(QPrinter::HighResolution);
  if (!printer.empty()) device.setPrinterName(QString::fromStdString(printer));
  device.setCopyCount(std::max(copies, 1));
  device.setDocName(QString::fromStdString(doc.Title));
  device.setPageLayout(Layout(doc.Pages[0]));
  QPainter painter;
  if (!painter.begin(&device)) throw rtl::Exception("Não foi possível iniciar a impressão em " + printer);
  RenderAll(doc, device, painter);
  painter.end();
}

QImage RenderedPage(const TReportPage& page, int dpi, bool smooth) {
  EnsureGuiApplication();
  const double scale = dpi / 25.4;
  QImage image(static_cast<int>(page.Width * scale + 0.5),
               static_cast<int>(page.Height * scale + 0.5), QImage::Format_RGB32);
  const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  painter.setRenderHint(QPainter::TextAntialiasing, smooth);
  painter.scale(image.logicalDpiY() / 72.0, image.logicalDpiY() / 72.0);
  RenderPage(page, painter, image.logicalDpiY());
  return image;
}

}  // namespace

// Qt keeps per-user runtime files under XDG_RUNTIME_DIR and warns on stderr when a session
// (a virtual display, a login without a desktop) has none. It then falls back to a private
// folder of its own; the same folder is prepared here (this user's, mode 0700), so no warning
// is printed. A folder that is someone else's or open to others is left to Qt, which says so.
void PrepareRuntimeFolder() {
  const char* atual = std::getenv("XDG_RUNTIME_DIR");
  if (atual && *atual) return;
  const passwd* usuario = ::getpwuid(::geteuid());
  const std::string pasta =
      "/tmp/runtime-" + (usuario ? std::string(usuario->pw_name) : std::to_string(::geteuid()));
  ::mkdir(pasta.c_str(), 0700);
  struct stat st {};
  if (::lstat(pasta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
      (st.st_mode & 0777) != 0700)
    return;
  ::setenv("XDG_RUNTIME_DIR", pasta.c_str(), 1);
}

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  PrepareRuntimeFolder();
  static int argc = 1;
  static char name[] = "zelta";
  static char* argv[] = {name, nullptr};
  // A widgets application, so that windows can still be made after a report
  // was rendered in a process without any. It lives as long as the process: destroyed
  // among the exit handlers, it would run after Qt's own globals it still needs are gone.
  new QApplication(argc, argv);
#if defined(__SANITIZE_ADDRESS__)
  // fontconfig keeps its configuration for the process's life, out of the leak checker's
  // sight: read now and left out of the check, instead of matched against the suppressions at
  // every exit, which reads the debug information of the libraries involved.
  __lsan_disable();
  QFontDatabase::families();
  __lsan_enable();
#endif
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
      case TReportItem::TKind::Frame: {
        painter.setPen(QPen(Qt::black, item.LineWidth * kPtPerMm, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        const QRectF b = Box(item);
        if (b.width() <= 0 || b.height() <= 0)
          painter.drawLine(b.topLeft(), b.bottomRight());
        else
          painter.drawRect(b);
        break;
      }
      case TReportItem::TKind::Bars: {
        // Filled rectangles, so the bars keep their exact widths in a PDF.
        double x = item.X;
        for (size_t i = 0; i < item.Text.size(); ++i) {
          const double w = BarElementWidthMm(item.Text[i], item.BarNarrow, item.BarRatio);
          if (i % 2 == 0)
            painter.fillRect(
                QRectF(x * kPtPerMm, item.Y * kPtPerMm, w * kPtPerMm, item.H * kPtPerMm),
                Qt::black);
          x += w;
        }
        break;
      }
      case TReportItem::TKind::Image: {
        // An image without a file (a logo not configured) draws nothing; Qt would complain of
        // the empty name on the terminal at every page.
        if (item.ImageFile.empty()) break;
        QImage image(QString::fromStdString(item.ImageFile));
        if (!image.isNull()) painter.drawImage(Box(item), image);
        break;
      }
      case TReportItem::TKind::Text: {
        painter.setPen(QColor(static_cast<QRgb>(item.Font.Color)));
        const QFont font = ToQFont(item.Font, deviceDpi);
        painter.setFont(font);
        if (item.Clip)
          DrawClippedText(painter, item, font);
        else
          painter.drawText(Box(item), Flags(item), QString::fromStdString(item.Text));
        break;
      }
    }
  }
}

QImage PageImage(const TReportPage& page, int dpi) {
  return RenderedPage(page, dpi, true);
}

TImagemPB PageBitmap(const TReportPage& page, int dpi) {
  const QImage image = RenderedPage(page, dpi, false);
  TImagemPB bitmap;
  bitmap.Largura = image.width();
  bitmap.Altura = image.height();
  bitmap.Pixels.resize(static_cast<size_t>(bitmap.Largura) * static_cast<size_t>(bitmap.Altura));
  for (int y = 0; y < bitmap.Altura; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < bitmap.Largura; ++x)
      bitmap.Pixels[static_cast<size_t>(y * bitmap.Largura + x)] = qGray(row[x]) < 128 ? 1 : 0;
  }
  return bitmap;
}

TImagemPB StretchCopy(const TImagemPB& source, int left, int top, int right, int bottom, int width,
                      int height) {
  TImagemPB copy;
  copy.Largura = std::max(width, 0);
  copy.Altura = std::max(height, 0);
  copy.Pixels.assign(static_cast<size_t>(copy.Largura) * static_cast<size_t>(copy.Altura), 0);
  const double sx = copy.Largura > 0 ? double(right - left) / copy.Largura : 0;
  const double sy = copy.Altura > 0 ? double(bottom - top) / copy.Altura : 0;
  for (int y = 0; y < copy.Altura; ++y) {
    const int from = top + static_cast<int>((y + 0.5) * sy);
    if (from < 0 || from >= source.Altura) continue;
    for (int x = 0; x < copy.Largura; ++x) {
      const int fx = left + static_cast<int>((x + 0.5) * sx);
      if (fx >= 0 && fx < source.Largura)
        copy.Pixels[static_cast<size_t>(y * copy.Largura + x)] = source.Preto(fx, from) ? 1 : 0;
    }
  }
  return copy;
}

void SalvaPng(const TImagemPB& bitmap, const std::string& path) {
  EnsureGuiApplication();
  QImage image(bitmap.Largura, bitmap.Altura, QImage::Format_Grayscale8);
  for (int y = 0; y < bitmap.Altura; ++y) {
    uchar* row = image.scanLine(y);
    for (int x = 0; x < bitmap.Largura; ++x) row[x] = bitmap.Preto(x, y) ? 0 : 255;
  }
  if (!image.save(QString::fromStdString(path), "PNG"))
    throw rtl::Exception("Não foi possível gravar a imagem " + path);
}

void SalvaPdf(const TReportDocument& doc, const std::string& path) {
  EnsureGuiApplication();
  QPdfWriter writer(QString::fromStdString(path));
  writer.setResolution(600);
  writer.setTitle(QString::fromStdString(doc.Title));
  writer.setCreator("zelta");
  if (!doc.Pages.empty()) writer.setPageLayout(Layout(doc.Pages[0]));
  QPainter painter;
  if (!painter.begin(&writer)) throw rtl::Exception("Não foi possível gravar o arquivo PDF " + path);
  RenderAll(doc, writer, painter);
  painter.end();
}

void ImprimeRelatorio(const TReportDocument& doc, const std::string& printer, int copies) {
  if (doc.Pages.empty()) return;
  if (Printer())
    Printer()(doc, printer, copies);
  else
    PrintOnQueue(doc, printer, copies);
}

TReportPrinter SetReportPrinter(TReportPrinter printer) {
  return std::exchange(Printer(), std::move(printer));
}

std::vector<std::string> ListaImpressoras() {
  if (PrinterList()) return PrinterList()();
  EnsureGuiApplication();
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    names.push_back(name.toStdString());
  return names;
}

TListaImpressoras SetListaImpressoras(TListaImpressoras lista) {
  return std::exchange(PrinterList(), std::move(lista));
}

TReportPreview SetReportPreview(TReportPreview preview) {
  return std::exchange(Preview(), std::move(preview));
}

void MostraRelatorio(const TReportDocument& doc) {
  if (Preview()) Preview()(doc);
}

}  // namespace print
