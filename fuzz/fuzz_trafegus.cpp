// Trafegus's replies, on any text: a registration's code and error, and a trip's answer with its
// messages and number; nothing raises, and a trip is numbered only in a reply that reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "freight/RespostasMonitoramento.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string corpo(reinterpret_cast<const char*>(data), size);
  monitoramento::CampoResposta(corpo, "codigo");
  monitoramento::CodigoTrafegus(corpo);
  monitoramento::ErroTrafegus(corpo);
  const monitoramento::TViagemTrafegus v = monitoramento::LeViagemTrafegus(corpo);
  if (!v.legivel && (!v.viagem.empty() || !v.mensagens.empty())) std::abort();
  return 0;
}
