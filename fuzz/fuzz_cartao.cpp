// The card-checkout service's replies, on any text, read as each operation reads them (login,
// link, a link's payments, an order, a capture or cancellation): a reply that does not read
// raises the platform's error, never another.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "orders/items/RespostasCartao.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string json(reinterpret_cast<const char*>(data), size);
  cartao::CampoResposta(json, "status");
  cartao::CodigoStatusPagamento(json);
  try {
    cartao::LeToken(json);
  } catch (const rtl::Exception&) {
  }
  try {
    cartao::LeLink(json);
  } catch (const rtl::Exception&) {
  }
  try {
    cartao::LePagamentos(json);
  } catch (const rtl::Exception&) {
  }
  try {
    cartao::LePedido(json);
  } catch (const rtl::Exception&) {
  }
  try {
    const int status = cartao::LeStatusTransacao(json);
    if (status < 1 || status > 8) std::abort();
  } catch (const rtl::Exception&) {
  }
  try {
    cartao::DeIso8601(json);
  } catch (const rtl::Exception&) {
  }
  try {
    cartao::NumeroDoTexto(json);
  } catch (const rtl::Exception&) {
  }
  return 0;
}
