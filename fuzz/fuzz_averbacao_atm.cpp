// The endorsement service's SOAP reply, on any text, as UTF-8 and as Latin-1, with a good and a
// failed HTTP status: the answer text, a fault, or the platform's error, never another.
#include <cstddef>
#include <cstdint>
#include <string>

#include "edoc/manager/U_AverbacaoSeguroATM.h"
#include "platform/net/Soap.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string corpo(reinterpret_cast<const char*>(data), size);
  for (const char* tipo : {"text/xml; charset=ISO-8859-1", "text/xml; charset=utf-8"})
    for (int status : {200, 500}) {
      try {
        LeRespostaATM(tipo, corpo, status);
      } catch (const net::ESoapFault&) {
      } catch (const rtl::Exception&) {
      }
    }
  return 0;
}
