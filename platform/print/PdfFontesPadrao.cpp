#include "platform/print/PdfFontesPadrao.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"

namespace print {

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;
// Vertical metrics of the standard sans font, in ems: where a line's baseline sits below its
// top, and the distance from one line to the next.
constexpr double kAscent = 0.905;
constexpr double kAltura = 0.905 + 0.212;
constexpr double kEntrelinha = 1.15;

// Advance widths (thousandths of an em) of WinAnsi bytes 32 to 255, from the published metrics
// of the standard fonts; the oblique faces share their upright face's widths.
constexpr short kHelvetica[224] = {
    278,  278, 355, 556, 556, 889,  667,  191,  333, 333,  389, 584, 278,  333, 278, 278,   // 32
    556,  556, 556, 556, 556, 556,  556,  556,  556, 556,  278, 278, 584,  584, 584, 556,   // 48
    1015, 667, 667, 722, 722, 667,  611,  778,  722, 278,  500, 667, 556,  833, 722, 778,   // 64
    667,  778, 722, 667, 611, 722,  667,  944,  667, 667,  611, 278, 278,  278, 469, 556,   // 80
    333,  556, 556, 500, 556, 556,  278,  556,  556, 222,  222, 500, 222,  833, 556, 556,   // 96
    556,  556, 333, 500, 278, 556,  500,  722,  500, 500,  500, 334, 260,  334, 584, 350,   // 112
    556,  350, 222, 556, 333, 1000, 556,  556,  333, 1000, 667, 333, 1000, 350, 611, 350,   // 128
    350,  222, 222, 333, 333, 350,  556,  1000, 333, 1000, 500, 333, 944,  350, 500, 667,   // 144
    278,  333, 556, 556, 556, 556,  260,  556,  333, 737,  370, 556, 584,  333, 737, 333,   // 160
    400,  584, 333, 333, 333, 556,  537,  278,  333, 333,  365, 556, 834,  834, 834, 611,   // 176
    667,  667, 667, 667, 667, 667,  1000, 722,  667, 667,  667, 667, 278,  278, 278, 278,   // 192
    722,  722, 778, 778, 778, 778,  778,  584,  778, 722,  722, 722, 722,  667, 667, 611,   // 208
    556,  556, 556, 556, 556, 556,  889,  500,  556, 556,  556, 556, 278,  278, 278, 278,   // 224
    556,  556, 556, 556, 556, 556,  556,  584,  611, 556,  556, 556, 556,  500, 556, 500};  // 240
constexpr short kHelveticaBold[224] = {
    278, 333, 474, 556, 556, 889,  722,  238,  333, 333,  389, 584, 278,  333, 278, 278,   // 32
    556, 556, 556, 556, 556, 556,  556,  556,  556, 556,  333, 333, 584,  584, 584, 611,   // 48
    975, 722, 722, 722, 722, 667,  611,  778,  722, 278,  556, 722, 611,  833, 722, 778,   // 64
    667, 778, 722, 667, 611, 722,  667,  944,  667, 667,  611, 333, 278,  333, 584, 556,   // 80
    333, 556, 611, 556, 611, 556,  333,  611,  611, 278,  278, 556, 278,  889, 611, 611,   // 96
    611, 611, 389, 556, 333, 611,  556,  778,  556, 556,  500, 389, 280,  389, 584, 350,   // 112
    556, 350, 278, 556, 500, 1000, 556,  556,  333, 1000, 667, 333, 1000, 350, 611, 350,   // 128
    350, 278, 278, 500, 500, 350,  556,  1000, 333, 1000, 556, 333, 944,  350, 500, 667,   // 144
    278, 333, 556, 556, 556, 556,  280,  556,  333, 737,  370, 556, 584,  333, 737, 333,   // 160
    400, 584, 333, 333, 333, 611,  556,  278,  333, 333,  365, 556, 834,  834, 834, 611,   // 176
    722, 722, 722, 722, 722, 722,  1000, 722,  667, 667,  667, 667, 278,  278, 278, 278,   // 192
    722, 722, 778, 778, 778, 778,  778,  584,  778, 722,  722, 722, 722,  667, 667, 611,   // 208
    556, 556, 556, 556, 556, 556,  889,  556,  556, 556,  556, 556, 278,  278, 278, 278,   // 224
    611, 611, 611, 611, 611, 611,  611,  584,  611, 611,  611, 611, 611,  556, 611, 556};  // 240

bool Monoespacada(const TReportFont& f) {
  const std::string& n = f.Family;
  return n.find("Mono") != std::string::npos || n.find("Courier") != std::string::npos ||
         n.find("mono") != std::string::npos;
}

// Resource names F1..F8: sans and mono, each plain, bold, oblique and bold oblique.
int IndiceFonte(const TReportFont& f) {
  return (Monoespacada(f) ? 4 : 0) + (f.Bold ? 1 : 0) + (f.Italic ? 2 : 0);
}

const char* const kNomesFontes[8] = {
    "Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Courier",   "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique"};

double LarguraBytes(const std::string& winAnsi, const TReportFont& f) {
  double milesimos = 0;
  if (Monoespacada(f)) {
    milesimos = 600.0 * static_cast<double>(winAnsi.size());
  } else {
    const short* larguras = f.Bold ? kHelveticaBold : kHelvetica;
    for (unsigned char c : winAnsi) milesimos += c >= 32 ? larguras[c - 32] : 0;
  }
  return milesimos * f.Size / 1000.0;
}

// A number as PDF writes it: a point, never the locale's comma, at most three decimals.
std::string N(double v) {
  char buf[32];
  if (v > -0.0005 && v < 0.0005) v = 0;
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
  std::string s(buf, r.ptr);
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
    const bool ponto = s.back() == '.';
    s.pop_back();
    if (ponto) break;
  }
  return s;
}

