#include "platform/print/TextPageImage.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "platform/print/ReportRender.h"

namespace print {

namespace {

double PitchOf(TFonte fonte, int defaultCpi) {
  double cpi = defaultCpi;
  if (fonte & comp20)
    cpi = 20;
  else if (fonte & comp17)
    cpi = 17;
  else if (fonte & comp15)
    cpi = 15;
  else if (fonte & comp12)
    cpi = 12;
  else if (fonte & normal)
    cpi = 10;
  return (fonte & expandido) ? cpi / 2 : cpi;
}

}  // namespace

QImage TextPageImage(const TTextPage& page, int dpi) {
  EnsureGuiApplication();
  const int cpi = CaracteresPorPolegada(page.FontePadrao());
  const double lineHeight = static_cast<double>(dpi) / LinhasPorPolegada(page.LPP());
  QImage image(std::max(1, static_cast<int>(page.LarguraMaxima() * dpi / static_cast<double>(cpi))),
               std::max(1, static_cast<int>(page.Linhas() * lineHeight)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  for (int l = 1; l <= page.Linhas(); ++l) {
    for (int c = 1; c <= page.Largura(l);) {
      const TTextCell& first = page.Celula(l, c);
      if (first.Ch.empty()) {
        ++c;
        continue;
      }
      const double advance = dpi / PitchOf(first.Fonte, cpi);
      QFont font("DejaVu Sans Mono");
      // A monospaced glyph is about 0.6 of its height wide.
      font.setPixelSize(std::max(1, static_cast<int>(std::min(lineHeight * 0.85, advance / 0.6))));
      font.setBold(first.Fonte & negrito);
      font.setItalic(first.Fonte & italico);
      font.setUnderline(first.Fonte & sublinhado);
      painter.setFont(font);
      double x = (c - 1) * dpi / static_cast<double>(cpi);
      for (; c <= page.Largura(l); ++c) {
        const TTextCell& cell = page.Celula(l, c);
        if (cell.Ch.empty() || cell.Fonte != first.Fonte) break;
        painter.drawText(QRectF(x, (l - 1) * lineHeight, advance, lineHeight),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::fromStdString(cell.Ch));
        x += advance;
      }
    }
  }
  return image;
}

}  // namespace print
