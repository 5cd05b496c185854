// The addressed list's reading of a stored CT-e on any text: its emitter and its service's
// value, or nothing when the text is no CT-e.
#include <cstddef>
#include <cstdint>
#include <string>

#include "inbound/intake/DestinadosNotaEntrada.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  destinados::LeEmitenteCTe(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
