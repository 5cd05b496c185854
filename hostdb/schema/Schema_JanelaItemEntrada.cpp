// What the inbound item window reads of its own beyond the item's values and taxes: the
// category's asset control, the item's social-security tax and service types, and the fixed
// assets made of an item, which the window's close hands out to the item's locations.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // 1: the category's items make fixed assets; "A", "R" or "T" the kind of the operation.
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "CONTROLE_PATRIMONIAL", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "OPERACAO_CONTROLE_PATRIMONIAL", "VARCHAR2(1)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "CODIGO_TIPO_IMPOSTO", "NUMBER(2)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "CODIGO_TIPO_SERVICO", "NUMBER(9)"),
    {"ZELTA_FIS.BEM",
     "CREATE TABLE ZELTA_FIS.BEM (\n"
     "  ID_BEM NUMBER(10) PRIMARY KEY,\n"
     "  SEQUENCIAL_ITEM_ENTRADA NUMBER(10),\n"
     "  CODIGO_OBJETO_CUSTO NUMBER(10))"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaJanelaItemEntrada() {
  return kObjects;
}

}  // namespace hostdb
