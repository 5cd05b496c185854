// What the checks before an order item is written read beyond the item window's and the
// item pricing's: the items an invoice may take, whether items may go below the table price,
// and the unit a material's conversion gives.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // The agents' lines are the item window's (Schema_ItemJanela.cpp).
    COLUNA("ZELTA.CONFIG_ZELTA", "TOTAL_ITENS_NOTA", "NUMBER(5)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "ITEM_PEDIDO_ABAIXO_TABELA", "NUMBER(1) DEFAULT 0"),
    // The conversions' table is the item pricing's (Schema_ItemPreco.cpp).
    COLUNA("ZELTA_MAT.CONVERSAO_UNIDADE", "UNIDADE_MEDIDA_CONVERSAO", "VARCHAR2(3)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaGravacaoItem() {
  return kObjects;
}

}  // namespace hostdb
