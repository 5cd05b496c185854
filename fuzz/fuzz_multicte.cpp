// The freight platform's replies, on any text: read into every record of the cargo service
// (refused with the reader's message or read), and what was read written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "freightplatform/TiposCargas.h"
#include "freightplatform/XmlRegistros.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool pronto = [] {
    net::SetLogSink([](net::TLogLevel, const std::string&) {});
    multicte::RegistraTiposCargas();
    return true;
  }();
  (void)pronto;
  xml::Document doc;
  try {
    doc.LoadFromString(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const rtl::Exception&) {
    return 0;
  }
  const xml::Node raiz = doc.DocumentElement();
  if (!raiz) return 0;
  const multicte::TTiposServico& cargas = multicte::cargas::kTiposCargas;
  for (int k = 0; k < cargas.quantidadeRegistros; ++k) {
    try {
      multicte::TLeitura leitura;
      auto r = multicte::LeNovoRegistro(raiz, *cargas.registros[k], leitura);
      if (r) multicte::XmlRegistro(*r);
    } catch (const rtl::Exception&) {
    }
  }
  return 0;
}
