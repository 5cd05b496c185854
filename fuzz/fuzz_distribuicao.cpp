// The unpacking of a distribution docZip, on any bytes: read as an XML no larger than the cap,
// or refused with the kit's Portuguese error. The bytes are tried as the docZip itself and, so
// that gzip and the XML layer see them too, as the Base64 of its compressed content.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/edockit/SpdComponente.h"
#include "platform/net/Base64.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const edockit::TspdComponente componente("NFe");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& docZip : {bytes, net::Base64Encode(bytes)}) {
    try {
      const std::string xml = componente.DescompactarXMLZip(docZip);
      if (xml.size() > edockit::TspdComponente::kTamanhoMaximoXmlDistribuicao) std::abort();
    } catch (const rtl::Exception&) {
    }
  }
  return 0;
}
