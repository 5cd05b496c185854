// The hub's reply to a webhook call, on any text: it is out of form, accepted, refused with a
// reason, or in form without a status, and never two of these at once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frame/services/Webhooks.API.Resposta.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string corpo(reinterpret_cast<const char*>(data), size);
  const TRespostaHub r = LeRespostaHub(corpo);
  if (r.aceita && r.recusada) std::abort();
  if (!r.noPadrao && (r.json || r.aceita || r.recusada)) std::abort();
  if ((r.aceita || r.recusada) && !r.json) std::abort();
  if (!r.recusada && !r.motivo.empty()) std::abort();
  return 0;
}
