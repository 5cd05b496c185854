// The postal-code service's reply envelope, on any text: read as its list of addresses, or
// refused with the platform's error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "edoc/manager/WS_CEP.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string envelope(reinterpret_cast<const char*>(data), size);
  try {
    LeRespostaCep(envelope);
  } catch (const rtl::Exception&) {
  }
  return 0;
}
