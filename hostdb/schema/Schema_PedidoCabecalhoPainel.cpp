// The order header's credit panel and remittance tab: the available credit an item was
// accepted against, and the observation printed on the remittance invoice.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_VEN.ITEM_PEDIDO.LIMITE_CREDITO_CLIENTE",
     "ALTER TABLE ZELTA_VEN.ITEM_PEDIDO ADD LIMITE_CREDITO_CLIENTE NUMBER(15,2)"},
    {"ZELTA_VEN.PEDIDO.OBSERVACAO_NOTA_REMESSA",
     "ALTER TABLE ZELTA_VEN.PEDIDO ADD OBSERVACAO_NOTA_REMESSA VARCHAR2(4000)"},
};

}  // namespace

std::span<const SchemaObject> SchemaPedidoCabecalhoPainel() {
  return kObjects;
}

}  // namespace hostdb
