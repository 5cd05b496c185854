// Every parser of the tax authority's answers on any text: a refused text raises the XML
// reader's error and nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "platform/xml/XmlDom.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  using Parser = void (*)(const std::string&, TRetornoManager&);
  for (Parser p : {LerRetornoStatusServico, LerRetornoRecibo, LerRetornoEventoCTe, LerRetornoSefaz,
                   LerRetornoEvento, LerRetornoInutilizacao, LerRetornoConsultaDFe}) {
    TRetornoManager r;
    try {
      p(texto, r);
    } catch (const xml::EDOMParseError&) {
    }
  }
  try {
    TRetornoRecibo recibo;
    LerRetornoReciboNFe(texto, 2, recibo);
    std::string doc;
    LerDocZipDistribuicao(texto, doc);
  } catch (const xml::EDOMParseError&) {
  }
  std::string s;
  ConverteDataHoraSefaz(texto, s);
  ExtraiTextoEntre(texto, "<cStat", "</cStat", s);
  return 0;
}
