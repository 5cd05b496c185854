// The trip-monitoring service's reply envelope, on any text: the result of each operation is
// read or refused with the reader's message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "freight/SiviraFullWebService.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string envelope(reinterpret_cast<const char*>(data), size);
  for (const char* operacao : {"ImportarViagem", "CancelarViagem"}) {
    try {
      sivira::LeRetornoViagem(envelope, operacao);
    } catch (const rtl::Exception&) {
    }
  }
  return 0;
}
