#include "platform/print/TextPage.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <QString>

#include "platform/rtl/Utf.h"

namespace print {

namespace {

using rtl::NextCodePoint;

std::string Utf8Of(char32_t cp) {
  std::string out;
  rtl::AppendUtf8(out, cp);
  return out;
}

// Plain letter of an accented Latin-1 letter, 0 when there is none.
char PlainLetter(char32_t cp) {
  // U+00C0 to U+00FF.
  static const char kTable[] =
      "AAAAAAACEEEEIIIIDNOOOOOxOUUUUY?s"
      "aaaaaaaceeeeiiiidnooooo/ouuuuy?y";
  if (cp >= 0xC0 && cp <= 0xFF) {
    const char c = kTable[cp - 0xC0];
    return c == '?' ? 0 : c;
  }
  switch (cp) {
    case 0xAA:
      return 'a';  // ª
    case 0xBA:
      return 'o';  // º
    case 0xB0:
      return 'o';  // °
    case 0x2013:
    case 0x2014:
      return '-';
    case 0x2018:
    case 0x2019:
      return '\'';
    case 0x201C:
    case 0x201D:
      return '"';
    default:
      return 0;
  }
}

}  // namespace

int LinhasPorPolegada(TTamanhoQteLPP lpp) {
  return lpp == Oito ? 8 : 6;
}

int CaracteresPorPolegada(TFonteTamanhoPadrao fonte) {
  switch (fonte) {
    case S05cpp:
      return 5;
    case S10cpp:
      return 10;
    case S12cpp:
      return 12;
    case S15cpp:
      return 15;
    case S17cpp:
      return 17;
    case S20cpp:
      return 20;
  }
  return 10;
}

std::string NomeFonte(TFonte fonte) {
  static const std::pair<TTipoFonte, const char*> kNames[] = {
      {negrito, "negrito"},     {italico, "italico"}, {sublinhado, "sublinhado"},
      {expandido, "expandido"}, {normal, "normal"},   {comp12, "comp12"},
      {comp15, "comp15"},       {comp17, "comp17"},   {comp20, "comp20"}};
  std::string out;
  for (const auto& [bit, name] : kNames)
    if (fonte & bit) out += (out.empty() ? "" : "+") + std::string(name);
  return out;
}

TTextPage::TTextPage(int linhas, int colunas, TTamanhoQteLPP lpp, TFonteTamanhoPadrao fonte)
    : colunas_(0), lpp_(lpp), fonte_(fonte) {
  Formatar(linhas, colunas, lpp, fonte);
}

void TTextPage::Formatar(int linhas, int colunas, TTamanhoQteLPP lpp, TFonteTamanhoPadrao fonte) {
  linhas = std::max(linhas, 1);
  colunas = std::max(colunas, 1);
  cells_.resize(static_cast<size_t>(linhas));
  // Text already past the new width stays, as later text past it would.
  for (auto& row : cells_)
    if (row.size() < static_cast<size_t>(colunas)) row.resize(static_cast<size_t>(colunas));
  colunas_ = colunas;
  lpp_ = lpp;
  fonte_ = fonte;
}

void TTextPage::Escrever(int linha, int coluna, const std::vector<std::string>& chars,
                         TFonte fonte) {
  if (linha < 1 || linha > Linhas()) return;
  auto& row = cells_[static_cast<size_t>(linha - 1)];
  for (size_t k = 0; k < chars.size(); ++k) {
    const long col = coluna + static_cast<long>(k);
    if (col < 1) continue;
    if (col > std::max(colunas_, kColunasAlem)) break;
    if (col > static_cast<long>(row.size())) row.resize(static_cast<size_t>(col));
    row[static_cast<size_t>(col - 1)] = TTextCell{chars[k], fonte};
  }
}

int TTextPage::Largura(int linha) const {
  return static_cast<int>(cells_.at(static_cast<size_t>(linha - 1)).size());
}

int TTextPage::LarguraMaxima() const {
  size_t largura = static_cast<size_t>(colunas_);
  for (const auto& row : cells_) largura = std::max(largura, row.size());
  return static_cast<int>(largura);
}

const TTextCell& TTextPage::Celula(int linha, int coluna) const {
  static const TTextCell kVazia;
  const auto& row = cells_.at(static_cast<size_t>(linha - 1));
  if (coluna < 1) throw std::out_of_range("coluna");
  if (coluna > static_cast<int>(row.size())) return kVazia;
  return row[static_cast<size_t>(coluna - 1)];
}

std::string TTextPage::TextoLinha(int linha) const {
  std::string out;
  for (const auto& cell : cells_.at(static_cast<size_t>(linha - 1)))
    out += cell.Ch.empty() ? " " : cell.Ch;
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

bool TTextPage::Vazia() const {
  for (const auto& row : cells_)
    for (const auto& cell : row)
      if (!cell.Ch.empty()) return false;
  return true;
}

std::string TextoPagina(const TTextPage& page, int numero) {
  std::string out = "page " + std::to_string(numero) + ": " + std::to_string(page.Linhas()) +
                    " x " + std::to_string(page.Colunas()) + ", " +
                    std::to_string(LinhasPorPolegada(page.LPP())) + " lpi, " +
                    std::to_string(CaracteresPorPolegada(page.FontePadrao())) + " cpi\n";
  for (int l = 1; l <= page.Linhas(); ++l) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", l);
    out += std::string(number) + "|" + page.TextoLinha(l) + "\n";
    std::string runs;
    for (int c = 1; c <= page.Largura(l);) {
      const TTextCell& cell = page.Celula(l, c);
      if (cell.Ch.empty() || cell.Fonte == 0) {
        ++c;
        continue;
      }
      int end = c;
      while (end + 1 <= page.Largura(l) && !page.Celula(l, end + 1).Ch.empty() &&
             page.Celula(l, end + 1).Fonte == cell.Fonte)
        ++end;
      runs += " " + std::to_string(c) + "-" + std::to_string(end) + " " + NomeFonte(cell.Fonte);
      c = end + 1;
    }
    if (!runs.empty()) out += "   @" + runs + "\n";
  }
  return out;
}

namespace {

bool CombiningMark(char32_t cp) {
  return (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
         (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
         (cp >= 0xFE20 && cp <= 0xFE2F);
}

}  // namespace

std::vector<std::string> Caracteres(const std::string& original, bool transliterar) {
  // Accents sent as separate marks ("e" + U+0301) are joined to their letter first.
  const QString composed =
      QString::fromUtf8(original.data(), static_cast<qsizetype>(original.size()))
          .normalized(QString::NormalizationForm_C);
  const std::string texto = composed.toStdString();
  std::vector<std::string> out;
  for (size_t i = 0; i < texto.size();) {
    const char32_t cp = NextCodePoint(texto, i);
    if (CombiningMark(cp) && !out.empty()) {
      // A mark with no composed form stays with its letter and takes no column.
      if (!transliterar) out.back() += Utf8Of(cp);
    } else if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
      out.emplace_back(" ");
    } else if (cp < 0x80 || !transliterar) {
      out.push_back(Utf8Of(cp));
    } else if (const char plain = PlainLetter(cp)) {
      out.emplace_back(1, plain);
    } else {
      out.emplace_back("?");
    }
  }
  return out;
}

std::string Translitera(const std::string& texto) {
  std::string out;
  for (size_t i = 0; i < texto.size();) {
    const char32_t cp = NextCodePoint(texto, i);
    const char plain = cp >= 0x80 ? PlainLetter(cp) : 0;
    out += plain ? std::string(1, plain) : Utf8Of(cp);
  }
  return out;
}

}  // namespace print
