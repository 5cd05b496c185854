#include "platform/print/TextPageImage.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "platform/print/ReportRender.h"

namespace print {

QImage TextPageImage(const TTextPage& page, int dpi) {
  EnsureGuiApplication();
  const double escala = static_cast<double>(dpi) / kPontosPorPolegada;
  const double lineHeight = static_cast<double>(dpi) / LinhasPorPolegada(page.LPP());
  QImage image(std::max(1, static_cast<int>(page.FimMaximo() * escala)),
               std::max(1, static_cast<int>(page.Linhas() * lineHeight)), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  for (int l = 1; l <= page.Linhas(); ++l) {
    for (const TTrecho& t : page.Trechos(l)) {
      const double advance = t.Largura * escala;
      QFont font("DejaVu Sans Mono");
      // A monospaced glyph is about 0.6 of its height wide.
      font.setPixelSize(std::max(1, static_cast<int>(std::min(lineHeight * 0.85, advance / 0.6))));
      font.setBold(t.Fonte & negrito);
      font.setItalic(t.Fonte & italico);
      font.setUnderline(t.Fonte & sublinhado);
      painter.setFont(font);
      double x = t.Posicao * escala;
      for (const std::string& ch : t.Chars) {
        painter.drawText(QRectF(x, (l - 1) * lineHeight, advance, lineHeight),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::fromStdString(ch));
        x += advance;
      }
    }
  }
  return image;
}

}  // namespace print
