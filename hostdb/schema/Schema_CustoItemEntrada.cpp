// What the inbound item's values and tax state read beyond the item save: the guideline
// price of the ICMS base, the PIS/COFINS base exceptions of an item whose supplier holds a
// court injunction against the ICMS in those bases, and the category's special regime (whose
// "090" items keep the typed rate, and whose ICMS relief is computed).
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "VALOR_UNITARIO_PAUTA", "NUMBER(15,4)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "POSSUI_EXCECAO_BASE_PIS_COFINS", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "DEDUZ_ICMS_BASE_PIS", "NUMBER(1)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "DEDUZ_ICMS_BASE_COFINS", "NUMBER(1)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "DEDUZ_FECP_BASE_PIS", "NUMBER(1)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "DEDUZ_FECP_BASE_COFINS", "NUMBER(1)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "DIFAL_VALOR_COMBATE_POBREZA", "NUMBER(15,2)"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "POSSUI_REGIME_ESPECIAL", "NUMBER(1) DEFAULT 0"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaCustoItemEntrada() {
  return kObjects;
}

}  // namespace hostdb
