#pragma once
// What the card-checkout service's replies say, read apart from the exchange and the order's
// rows: each reader takes the reply's text and raises rtl::Exception (EConvertError for a
// number or date that does not read) for a reply it cannot read, naming what is missing.
#include <optional>
#include <string>

#include "platform/net/Json.h"
#include "platform/rtl/DateTime.h"

namespace cartao {

// The reply as a JSON object.
net::TJson LeRetorno(const std::string& json);
// A member that must be there, and its text; an optional member's text ("" when absent).
const net::TJson& Membro(const net::TJson& objeto, const char* nome);
std::string Texto(const net::TJson& objeto, const char* nome);
std::string TextoOpcional(const net::TJson& objeto, const char* nome);
// A whole number written as digits (an optional leading "-").
double NumeroDoTexto(const std::string& texto);
// An ISO 8601 text ("2026-03-15T10:20:30.123-03:00", "...Z", no offset) as UTC.
rtl::TDateTime DeIso8601(const std::string& texto);
// The text of the first pair named value (trimmed, letter case ignored), searched depth-first
// in pair order, an array through its first element; "" when none or when json is no object.
std::string CampoResposta(const std::string& json, const std::string& value);
// The service's payment status word as its code (1 to 8; 0 for an unknown word).
int CodigoStatusPagamento(const std::string& status);

// The token a login gives, and for how many seconds.
struct TToken {
  std::string token;
  double segundos = 0;
};
TToken LeToken(const std::string& json);

// A payment link made or changed: its id, address, amount and, when the reply gives it, until
// when it holds.
struct TLink {
  std::string id, url;
  double valor = 0;
  std::optional<rtl::TDateTime> vigencia;
};
TLink LeLink(const std::string& json);

// The payment of the first order of a link's consultation (none when the link has no order).
struct TPagamento {
  std::string orderNumber;
  rtl::TDateTime evento;
  int codigo = 0;
  double valor = 0;
};
std::optional<TPagamento> LePagamentos(const std::string& json);

// An order's consultation: its first item's price, the payment's moments, status, authorisation
// and card brand.
struct TPedido {
  double valor = 0;
  rtl::TDateTime evento, concluido;
  int codigo = 0;
  std::string autorizacao, bandeira;
};
TPedido LePedido(const std::string& json);

// The status (1 to 8) of a capture or cancellation; another number is refused.
int LeStatusTransacao(const std::string& json);

}  // namespace cartao
