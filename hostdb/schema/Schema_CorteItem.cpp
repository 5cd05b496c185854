// What the cut of an order item and its later recovery or discard write on the item: who cut
// how much and why, how much came back into an order, and who gave the rest up.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // QUANTIDADE_CORTE is the item list's (Schema_ZELTA_VEN.cpp).
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "QUANTIDADE_RESGATADA", "NUMBER(15,3)"),
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "DATA_CORTE", "DATE"),
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "USUARIO_CORTE", "VARCHAR2(30)"),
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "JUSTIFICATIVA_CORTE", "VARCHAR2(100)"),
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "DATA_DESCARTE", "DATE"),
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "USUARIO_DESCARTE", "VARCHAR2(30)"),
    // The day's stock of the products of the pending cuts the list shows, read once per
    // company and material before it opens: each session's own.
    {"ZELTA_VEN.SALDO_CORTE_PENDENTE",
     "CREATE GLOBAL TEMPORARY TABLE ZELTA_VEN.SALDO_CORTE_PENDENTE (\n"
     "  CODIGO_EMPRESA NUMBER(5) NOT NULL,\n"
     "  SEQUENCIAL_PRODUTO NUMBER(10) NOT NULL,\n"
     "  QTDE_DISPONIVEL_PRODUCAO NUMBER(15,3),\n"
     "  PESO_DISPONIVEL_PRODUCAO NUMBER(15,3)) ON COMMIT PRESERVE ROWS"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaCorteItem() {
  return kObjects;
}

}  // namespace hostdb
