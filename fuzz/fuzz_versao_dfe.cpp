// The layout of a document the distribution handed over, on any bytes and for either kind:
// a version, a GTVe, or a Portuguese refusal of what is no XML to read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "inbound/intake/GeracaoNotaEntradaDFe.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string xml(reinterpret_cast<const char*>(data), size);
  for (const char* especie : {"NFE", "CTE"}) {
    try {
      const geracaodfe::TVersaoDFe v = geracaodfe::VersaoDFe(xml, especie);
      if (v.gtve && std::string(especie) != "CTE") __builtin_trap();
      geracaodfe::VersaoAceita(v.versao, especie);
    } catch (const rtl::Exception&) {
    }
  }
  return 0;
}
