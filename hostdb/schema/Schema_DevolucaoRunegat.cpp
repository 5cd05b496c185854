// What the Runegat and Tormax return forms read beyond the other return forms: the billing
// description of an order item and the reverse nature of an operation (the code a return of
// goods sold under it is booked with).
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "DESCRICAO_FATURAMENTO", "VARCHAR2(120)"),
    COLUNA("ZELTA_MAT.NATUREZA_OPERACAO", "CODIGO_NATUREZA_REVERSA", "NUMBER(6,1)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaDevolucaoRunegat() {
  return kObjects;
}

}  // namespace hostdb
