// What the order header's price-table proposal reads beyond the tables it extends: which of a
// client's price tables is its default.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_FIN.CLIENTE_TABELA_PRECO.PADRAO",
     "ALTER TABLE ZELTA_FIN.CLIENTE_TABELA_PRECO ADD PADRAO NUMBER(1) DEFAULT 0"},
};

}  // namespace

std::span<const SchemaObject> SchemaPedidoCabecalhoTabela() {
  return kObjects;
}

}  // namespace hostdb
