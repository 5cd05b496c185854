// What the in-process MDF-e reads of the document kit's answers, on any text: the send's
// receipt, the consultation (with its reading of a bare cStat), the cancellation's event and the
// kit's exception answer; a text that does not read raises the XML reader's or the platform's
// error, and a consultation keeps the key asked for when the answer names none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "edoc/manager/RespostasManager.h"
#include "edoc/native/LeiturasNativas.h"
#include "platform/xml/XmlDom.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string resposta(reinterpret_cast<const char*>(data), size);
  const std::string chave = "43260387412356000110580010000001231000001236";
  try {
    const TRetornoManager r = LeConsultaMDFe(resposta, chave);
    if (r.chaveAcesso.empty()) std::abort();
  } catch (const xml::EDOMParseError&) {
  } catch (const rtl::Exception&) {
  }
  for (void (*le)(const std::string&, TRetornoManager&) : {LerRetornoRecibo, LerRetornoEvento}) {
    TRetornoManager r;
    try {
      le(resposta, r);
    } catch (const xml::EDOMParseError&) {
    }
  }
  try {
    validaException(resposta, "|");
  } catch (const EManagerEdoc&) {
  }
  return 0;
}
