// What the order list looks its orders up by, so that a search costs what the period shows and
// not the company's history: the orders billed in a period, an order by its number, and the
// containers of each order (export orders are left out of the list order by order).
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    // With each order's key and client, which the list's passes over the period read from the
    // index alone.
    {"ZELTA_VEN.IX_PEDIDO_FATURAMENTO_CHAVE",
     "CREATE INDEX ZELTA_VEN.IX_PEDIDO_FATURAMENTO_CHAVE ON ZELTA_VEN.PEDIDO"
     " (CODIGO_EMPRESA, DATA_FATURAMENTO, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE)"},
    // An order by its number in its company: the list asks for it at each row the clerk moves
    // to (whether the order came from another company), and the move and billing by number.
    {"ZELTA_VEN.IX_PEDIDO_NUMERO",
     "CREATE INDEX ZELTA_VEN.IX_PEDIDO_NUMERO ON ZELTA_VEN.PEDIDO (NUMERO_PEDIDO, CODIGO_EMPRESA)"},
    {"ZELTA_VEN.IX_CONTAINER_PEDIDO",
     "CREATE INDEX ZELTA_VEN.IX_CONTAINER_PEDIDO ON ZELTA_VEN.CONTAINER (SEQUENCIAL_PEDIDO)"},
};

}  // namespace

std::span<const SchemaObject> SchemaIndicesListaPedidos() {
  return kObjects;
}

}  // namespace hostdb
