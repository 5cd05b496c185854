// The indexes the receivables list reads by: it reaches a title's export invoice through the
// containers of the title's order, so each open finds them by the order instead of building an
// index of every container.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_VEN.IX_CONTAINER_PEDIDO",
     "CREATE INDEX ZELTA_VEN.IX_CONTAINER_PEDIDO ON ZELTA_VEN.CONTAINER (SEQUENCIAL_PEDIDO)"},
};

}  // namespace

std::span<const SchemaObject> SchemaIndicesListaReceber() {
  return kObjects;
}

}  // namespace hostdb
