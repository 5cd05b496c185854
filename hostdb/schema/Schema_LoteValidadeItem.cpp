// The lots of an inbound item: the product each lot is of, its expiry and the manufacturer's
// lot number with three free references, where it came from, and the lots another item
// transferred to it with their quantity.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_MAT.LOTE_VALIDADE", "SEQUENCIAL_PRODUTO", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.LOTE_VALIDADE", "DATA_VALIDADE", "DATE"),
    COLUNA("ZELTA_MAT.LOTE_VALIDADE", "NUMERO_LOTE_FABRICA", "VARCHAR2(30)"),
    COLUNA("ZELTA_MAT.LOTE_VALIDADE", "DOCUMENTO", "VARCHAR2(30)"),
    COLUNA("ZELTA_MAT.LOTE_VALIDADE", "REFERENCIA", "VARCHAR2(30)"),
    COLUNA("ZELTA_MAT.LOTE_VALIDADE", "REFERENCIA2", "VARCHAR2(30)"),
    COLUNA("ZELTA_MAT.LOTE_VALIDADE", "ID_ITEM_COMPRA", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.LOTE_VALIDADE", "ID_DEVOLUCAO_CLIENTE_ITEM", "NUMBER(10)"),
    {"ZELTA_MAT.SQ_LOTE_VALIDADE", "CREATE SEQUENCE ZELTA_MAT.SQ_LOTE_VALIDADE START WITH 1000"},
    // The tab lists and totals an item's lots on every post.
    {"ZELTA_MAT.IX_LOTE_VALIDADE_ITEM",
     "CREATE INDEX ZELTA_MAT.IX_LOTE_VALIDADE_ITEM ON ZELTA_MAT.LOTE_VALIDADE"
     " (SEQUENCIAL_ITEM_ENTRADA)"},
    {"ZELTA_MAT.LOTE_VALIDADE_TRANSFERENCIA",
     "CREATE TABLE ZELTA_MAT.LOTE_VALIDADE_TRANSFERENCIA (\n"
     "  ID_LOTE_VALIDADE_TRANSFERENCIA NUMBER(10) PRIMARY KEY,\n"
     "  ID_LOTE_VALIDADE NUMBER(10) NOT NULL,\n"
     "  SEQUENCIAL_ITEM_ENTRADA NUMBER(10) NOT NULL,\n"
     "  QUANTIDADE NUMBER(15,4))"},
    {"ZELTA_MAT.IX_LOTE_VALIDADE_TRANSF_ITEM",
     "CREATE INDEX ZELTA_MAT.IX_LOTE_VALIDADE_TRANSF_ITEM ON"
     " ZELTA_MAT.LOTE_VALIDADE_TRANSFERENCIA (SEQUENCIAL_ITEM_ENTRADA, ID_LOTE_VALIDADE)"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaLoteValidadeItem() {
  return kObjects;
}

}  // namespace hostdb
