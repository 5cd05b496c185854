#include "platform/print/Code128.h"

#include "platform/rtl/Exceptions.h"

namespace print {

namespace {

// Element widths of the symbols 0 to 106 (bar, space, bar, space, bar, space[, bar]).
constexpr const char* kSimbolos[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
constexpr int kInicioC = 105;
constexpr int kParada = 106;

void Poe(std::string& elementos, int simbolo) {
  for (const char* w = kSimbolos[simbolo]; *w; ++w)
    elementos += static_cast<char>('a' + (*w - '1'));
}

}  // namespace

std::string Code128C(const std::string& digitos) {
  if (digitos.empty() || digitos.size() % 2 != 0 ||
      digitos.find_first_not_of("0123456789") != std::string::npos)
    throw rtl::Exception("Código de barras Code 128C exige um número par de dígitos.");
  std::string elementos;
  Poe(elementos, kInicioC);
  int soma = kInicioC;
  for (size_t i = 0; i < digitos.size(); i += 2) {
    const int valor = (digitos[i] - '0') * 10 + (digitos[i + 1] - '0');
    soma += valor * static_cast<int>(i / 2 + 1);
    Poe(elementos, valor);
  }
  Poe(elementos, soma % 103);
  Poe(elementos, kParada);
  return elementos;
}

}  // namespace print
