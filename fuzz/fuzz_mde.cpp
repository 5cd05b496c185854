// The stored-XML service's reply envelope, on any text: read as its list of documents, or
// refused with a Portuguese error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "inbound/intake/WS_MDE.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string envelope(reinterpret_cast<const char*>(data), size);
  try {
    LeRespostaNotasDestinadas(envelope);
  } catch (const rtl::Exception&) {
  }
  return 0;
}
