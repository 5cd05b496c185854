// The insurer's endorsement answer, on any text: endorsed, a test, or an error with its detail,
// or refused with the platform's error; the answer is kept as it came.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "edoc/manager/U_AverbacaoSeguro.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string resposta(reinterpret_cast<const char*>(data), size);
  try {
    const TXMLAverbacao r = lerRetornoAverbacao(resposta);
    if (r.XML != resposta) std::abort();
    if (r.tipoRetorno != trAverbado && r.tipoRetorno != trTeste && r.tipoRetorno != trErroAverbacao)
      std::abort();
  } catch (const rtl::Exception&) {
  }
  return 0;
}
