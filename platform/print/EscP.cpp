#include "platform/print/EscP.h"

#include <algorithm>
#include <cstdio>

namespace print {

namespace {

constexpr char ESC = 0x1B;
constexpr char SI = 0x0F;   // condensed on
constexpr char DC2 = 0x12;  // condensed off
constexpr char FF = 0x0C;

// Pitch codes; 17 and 20 cpi are the condensed forms of 10 and 12.
std::string Pitch(int cpi) {
  switch (cpi) {
    case 5:
      return {ESC, 'P', ESC, 'W', 1};
    case 12:
      return {ESC, 'M'};
    case 15:
      return {ESC, 'g'};
    case 17:
      return {ESC, 'P', SI};
    case 20:
      return {ESC, 'M', SI};
    default:
      return {ESC, 'P'};
  }
}

std::string RunStart(TFonte fonte, int defaultCpi) {
  std::string out{DC2, ESC, 'W', 0};
  out += Pitch(PassoFonte(fonte, defaultCpi));
  if (fonte & expandido) out += std::string{ESC, 'W', 1};
  if (fonte & negrito) out += std::string{ESC, 'E'};
  if (fonte & italico) out += std::string{ESC, '4'};
  if (fonte & sublinhado) out += std::string{ESC, '-', 1};
  return out;
}

std::string RunEnd(TFonte fonte) {
  std::string out;
  if (fonte & sublinhado) out += std::string{ESC, '-', 0};
  if (fonte & italico) out += std::string{ESC, '5'};
  if (fonte & negrito) out += std::string{ESC, 'F'};
  return out;
}

void AppendLatin1(std::string& out, const std::string& ch) {
  if (ch.size() == 1) {
    out += ch;
    return;
  }
  // Two-byte UTF-8 up to U+00FF; a mark left on the letter is not printable and is dropped.
  const auto b0 = static_cast<unsigned char>(ch[0]);
  if (b0 < 0x80)
    out += ch[0];
  else if (ch.size() >= 2 && (b0 == 0xC2 || b0 == 0xC3))
    out += static_cast<char>(((b0 & 0x1F) << 6) | (static_cast<unsigned char>(ch[1]) & 0x3F));
  else
    out += '?';
}

}  // namespace

std::string EscPJob(const std::vector<TTextPage>& pages) {
  // ESC C takes a form length of 1 to 127 lines: a longer page is moved on by
  // line feeds to its last line instead of a form feed.
  constexpr int kMaxFormLines = 127;
  std::string out{ESC, '@'};
  for (const TTextPage& page : pages) {
    const int cpi = CaracteresPorPolegada(page.FontePadrao());
    const bool formLength = page.Linhas() <= kMaxFormLines;
    out += page.LPP() == Oito ? std::string{ESC, '0'} : std::string{ESC, '2'};
    if (formLength) out += std::string{ESC, 'C', static_cast<char>(page.Linhas())};
    // The last line with anything printed, blanks included (an underlined run of
    // blanks is a line on paper).
    int lastLine = 0;
    for (int l = 1; l <= page.Linhas(); ++l)
      if (!page.Trechos(l).empty()) lastLine = l;
    for (int l = 1; l <= lastLine; ++l) {
      for (const TTrecho& t : page.Trechos(l)) {
        // Points are 1/1020 inch, the head moves in sixtieths: 17 points each.
        const int position = t.Posicao * 60 / kPontosPorPolegada;
        out += std::string{ESC, '$', static_cast<char>(position & 0xFF),
                           static_cast<char>(position >> 8)};
        out += RunStart(t.Fonte, cpi);
        for (const std::string& ch : t.Chars) AppendLatin1(out, ch);
        out += RunEnd(t.Fonte);
      }
      out += "\r\n";
    }
    if (formLength) {
      out += FF;
    } else {
      for (int l = lastLine + 1; l <= page.Linhas(); ++l) out += "\r\n";
    }
  }
  return out;
}

std::string EscPVisivel(const std::string& bytes) {
  std::string out;
  for (unsigned char b : bytes) {
    if (b == 0x1B) {
      out += "<ESC>";
    } else if (b == '\n') {
      out += "<LF>\n";
    } else if (b < 0x20 || b >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<%02X>", b);
      out += hex;
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

std::string ArquivoBruto(const std::vector<TTextPage>& pages) {
  std::string out;
  for (const TTextPage& page : pages) {
    out += std::string{ESC, '\x0F'} + "\r\n";
    for (int l = 2; l <= page.Linhas(); ++l) {
      int fim = 0;
      for (int c = 1; c <= page.Largura(l); ++c)
        if (!page.Celula(l, c).Ch.empty()) fim = c;
      for (int c = 1; c <= fim; ++c) {
        const std::string& ch = page.Celula(l, c).Ch;
        if (ch.empty())
          out += ' ';
        else
          AppendLatin1(out, ch);
      }
      out += "\r\n";
    }
  }
  out += std::string{ESC, '\x12'} + "\r\n";
  return out;
}

}  // namespace print
