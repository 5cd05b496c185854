// The order's item list: what the order window writes of an item beyond its price and stock,
// and what is left of the planned quantity of an order negotiated as a whole.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // The product lines released to each agent, read by the item window and the item checks.
    {"ZELTA_VEN.LINHA_REPRESENTANTE",
     "CREATE TABLE ZELTA_VEN.LINHA_REPRESENTANTE (\n"
     "  SEQUENCIAL_LINHA NUMBER(10) NOT NULL,\n"
     "  CODIGO_REPRESENTANTE NUMBER(10) NOT NULL,\n"
     "  DESCONTO NUMBER(7,4) DEFAULT 0,\n"
     "  PRIMARY KEY (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE))"},
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "PESO_MINIMO_EXPEDICAO", "NUMBER(15,3)"),
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "PESO_BRUTO", "NUMBER(15,3)"),
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "OBSERVACAO", "VARCHAR2(4000)"),
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "VALOR_UNITARIO_US", "NUMBER(15,4)"),
    COLUNA("ZELTA_VEN.PEDIDO", "RESTANTE_MIX_PRODUTO", "NUMBER(15,3)"),
    {"ZELTA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE", "CREATE SEQUENCE ZELTA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaItemPedidoLista() {
  return kObjects;
}

}  // namespace hostdb
