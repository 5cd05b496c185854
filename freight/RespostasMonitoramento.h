#pragma once
// What the trip-monitoring platforms' REST replies say, read apart from the exchange (Trafegus,
// PathFind and Ravex): every reader takes the reply's text as it came and refuses nothing by
// raising; what it cannot read is absent.
#include <optional>
#include <string>

#include "platform/net/Json.h"

namespace monitoramento {

// The first non-empty value of a member named nome (any case) in the reply, searched in nested
// objects and in the first object of each list (a list of anything else ends the search); the
// reply read as 7-bit text, every other character a "?". "" when there is none or the reply is
// no JSON object.
std::string CampoResposta(const std::string& json, const std::string& nome);

// The token of a login reply: the value of its member membro; none when the reply is no object
// with that member.
std::optional<std::string> TokenResposta(const std::string& corpo, const char* membro);

// PathFind: whether a confirmation or release reply reads (no text, or an object), and the
// status a consultation or reversal reply carries (none without one).
bool RespostaPathFindLegivel(const std::string& corpo);
std::optional<std::string> StatusPathFind(const std::string& corpo);

// Trafegus: the "codigo" member of a registration search (none without one), the "error" text
// of a refused registration, and the reply to a trip sent: whether it read, its messages
// ("mensagem", else "error") and the trip's number ("cod_viagem").
std::optional<std::string> CodigoTrafegus(const std::string& corpo);
std::string ErroTrafegus(const std::string& corpo);
struct TViagemTrafegus {
  bool legivel = false;
  std::string mensagens;
  std::string viagem;
};
TViagemTrafegus LeViagemTrafegus(const std::string& corpo);

// Ravex: the reply's top-level "data" list (empty for anything else), a member by its name
// regardless of case (nullptr when none), a number written as one or as text with a decimal
// comma (0 when it is neither), and what an imported route says of itself.
net::TJson ListaRavex(const std::string& corpo);
const net::TJson* MembroRavex(const net::TJson& objeto, const std::string& nome);
double NumeroRavex(const net::TJson& v);
struct TRotaRavex {
  std::string id;
  std::string placa;
  double km = 0;
};
TRotaRavex LeRotaRavex(const net::TJson& rota);
// An item of a route: its order's number and its place in the loading (0 when it has none).
struct TItemRotaRavex {
  std::string pedido;
  double ordem = 0;
};
TItemRotaRavex LeItemRotaRavex(const net::TJson& item);

}  // namespace monitoramento
