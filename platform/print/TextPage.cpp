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

// One character on paper.
struct TGlifo {
  int x, w;
  TFonte fonte;
  std::string ch;
};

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

int PassoFonte(TFonte fonte, int cpiPadrao) {
  if (fonte & comp20) return 20;
  if (fonte & comp17) return 17;
  if (fonte & comp15) return 15;
  if (fonte & comp12) return 12;
  if (fonte & normal) return 10;
  return cpiPadrao;
}

int LarguraCaractere(TFonte fonte, int cpiPadrao) {
  const int largura = kPontosPorPolegada / PassoFonte(fonte, cpiPadrao);
  return (fonte & expandido) ? 2 * largura : largura;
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

int TTextPage::PontosColuna() const {
  return kPontosPorPolegada / CaracteresPorPolegada(fonte_);
}

void TTextPage::Formatar(int linhas, int colunas, TTamanhoQteLPP lpp, TFonteTamanhoPadrao fonte) {
  linhas = std::max(linhas, 1);
  colunas = std::max(colunas, 1);
  const bool releitura = colunas != colunas_ || fonte != fonte_;
  linhas_.resize(static_cast<size_t>(linhas));
  colunas_ = colunas;
  lpp_ = lpp;
  fonte_ = fonte;
  // Text already past the new width stays, as later text past it would; its columns as text
  // follow the pitch now in force.
  if (releitura)
    for (auto& l : linhas_) Le(l);
}

std::pair<int, int> TTextPage::Escrever(int linha, int coluna,
                                        const std::vector<std::string>& chars, TFonte fonte,
                                        int recuo) {
  if (linha < 1 || linha > Linhas() || chars.empty()) return {0, 0};
  const int cpi = CaracteresPorPolegada(fonte_);
  const int w = LarguraCaractere(fonte, cpi);
  const long inicio = static_cast<long>(coluna - 1) * PontosColuna() + static_cast<long>(recuo) * w;
  const long limite = static_cast<long>(std::max(colunas_, kColunasAlem)) * PontosColuna();
  std::vector<TGlifo> novos;
  for (size_t k = 0; k < chars.size(); ++k) {
    const long x = inicio + static_cast<long>(k) * w;
    if (x < 0) continue;
    if (x >= limite) break;
    novos.push_back({static_cast<int>(x), w, fonte, chars[k]});
  }
  if (novos.empty()) return {0, 0};
  TLinha& l = linhas_[static_cast<size_t>(linha - 1)];
  // A character the new ones cover on paper goes; one they only touch (by less than half
  // of the narrower character) prints beside them, as on paper.
  const int de = novos.front().x;
  const int ate = novos.back().x + w;
  std::vector<TGlifo> glifos;
  for (const TTrecho& t : l.trechos)
    for (size_t k = 0; k < t.Chars.size(); ++k) {
      const int x = t.Posicao + t.Largura * static_cast<int>(k);
      const int coberto = std::min(ate, x + t.Largura) - std::max(de, x);
      if (2 * coberto > std::min(w, t.Largura)) continue;
      glifos.push_back({x, t.Largura, t.Fonte, t.Chars[k]});
    }
  glifos.insert(glifos.end(), novos.begin(), novos.end());
  std::stable_sort(glifos.begin(), glifos.end(),
                   [](const TGlifo& a, const TGlifo& b) { return a.x < b.x; });
  l.trechos.clear();
  for (const TGlifo& g : glifos) {
    if (!l.trechos.empty()) {
      TTrecho& t = l.trechos.back();
      if (t.Fonte == g.fonte && t.Largura == g.w && t.Fim() == g.x) {
        t.Chars.push_back(g.ch);
        continue;
      }
    }
    l.trechos.push_back(TTrecho{g.x, g.w, g.fonte, {g.ch}, 0});
  }
  Le(l);
  return {de, ate};
}

void TTextPage::Le(TLinha& l) const {
  const int coluna = PontosColuna();
  l.celulas.assign(static_cast<size_t>(colunas_), TTextCell{});
  l.trechoDe.assign(static_cast<size_t>(colunas_), -1);
  int cursor = 0;  // the last column the text takes so far
  int fimPapel = -1;
  for (size_t i = 0; i < l.trechos.size(); ++i) {
    TTrecho& t = l.trechos[i];
    int inicio = t.Posicao / coluna + 1;
    if (inicio <= cursor) inicio = cursor + (t.Posicao > fimPapel ? 2 : 1);
    t.ColunaTexto = inicio;
    const size_t fim = static_cast<size_t>(inicio) - 1 + t.Chars.size();
    if (l.celulas.size() < fim) {
      l.celulas.resize(fim);
      l.trechoDe.resize(fim, -1);
    }
    for (size_t k = 0; k < t.Chars.size(); ++k) {
      l.celulas[static_cast<size_t>(inicio) - 1 + k] = TTextCell{t.Chars[k], t.Fonte};
      l.trechoDe[static_cast<size_t>(inicio) - 1 + k] = static_cast<int>(i);
    }
    cursor = static_cast<int>(fim);
    fimPapel = t.Fim();
  }
}

const std::vector<TTrecho>& TTextPage::Trechos(int linha) const {
  return linhas_.at(static_cast<size_t>(linha - 1)).trechos;
}

int TTextPage::FimMaximo() const {
  int fim = colunas_ * PontosColuna();
  for (const auto& l : linhas_)
    if (!l.trechos.empty()) fim = std::max(fim, l.trechos.back().Fim());
  return fim;
}

int TTextPage::Largura(int linha) const {
  return static_cast<int>(linhas_.at(static_cast<size_t>(linha - 1)).celulas.size());
}

int TTextPage::LarguraMaxima() const {
  size_t largura = static_cast<size_t>(colunas_);
  for (const auto& l : linhas_) largura = std::max(largura, l.celulas.size());
  return static_cast<int>(largura);
}

const TTextCell& TTextPage::Celula(int linha, int coluna) const {
  static const TTextCell kVazia;
  const auto& row = linhas_.at(static_cast<size_t>(linha - 1)).celulas;
  if (coluna < 1) throw std::out_of_range("coluna");
  if (coluna > static_cast<int>(row.size())) return kVazia;
  return row[static_cast<size_t>(coluna - 1)];
}

const TTrecho* TTextPage::TrechoDaColuna(int linha, int coluna) const {
  const TLinha& l = linhas_.at(static_cast<size_t>(linha - 1));
  if (coluna < 1 || coluna > static_cast<int>(l.trechoDe.size())) return nullptr;
  const int i = l.trechoDe[static_cast<size_t>(coluna - 1)];
  return i < 0 ? nullptr : &l.trechos[static_cast<size_t>(i)];
}

std::string TTextPage::TextoNoPapel(int linha, int de, int ate) const {
  const int coluna = PontosColuna();
  const int inicio = (de - 1) * coluna, fim = ate * coluna;
  std::string out;
  int cursor = inicio;  // where the text read so far ends on paper
  for (const TTrecho& t : Trechos(linha))
    for (size_t k = 0; k < t.Chars.size(); ++k) {
      const int x = t.Posicao + t.Largura * static_cast<int>(k);
      if (x < inicio || x >= fim) continue;
      // A gap of paper between characters reads as the blanks of the default pitch that fit
      // in it (at least one).
      if (!out.empty() && x > cursor)
        out += std::string(static_cast<size_t>(std::max(1, (x - cursor) / coluna)), ' ');
      out += t.Chars[k];
      cursor = std::max(cursor, x + t.Largura);
    }
  return out;
}

double TTextPage::ColunaNoPapel(const TTrecho& trecho) const {
  return 1.0 + static_cast<double>(trecho.Posicao) / PontosColuna();
}

std::string TTextPage::TextoLinha(int linha) const {
  std::string out;
  for (const auto& cell : linhas_.at(static_cast<size_t>(linha - 1)).celulas)
    out += cell.Ch.empty() ? " " : cell.Ch;
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

bool TTextPage::Vazia() const {
  for (const auto& l : linhas_)
    if (!l.trechos.empty()) return false;
  return true;
}

namespace {

// "28", or "33.6" for a run that starts inside a column.
std::string Coluna(double coluna) {
  char texto[32];
  if (coluna == static_cast<int>(coluna))
    std::snprintf(texto, sizeof texto, "%d", static_cast<int>(coluna));
  else
    std::snprintf(texto, sizeof texto, "%.1f", coluna);
  return texto;
}

}  // namespace

std::string TextoPagina(const TTextPage& page, int numero) {
  std::string out = "page " + std::to_string(numero) + ": " + std::to_string(page.Linhas()) +
                    " x " + std::to_string(page.Colunas()) + ", " +
                    std::to_string(LinhasPorPolegada(page.LPP())) + " lpi, " +
                    std::to_string(CaracteresPorPolegada(page.FontePadrao())) + " cpi\n";
  for (int l = 1; l <= page.Linhas(); ++l) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", l);
    out += std::string(number) + "|" + page.TextoLinha(l) + "\n";
    // A run moved off its paper column starts a part of its own, whatever its font.
    auto movido = [&](const TTrecho* t) {
      return t && static_cast<double>(t->ColunaTexto) != page.ColunaNoPapel(*t);
    };
    std::string runs;
    for (int c = 1; c <= page.Largura(l);) {
      const TTextCell& cell = page.Celula(l, c);
      const TTrecho* trecho = page.TrechoDaColuna(l, c);
      const bool fora = movido(trecho) && trecho->ColunaTexto == c;
      if (cell.Ch.empty() || (cell.Fonte == 0 && !fora)) {
        ++c;
        continue;
      }
      int end = c;
      while (end + 1 <= page.Largura(l) && !page.Celula(l, end + 1).Ch.empty() &&
             page.Celula(l, end + 1).Fonte == cell.Fonte &&
             !(movido(page.TrechoDaColuna(l, end + 1)) &&
               page.TrechoDaColuna(l, end + 1)->ColunaTexto == end + 1) &&
             (!fora || page.TrechoDaColuna(l, end + 1) == trecho))
        ++end;
      runs += " " + std::to_string(c) + "-" + std::to_string(end);
      if (cell.Fonte) runs += " " + NomeFonte(cell.Fonte);
      if (fora) runs += " at " + Coluna(page.ColunaNoPapel(*trecho));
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
