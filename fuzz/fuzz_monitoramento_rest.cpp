// The replies the REST trip-monitoring exchange reads (login token, a member searched in any
// reply, PathFind's confirmation, release and consultation), on any text: each reader answers
// without raising, and a token or status it finds is a member's text of that reply.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "freight/RespostasMonitoramento.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string corpo(reinterpret_cast<const char*>(data), size);
  for (const char* nome : {"token", "access_token", "id", "status", "codigo", "success"})
    monitoramento::CampoResposta(corpo, nome);
  for (const char* membro : {"token", "access_token"})
    if (const auto token = monitoramento::TokenResposta(corpo, membro))
      if (!monitoramento::RespostaPathFindLegivel(corpo)) std::abort();  // an object read
  monitoramento::RespostaPathFindLegivel(corpo);
  if (monitoramento::StatusPathFind(corpo) && !monitoramento::RespostaPathFindLegivel(corpo))
    std::abort();
  return 0;
}
