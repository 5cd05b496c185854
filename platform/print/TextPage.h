#pragma once
// A page of the text printer: per line, the characters where they fall on paper, each with its
// font set and its width at that font's pitch. What the printer, the preview and the tests all
// read; the tests and the golden pages read it as text, one character a column.
#include <string>
#include <utility>
#include <vector>

namespace print {

// Lines per inch.
enum TTamanhoQteLPP { Seis, Oito };
// Default characters per inch.
enum TFonteTamanhoPadrao { S05cpp, S10cpp, S12cpp, S15cpp, S17cpp, S20cpp };

// Font attributes; a font set is their sum (negrito + comp12 = 33).
enum TTipoFonte : unsigned {
  negrito = 1,
  italico = 2,
  sublinhado = 4,
  expandido = 8,
  normal = 16,  // normal pitch, 10 characters per inch
  comp12 = 32,
  comp17 = 64,
  comp20 = 128,
  comp15 = 256,
};
using TFonte = unsigned;

int LinhasPorPolegada(TTamanhoQteLPP lpp);
int CaracteresPorPolegada(TFonteTamanhoPadrao fonte);
// "negrito+comp12"; "" for the empty set.
std::string NomeFonte(TFonte fonte);

// Positions on paper are counted in 1/1020 inch from the left edge of the form: every pitch
// the printer has (5, 10, 12, 15, 17, 20 characters per inch, each also expanded) is a whole
// number of them.
constexpr int kPontosPorPolegada = 1020;
// The characters per inch a font set prints at on a page of the given default pitch.
int PassoFonte(TFonte fonte, int cpiPadrao);
// The width of one character of the font set, in points.
int LarguraCaractere(TFonte fonte, int cpiPadrao);

struct TTextCell {
  std::string Ch;  // one character (UTF-8); empty where nothing was printed
  TFonte Fonte = 0;
};

// A run of characters of one font set that follow each other on paper.
struct TTrecho {
  int Posicao = 0;  // of its first character, in points
  int Largura = 0;  // of each character, in points
  TFonte Fonte = 0;
  std::vector<std::string> Chars;
  int ColunaTexto = 0;  // where the page reads it as text
  int Fim() const { return Posicao + Largura * static_cast<int>(Chars.size()); }
};

class TTextPage {
 public:
  TTextPage(int linhas, int colunas, TTamanhoQteLPP lpp, TFonteTamanhoPadrao fonte);

  int Linhas() const { return static_cast<int>(linhas_.size()); }
  int Colunas() const { return colunas_; }
  TTamanhoQteLPP LPP() const { return lpp_; }
  TFonteTamanhoPadrao FontePadrao() const { return fonte_; }

  // Takes a new geometry; lines past it are lost. What was printed keeps its place on paper.
  void Formatar(int linhas, int colunas, TTamanhoQteLPP lpp, TFonteTamanhoPadrao fonte);

  // Places characters from the 1-based line and column of the default pitch, each as wide as
  // its font set's pitch makes it: a compressed run takes less paper than its count of
  // columns, an expanded one more. A later character overprints what it covers on paper
  // (more than half of the narrower of the two); what it only touches stays beside it.
  // Text past the last column is kept, up to kColunasAlem: the form is often wider than its
  // set-up (a wide carriage) and the printer places it by position. Lines outside the page
  // are dropped. `recuo` characters of the text's own pitch are left free before it (the
  // blanks that align it, which print nothing). Returns where the text went on paper, in
  // points from its first character to past its last; an empty span when nothing went.
  std::pair<int, int> Escrever(int linha, int coluna, const std::vector<std::string>& chars,
                               TFonte fonte, int recuo = 0);

  static constexpr int kColunasAlem = 255;

  // The line on paper: its runs from left to right.
  const std::vector<TTrecho>& Trechos(int linha) const;
  // Where the page's printed characters end on paper, in points (at least its columns).
  int FimMaximo() const;

  // The line read as text, one character a column: each run from the column it starts in on
  // paper, or, where the run before it takes more columns as text than on paper (a
  // compressed run), right after that one, a blank between when paper shows a gap.
  int Largura(int linha) const;  // at least Colunas()
  int LarguraMaxima() const;
  const TTextCell& Celula(int linha, int coluna) const;  // 1-based; blank past the line
  std::string TextoLinha(int linha) const;               // trailing blanks dropped
  // The column of the default pitch a run starts in on paper (fractional when it starts
  // inside one).
  double ColunaNoPapel(const TTrecho& trecho) const;
  // What paper shows on the line from the start of column `de` of the default pitch to the
  // end of column `ate`: the characters that start there, left to right, from the first of
  // them, with a blank for each column's width of paper between them (one at least).
  std::string TextoNoPapel(int linha, int de, int ate) const;
  // The run a column of the text belongs to; nullptr where nothing was printed.
  const TTrecho* TrechoDaColuna(int linha, int coluna) const;
  bool Vazia() const;

 private:
  struct TLinha {
    std::vector<TTrecho> trechos;    // on paper, in order
    std::vector<TTextCell> celulas;  // as text
    std::vector<int> trechoDe;       // per text column: its run, -1 where blank
  };
  int PontosColuna() const;
  void Le(TLinha& l) const;

  int colunas_;
  TTamanhoQteLPP lpp_;
  TFonteTamanhoPadrao fonte_;
  std::vector<TLinha> linhas_;
};

// The page as a small text: a heading with the geometry, one numbered row per line and,
// under a line with attributes or with text moved off its paper column, its runs: the
// columns each takes as text, its font set and, for a moved one, where it is on paper.
// Golden pages use it.
std::string TextoPagina(const TTextPage& page, int numero);

// Splits UTF-8 text into characters; control characters become blanks (so no text from the
// database can smuggle printer commands in), and, when asked, accented letters lose their
// accents (other characters beyond ASCII become "?").
std::vector<std::string> Caracteres(const std::string& texto, bool transliterar);

// Latin letters without their accents ("Ação" -> "Acao"); other characters unchanged.
std::string Translitera(const std::string& texto);

}  // namespace print
