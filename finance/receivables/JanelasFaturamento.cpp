#include "finance/receivables/JanelasFaturamento.h"

namespace {
TConsultaNotaFaturada notaFaturada;
bool faturamentoNotaSaida = false;
}  // namespace

void DefineNotaFaturada(TConsultaNotaFaturada consulta) {
  notaFaturada = std::move(consulta);
}

bool NotaFaturadaExiste() {
  return static_cast<bool>(notaFaturada);
}

TNotaFaturadaAtual NotaFaturadaAtual() {
  return notaFaturada ? notaFaturada() : TNotaFaturadaAtual{};
}

void DefineFaturamentoNotaSaidaExiste(bool existe) {
  faturamentoNotaSaida = existe;
}

bool FaturamentoNotaSaidaExiste() {
  return faturamentoNotaSaida;
}
