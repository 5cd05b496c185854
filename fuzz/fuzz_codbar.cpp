// Bank-slip barcode and typeable line, both ways, on any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "finance/BltCobCodBar.h"
#include "frame/Rotinas.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // A character that is no digit is the conversion error, as the routines say.
  try {
    ValidaCodigoBarras(text);
  } catch (const rtl::EConvertError&) {
  }
  try {
    ValidaLinhaDigitavel(text);
  } catch (const rtl::EConvertError&) {
  }
  TBltCobCodBar codigo(text);
  codigo.GetBarras();
  codigo.Imagem();
  try {
    // A barcode's line reads back as the same barcode, or the line is refused.
    std::string linha = codigo.LinhaDigitavel();
    try {
      if (CodigoBarraDaLinhaDigitavel(linha) != text) __builtin_trap();
    } catch (const rtl::EConvertError&) {
    }
  } catch (const rtl::EConvertError&) {
  }
  try {
    std::string barras = CodigoBarraDaLinhaDigitavel(text);
    if (barras.size() != 44) __builtin_trap();
    TBltCobCodBar(barras).LinhaDigitavel();
  } catch (const rtl::EConvertError&) {
  }
  for (auto calcula : {+[](const std::string& d) { return CalcularModulo10(d); },
                       +[](const std::string& d) { return CalcularModulo11(d); },
                       +[](const std::string& d) { return CalcularModulo11Alternativo(d); },
                       +[](const std::string& d) { return CalcularDigitoPesos1973(d); }}) {
    try {
      calcula(text);
    } catch (const rtl::EConvertError&) {
    }
  }
  return 0;
}
