// Closing and reopening an order: a reopened order is marked to be validated again.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_VEN.PEDIDO", "REVALIDAR_PEDIDO", "NUMBER(1) DEFAULT 0"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaFechamentoPedido() {
  return kObjects;
}

}  // namespace hostdb
