#pragma once
// A page of the text printer: a grid of lines and columns, each cell a character with its
// font set. What the printer, the preview and the tests all read.
#include <string>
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

struct TTextCell {
  std::string Ch;  // one character (UTF-8); empty where nothing was printed
  TFonte Fonte = 0;
};

class TTextPage {
 public:
  TTextPage(int linhas, int colunas, TTamanhoQteLPP lpp, TFonteTamanhoPadrao fonte);

  int Linhas() const { return static_cast<int>(cells_.size()); }
  int Colunas() const { return colunas_; }
  TTamanhoQteLPP LPP() const { return lpp_; }
  TFonteTamanhoPadrao FontePadrao() const { return fonte_; }

  // Takes a new geometry; lines past it are lost.
  void Formatar(int linhas, int colunas, TTamanhoQteLPP lpp, TFonteTamanhoPadrao fonte);

  // Places characters from the 1-based line and column; later writes overprint earlier ones.
  // Text past the last column is kept, up to kColunasAlem: the form is often wider than
  // its set-up (a compressed run, a wide carriage) and the printer places it by position.
  // Lines outside the page are dropped.
  void Escrever(int linha, int coluna, const std::vector<std::string>& chars, TFonte fonte);

  static constexpr int kColunasAlem = 255;
  // The columns a line holds: at least Colunas(), more where text ran past them.
  int Largura(int linha) const;
  int LarguraMaxima() const;

  const TTextCell& Celula(int linha, int coluna) const;  // 1-based; blank past the line
  std::string TextoLinha(int linha) const;               // trailing blanks dropped
  bool Vazia() const;

 private:
  int colunas_;
  TTamanhoQteLPP lpp_;
  TFonteTamanhoPadrao fonte_;
  std::vector<std::vector<TTextCell>> cells_;
};

// The page as a small text: a heading with the geometry, one numbered row per line and,
// under a line with attributes, the column runs of each font set. Golden pages use it.
std::string TextoPagina(const TTextPage& page, int numero);

// Splits UTF-8 text into characters; control characters become blanks (so no text from the
// database can smuggle printer commands in), and, when asked, accented letters lose their
// accents (other characters beyond ASCII become "?").
std::vector<std::string> Caracteres(const std::string& texto, bool transliterar);

// Latin letters without their accents ("Ação" -> "Acao"); other characters unchanged.
std::string Translitera(const std::string& texto);

}  // namespace print