std::string Literal(const std::string& winAnsi) {
  std::string s = "(";
  for (char c : winAnsi) {
    if (c == '(' || c == ')' || c == '\\') s += '\\';
    s += c;
  }
  return s + ")";
}

std::string Cor(unsigned rgb) {
  return N(((rgb >> 16) & 0xff) / 255.0) + " " + N(((rgb >> 8) & 0xff) / 255.0) + " " +
         N((rgb & 0xff) / 255.0);
}

std::vector<std::string> Divide(const std::string& texto, char sep) {
  std::vector<std::string> partes(1);
  for (char c : texto) {
    if (c == sep)
      partes.emplace_back();
    else
      partes.back() += c;
  }
  return partes;
}

// The lines of a paragraph within the width: broken at spaces, a word wider than the line
// wherever it must.
std::vector<std::string> Quebra(const std::string& paragrafo, const TReportFont& f,
                                double largura) {
  std::vector<std::string> linhas;
  std::string linha;
  for (const std::string& palavra : Divide(paragrafo, ' ')) {
    std::string tentativa = linha.empty() ? palavra : linha + " " + palavra;
    if (LarguraBytes(tentativa, f) <= largura + 0.01 || tentativa.empty()) {
      linha = tentativa;
      continue;
    }
    if (!linha.empty()) linhas.push_back(linha);
    linha.clear();
    for (char c : palavra) {
      if (!linha.empty() && LarguraBytes(linha + c, f) > largura + 0.01) {
        linhas.push_back(linha);
        linha.clear();
      }
      linha += c;
    }
  }
  linhas.push_back(linha);
  return linhas;
}

class Escritor {
 public:
  explicit Escritor(const std::string& path) : path_(path) {}

