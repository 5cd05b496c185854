// The trip expenses an inbound item of the same supplier may take over: the trip, the vehicle,
// the account and the cost object each expense was booked on, and its quantity.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_FIS.CTE_VIAGEM_DESPESA", "ID_CTE_VIAGEM", "NUMBER(10)"),
    COLUNA("ZELTA_FIS.CTE_VIAGEM_DESPESA", "CODIGO_FORNECEDOR", "NUMBER(10)"),
    COLUNA("ZELTA_FIS.CTE_VIAGEM_DESPESA", "QUANTIDADE", "NUMBER(15,3)"),
    COLUNA("ZELTA_FIS.CTE_VIAGEM_DESPESA", "ID_BEM", "NUMBER(10)"),
    COLUNA("ZELTA_FIS.CTE_VIAGEM_DESPESA", "CODIGO_CONTA_CONTABIL", "NUMBER(10)"),
    COLUNA("ZELTA_FIS.CTE_VIAGEM_DESPESA", "CODIGO_OBJETO_CUSTO", "NUMBER(10)"),
    // The item's dialog lists a supplier's free expenses.
    {"ZELTA_FIS.IX_CTE_VIAGEM_DESPESA_FORNECEDOR",
     "CREATE INDEX ZELTA_FIS.IX_CTE_VIAGEM_DESPESA_FORNECEDOR"
     " ON ZELTA_FIS.CTE_VIAGEM_DESPESA (CODIGO_FORNECEDOR, ID_OBJETO_CUSTO_ITEM_ENTRADA)"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaDespesaViagemItem() {
  return kObjects;
}

}  // namespace hostdb
