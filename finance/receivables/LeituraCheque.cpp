#include "finance/receivables/LeituraCheque.h"

#include <cctype>

#include "frame/routines/Rotinas.h"

const char* const kCodigoBarraChequeInvalido =
    "Quantidade de caracteres inválida para o código de barras !";

namespace {

constexpr std::size_t kTamanho = 30;

struct TTrecho {
  std::size_t inicio, tamanho;  // from 0
};
constexpr TTrecho kBanco{0, 3}, kAgencia{3, 4}, kCheque{11, 6}, kConta{23, 6};

bool Digitos(const std::string& s, TTrecho t) {
  for (std::size_t i = t.inicio; i < t.inicio + t.tamanho; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

}  // namespace

std::optional<TLeituraCheque> LeLinhaCheque(const std::string& linha) {
  const std::string limpa = LimpaLeituraCheque(linha);
  if (limpa.size() != kTamanho) return std::nullopt;
  // Nothing but printable text reaches the cheque's row.
  for (unsigned char c : limpa)
    if (c < 0x20 || c >= 0x7f) return std::nullopt;
  for (TTrecho t : {kBanco, kAgencia, kCheque, kConta})
    if (!Digitos(limpa, t)) return std::nullopt;
  auto trecho = [&limpa](TTrecho t) { return limpa.substr(t.inicio, t.tamanho); };
  return TLeituraCheque{trecho(kBanco), trecho(kAgencia), trecho(kCheque), trecho(kConta), limpa};
}
