#pragma once
// Barcode, typeable line and interleaved 2 of 5 symbol of a bank slip, and
// the check digits and due-date factor the slip engine computes with.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"

// Check digits over a text of decimal digits; any other character throws
// rtl::EConvertError.
std::string CalcularModulo10(const std::string& digitos);
std::string CalcularModulo11(const std::string& digitos, int pesoMaximo = 9, bool resto = false);
std::string CalcularModulo11Peso9(const std::string& digitos);
// As CalcularModulo11, but remainder 0 gives 1 and remainder 1 gives 0.
std::string CalcularModulo11Alternativo(const std::string& digitos, int pesoMaximo = 9,
                                        bool resto = false);
// Sum of the digits times "019731973197319731973", mod 10 (not its complement).
std::string CalcularDigitoPesos1973(const std::string& digitos);

// Days since 1997-10-07, restarting at 1000 on 2025-02-22.
std::string CalcularFatorVencimento(rtl::TDateTime data);

// A black-and-white picture of the bar symbol, one byte per pixel (1 = black).
// When the symbol cannot be drawn, Texto holds the word to show instead.
struct TBltImagem {
  int Largura = 0;
  int Altura = 0;
  std::vector<std::uint8_t> Pixels;
  std::string Texto;
  bool Preto(int x, int y) const { return Pixels[static_cast<size_t>(y * Largura + x)] != 0; }
};

class TBltCobCodBar {
 public:
  TBltCobCodBar() = default;
  explicit TBltCobCodBar(std::string codigo) : Codigo(std::move(codigo)) {}

  std::string Codigo;

  // 54 characters shaped 5.5 5.6 5.6 1 14; throws rtl::EConvertError unless
  // Codigo holds 44 digits.
  std::string LinhaDigitavel() const;
  // Elements of the interleaved 2 of 5 symbol, 1 wide and 0 narrow, start and
  // stop included; "Erro" when Codigo holds anything but digits.
  std::string GetBarras() const;
  TBltImagem Imagem() const;
};

// The barcode a typeable line stands for (blanks and points ignored); throws
// rtl::EConvertError when the line is malformed or its check digits are wrong.
std::string CodigoBarraDaLinhaDigitavel(const std::string& linha);
