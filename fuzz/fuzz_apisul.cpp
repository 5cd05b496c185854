// The reply envelopes of Apisul's SMP service, on any text, read as each operation's result
// record: a reply that does not read raises the platform's error and nothing else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "freight/ApisulLog.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string envelope(reinterpret_cast<const char*>(data), size);
  const std::pair<const char*, const apisul::TTipoRegistro*> operacoes[] = {
      {"InsereSMP", &apisul::RetornoInsereSMP},
      {"BuscaSMP", &apisul::RetornoBuscaSMP},
      {"CancelaSMP", &apisul::RetornoCancelaSMP}};
  for (const auto& [operacao, tipo] : operacoes) {
    try {
      const auto r = apisul::LeRetornoSMP(envelope, operacao, *tipo);
      for (const char* membro : {"NumeroSMP", "AnoSMP", "IdSMP", "TransacaoOk", "SMPCancelada"}) {
        r->Int(membro);
        r->Bool(membro);
      }
      for (const apisul::TRegistro* erro : r->Lista("MensagensErro")) erro->Texto("Mensagem");
      r->Registro("SMP");
    } catch (const rtl::Exception&) {
    }
  }
  return 0;
}
