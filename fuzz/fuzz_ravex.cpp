// Ravex's replies, on any text: the acceptance and id members, the routes of a planning reply
// with their vehicle, distance and id, and the orders of a route with their loading place;
// nothing raises, and a reply's data is always a list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "freight/RespostasMonitoramento.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string corpo(reinterpret_cast<const char*>(data), size);
  for (const char* nome : {"success", "data", "id"}) monitoramento::CampoResposta(corpo, nome);
  const net::TJson lista = monitoramento::ListaRavex(corpo);
  if (!lista.is_array()) std::abort();
  for (const net::TJson& item : lista) {
    monitoramento::LeRotaRavex(item);
    monitoramento::LeItemRotaRavex(item);
  }
  return 0;
}