  void Escreve(const TReportDocument& doc) {
    objetos_.resize(2);  // 1 catalogue, 2 page tree
    for (int i = 0; i < 8; ++i)
      fontes_[i] = Objeto("<< /Type /Font /Subtype /Type1 /BaseFont /" +
                          std::string(kNomesFontes[i]) + " /Encoding /WinAnsiEncoding >>");
    std::string kids;
    for (const TReportPage& page : doc.Pages) kids += std::to_string(Pagina(page)) + " 0 R ";
    objetos_[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    objetos_[1] =
        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(doc.Pages.size()) + " >>";
    const int info = Objeto("<< /Title " + Literal(TextoWinAnsi(doc.Title)) +
                            " /Creator (zelta) /Producer (zelta) >>");
    Grava(info);
  }

 private:
  int Objeto(std::string corpo) {
    objetos_.push_back(std::move(corpo));
    return static_cast<int>(objetos_.size());
  }

  int Fluxo(const std::string& dicionario, const std::string& dados) {
    return Objeto("<< " + dicionario + " /Length " + std::to_string(dados.size()) +
                  " >>\nstream\n" + dados + "\nendstream");
  }

  int Pagina(const TReportPage& page) {
    altura_ = page.Height * kPtPerMm;
    imagensPagina_.clear();
    std::string c;
    for (const TReportItem& item : page.Items) Item(item, c);
    const int conteudo = Fluxo("", c);
    std::string recursos = "/Font <<";
    for (int i = 0; i < 8; ++i)
      recursos += " /F" + std::to_string(i + 1) + " " + std::to_string(fontes_[i]) + " 0 R";
    recursos += " >>";
    if (!imagensPagina_.empty()) {
      recursos += " /XObject <<";
      for (const auto& [nome, objeto] : imagensPagina_)
        recursos += " /" + nome + " " + std::to_string(objeto) + " 0 R";
      recursos += " >>";
    }
    return Objeto("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + N(page.Width * kPtPerMm) + " " +
                  N(altura_) + "] /Resources << " + recursos + " >> /Contents " +
                  std::to_string(conteudo) + " 0 R >>");
  }

  // x, y (top), w, h in millimetres from the page's top left as a PDF rectangle.
  std::string Retangulo(double x, double y, double w, double h) const {
    return N(x * kPtPerMm) + " " + N(altura_ - (y + h) * kPtPerMm) + " " + N(w * kPtPerMm) + " " +
           N(h * kPtPerMm) + " re";
  }

  void Item(const TReportItem& item, std::string& c) {
    switch (item.Kind) {
      case TReportItem::TKind::Rect:
        c += Cor(item.Color) + " rg " + Retangulo(item.X, item.Y, item.W, item.H) + " f\n";
        break;
      case TReportItem::TKind::Line: {
        const double y = altura_ - item.Y * kPtPerMm;
        c += "0 G 0.5 w " + N(item.X * kPtPerMm) + " " + N(y) + " m " +
             N((item.X + item.W) * kPtPerMm) + " " + N(y) + " l S\n";
        break;
      }
      case TReportItem::TKind::Frame: {
        c += "0 G 0 J " + N(item.LineWidth * kPtPerMm) + " w ";
        if (item.W <= 0 || item.H <= 0)
          c += N(item.X * kPtPerMm) + " " + N(altura_ - item.Y * kPtPerMm) + " m " +
               N((item.X + item.W) * kPtPerMm) + " " + N(altura_ - (item.Y + item.H) * kPtPerMm) +
               " l S\n";
        else
          c += Retangulo(item.X, item.Y, item.W, item.H) + " S\n";
        break;
      }
      case TReportItem::TKind::Bars: {
        // Filled rectangles, so the bars keep their exact widths.
        double x = item.X;
        c += "0 g";
        for (size_t i = 0; i < item.Text.size(); ++i) {
          const double w = BarElementWidthMm(item.Text[i], item.BarNarrow, item.BarRatio);
          if (i % 2 == 0) c += " " + Retangulo(x, item.Y, w, item.H);
          x += w;
        }
        c += " f\n";
        break;
      }
      case TReportItem::TKind::Image:
        Imagem(item, c);
        break;
      case TReportItem::TKind::Text:
        Texto(item, c);
        break;
    }
  }

  void Imagem(const TReportItem& item, std::string& c) {
    // An image without a file (a logo not configured) draws nothing.
    if (item.ImageFile.empty()) return;
    auto it = imagens_.find(item.ImageFile);
    if (it == imagens_.end()) {
      EnsureGuiApplication();
      QImage lida(QString::fromStdString(item.ImageFile));
      int objeto = 0;
      if (!lida.isNull()) {
        // Transparent parts over white paper.
        QImage rgb(lida.size(), QImage::Format_RGB888);
        rgb.fill(Qt::white);
        QPainter p(&rgb);
        p.drawImage(0, 0, lida);
        p.end();
        QByteArray linhas;
        for (int y = 0; y < rgb.height(); ++y)
          linhas.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
        // qCompress puts the length before the zlib stream the filter reads.
        const QByteArray z = qCompress(linhas, 6).mid(4);
        objeto = Fluxo("/Type /XObject /Subtype /Image /Width " + std::to_string(rgb.width()) +
                           " /Height " + std::to_string(rgb.height()) +
                           " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode",
                       std::string(z.constData(), static_cast<size_t>(z.size())));
      }
      it = imagens_.emplace(item.ImageFile, objeto).first;
    }
    if (!it->second) return;
    const std::string nome = "Im" + std::to_string(it->second);
    imagensPagina_[nome] = it->second;
    c += "q " + N(item.W * kPtPerMm) + " 0 0 " + N(item.H * kPtPerMm) + " " + N(item.X * kPtPerMm) +
         " " + N(altura_ - (item.Y + item.H) * kPtPerMm) + " cm /" + nome + " Do Q\n";
  }

  void Texto(const TReportItem& item, std::string& c) {
    const TReportFont& f = item.Font;
    const double largura = item.W * kPtPerMm, alturaCaixa = item.H * kPtPerMm;
    const std::string bytes = TextoWinAnsi(item.Text);
    struct Linha {
      std::string texto;
      bool ultima;  // of its paragraph
    };
    std::vector<Linha> linhas;
    for (const std::string& paragrafo : Divide(bytes, '\n')) {
      if (!item.Wrap) {
        linhas.push_back({paragrafo, true});
        continue;
      }
      std::vector<std::string> quebradas = Quebra(paragrafo, f, largura);
      for (size_t i = 0; i < quebradas.size(); ++i)
        linhas.push_back({quebradas[i], i + 1 == quebradas.size()});
    }
    const double entre = kEntrelinha * f.Size;
    // Wrapped text runs from the top (only whole lines when clipped); the rest is centred.
    double topo = 0;
    if (!item.Wrap)
      topo =
          (alturaCaixa - (entre * static_cast<double>(linhas.size() - 1) + kAltura * f.Size)) / 2;
    else if (item.Clip) {
      size_t cabem = 0;
      while (cabem < linhas.size() &&
             entre * static_cast<double>(cabem) + kAltura * f.Size <= alturaCaixa + 0.01)
        ++cabem;
      linhas.resize(cabem);
    }
    if (linhas.empty()) return;
    const double esquerda = item.X * kPtPerMm;
    const double cima = altura_ - item.Y * kPtPerMm;
    c += "q " + Retangulo(item.X, item.Y, item.W, item.H) + " W n BT /F" +
         std::to_string(IndiceFonte(f) + 1) + " " + N(f.Size) + " Tf " + Cor(f.Color) + " rg\n";
    double espacamento = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
      const std::string& t = linhas[i].texto;
      const double w = LarguraBytes(t, f);
      double x = esquerda;
      double tw = 0;
      switch (item.Alinhamento) {
        case TAlinhamento::Centro:
          x += (largura - w) / 2;
          break;
        case TAlinhamento::Direita:
          x += largura - w;
          break;
        case TAlinhamento::Justificado:
          if (item.Wrap && !linhas[i].ultima) {
            const auto espacos = std::count(t.begin(), t.end(), ' ');
            if (espacos > 0) tw = (largura - w) / static_cast<double>(espacos);
          }
          break;
        case TAlinhamento::Esquerda:
          break;
      }
      if (tw != espacamento) {
        c += N(tw) + " Tw ";
        espacamento = tw;
      }
      const double base = cima - topo - kAscent * f.Size - entre * static_cast<double>(i);
      c += "1 0 0 1 " + N(x) + " " + N(base) + " Tm " + Literal(t) + " Tj\n";
    }
    c += "ET Q\n";
  }

