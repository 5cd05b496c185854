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

  // Takes a new geometry; cells outside it are lost.
  void Formatar(int linhas, int colunas, TTamanhoQteLPP lpp, TFonteTamanhoPadrao fonte);

  // Places characters from the 1-based line and column; later writes overprint earlier ones,
  // whatever falls outside the page is dropped.
  void Escrever(int linha, int coluna, const std::vector<std::string>& chars, TFonte fonte);

  const TTextCell& Celula(int linha, int coluna) const;  // 1-based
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
