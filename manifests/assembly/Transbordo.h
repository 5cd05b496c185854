#pragma once
// A transshipment manifest (a child of the manifest being edited that takes part of its load on
// another vehicle): its orders, the parent's invoiced orders that may move to it, moving them
// with their invoices, and the carrier's transshipment freight method.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

// The transshipment manifest's orders with their client and value. Parameter
// SEQUENCIAL_ROMANEIO.
extern const char* const kSqlPedidosTransbordo;

// The issued invoices (situation 'I') of the orders on a manifest, when the invoice's own
// manifest belongs to the parent's company; a redelivery already planned on that manifest is
// left out. Each row carries a local tick SELECIONA (0). Parameters SEQUENCIAL_ROMANEIO and
// CODIGO_EMPRESA.
extern const char* const kSqlNotasTransbordo;

struct TNotaTransbordo {
  std::int64_t pedido = 0;
  std::int64_t nota = 0;
  std::string documento;  // the invoice's number, as the list shows it
};
// Moves each order together with its invoice from `origem` to `destino`, all in one
// transaction: only an invoice still issued, of an order still on `origem`, moves; the
// others stay as another clerk left them and are named afterwards. A destination cancelled
// meanwhile takes none (message, abort).
void TransfereNotas(const std::vector<TNotaTransbordo>& notas, std::int64_t origem,
                    std::int64_t destino);

// The carrier has a transshipment freight method at the company.
bool PossuiMetodoFreteTransbordo(const rtl::Variant& transportadora, const rtl::Variant& empresa);
