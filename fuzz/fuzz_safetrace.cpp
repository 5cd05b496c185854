// The traceability library's answer, on any bytes: it becomes valid UTF-8, and a failure it
// reports in plain letters is seen as one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "manifests/integrations/U_IntegracaoSafeTraceResposta.h"

namespace {

bool Utf8Valido(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);  // as the library hands it
  const std::string texto = TextoRespostaSafeTrace(bytes.c_str());
  if (!Utf8Valido(texto)) std::abort();
  const bool falhou = RespostaSafeTraceFalhou(texto);
  if (texto.find("Falha") != std::string::npos && !falhou) std::abort();
  if (texto.find("FALHA") != std::string::npos && !falhou) std::abort();
  return 0;
}
