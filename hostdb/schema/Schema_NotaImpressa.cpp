// Tables and columns of the printed-invoice mode of companies that do not issue NF-e: the
// stored report layouts and the layout each order category prints its invoices with. After
// every schema's own objects, since they add columns to several schemas.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    // LAYOUT: the report layout as text (the report engine's layout format); null until one
    // is saved.
    {"ZELTA_FIS.LAYOUT_NOTA_FISCAL",
     "CREATE TABLE ZELTA_FIS.LAYOUT_NOTA_FISCAL (\n"
     "  ID_LAYOUT_NOTA_FISCAL NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(40) NOT NULL,\n"
     "  LAYOUT BLOB)"},
    {"ZELTA_FIS.SQ_LAYOUT_NOTA_FISCAL", "CREATE SEQUENCE ZELTA_FIS.SQ_LAYOUT_NOTA_FISCAL"},
    {"ZELTA_VEN.CATEGORIA_PEDIDO.ID_LAYOUT_NOTA_FISCAL",
     "ALTER TABLE ZELTA_VEN.CATEGORIA_PEDIDO ADD ID_LAYOUT_NOTA_FISCAL NUMBER(10)"},
    {"ZELTA_MAT.CATEGORIA_NOTA_ENTRADA.ID_LAYOUT_NOTA_FISCAL",
     "ALTER TABLE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA ADD ID_LAYOUT_NOTA_FISCAL NUMBER(10)"},
};

}  // namespace

std::span<const SchemaObject> SchemaNotaImpressa() {
  return kObjects;
}

}  // namespace hostdb