  void Grava(int info) {
    std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<size_t> posicoes;
    for (size_t i = 0; i < objetos_.size(); ++i) {
      posicoes.push_back(pdf.size());
      pdf += std::to_string(i + 1) + " 0 obj\n" + objetos_[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objetos_.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t p : posicoes) {
      char linha[24];
      std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
      pdf += linha;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objetos_.size() + 1) + " /Root 1 0 R /Info " +
           std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
    out.close();
    if (!out) throw rtl::Exception("Não foi possível gravar o arquivo PDF " + path_);
  }

  std::string path_;
  std::vector<std::string> objetos_;
  int fontes_[8] = {};
  double altura_ = 0;
  std::map<std::string, int> imagens_;  // file -> object (0: unreadable)
  std::map<std::string, int> imagensPagina_;
};

}  // namespace

std::string TextoWinAnsi(const std::string& utf8) {
  static const std::map<unsigned, unsigned char> kWindows = {
      {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
      {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
      {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
      {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
      {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
      {0x017E, 0x9E}, {0x0178, 0x9F}};
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    unsigned cp = b;
    size_t n = 1;
    if (b >= 0xF0) {
      n = 4;
      cp = b & 0x07;
    } else if (b >= 0xE0) {
      n = 3;
      cp = b & 0x0F;
    } else if (b >= 0xC0) {
      n = 2;
      cp = b & 0x1F;
    } else if (b >= 0x80) {
      cp = '?';  // a byte out of place
    }
    for (size_t k = 1; k < n; ++k)
      cp = i + k < utf8.size() ? (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F) : '?';
    i += n;
    if (cp == '\t') cp = ' ';
    if (cp == '\n' || (cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
    } else if (auto it = kWindows.find(cp); it != kWindows.end()) {
      out += static_cast<char>(it->second);
    } else if (cp >= 0x20) {
      out += '?';
    }
  }
  return out;
}

double LarguraFontePadrao(const std::string& texto, const TReportFont& fonte) {
  return LarguraBytes(TextoWinAnsi(texto), fonte);
}

void SalvaPdfFontesPadrao(const TReportDocument& doc, const std::string& path) {
  Escritor(path).Escreve(doc);
}

}  // namespace print
