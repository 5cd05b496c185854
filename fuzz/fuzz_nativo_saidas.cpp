// What the in-process outputs read of a stored document, on any text: whether it reads as one
// document (kept as it stands when it does) and the NF-e element inside it, or the XML reader's
// or the platform's error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "edoc/native/LeiturasNativas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/XmlDom.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> legivel = XmlLegivel(texto);
  if (legivel && *legivel != texto) std::abort();
  try {
    const std::string nfe = ElementoNFe(texto);
    if (!XmlLegivel(nfe)) std::abort();  // the element is a document of its own
  } catch (const xml::EDOMParseError&) {
  } catch (const rtl::Exception&) {
  }
  return 0;
}
