#pragma once
// What the receivables rules read of the billing windows. Billing sits above this folder, so
// its windows fill these hooks while they exist; an empty hook means the window does not exist.
#include <functional>
#include <optional>

#include "platform/rtl/Variant.h"

// The current invoice of the billed-invoice list (F_Nota_Faturada).
struct TNotaFaturadaAtual {
  rtl::Variant sequencial_pedido;
  rtl::Variant sequencial_nota_saida;
};
using TConsultaNotaFaturada = std::function<TNotaFaturadaAtual()>;
void DefineNotaFaturada(TConsultaNotaFaturada consulta);
bool NotaFaturadaExiste();
TNotaFaturadaAtual NotaFaturadaAtual();

// Whether the invoice-titles window (F_Faturamento_Nota_Saida) exists.
void DefineFaturamentoNotaSaidaExiste(bool existe);
bool FaturamentoNotaSaidaExiste();
