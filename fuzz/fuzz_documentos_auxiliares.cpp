// The DACTE's and DAMDFE's reading of a CT-e or MDF-e XML, on any text: a document with its
// 44-digit access key, or the platform's error.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "edoc/outputs/LeituraDocumentosAuxiliares.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string xml(reinterpret_cast<const char*>(data), size);
  for (TDocumentoAuxiliar (*le)(const std::string&) : {LeDacte, LeDamdfe}) {
    try {
      const TDocumentoAuxiliar d = le(xml);
      if (d.chave.size() != 44 || !std::all_of(d.chave.begin(), d.chave.end(),
                                               [](unsigned char c) { return std::isdigit(c); }))
        std::abort();
    } catch (const rtl::Exception&) {
    }
  }
  return 0;
}
