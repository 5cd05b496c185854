// What the checks before an order item is written read: the product lines released to each
// agent, the items an invoice may take, whether items may go below the table price, and the
// units a material converts to.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    {"ZELTA_VEN.LINHA_REPRESENTANTE",
     "CREATE TABLE ZELTA_VEN.LINHA_REPRESENTANTE (\n"
     "  SEQUENCIAL_LINHA NUMBER(10) NOT NULL,\n"
     "  CODIGO_REPRESENTANTE NUMBER(10) NOT NULL,\n"
     "  DESCONTO NUMBER(7,4) DEFAULT 0,\n"
     "  PRIMARY KEY (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE))"},
    COLUNA("ZELTA.CONFIG_ZELTA", "TOTAL_ITENS_NOTA", "NUMBER(5)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "ITEM_PEDIDO_ABAIXO_TABELA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.CONVERSAO_UNIDADE", "UNIDADE_MEDIDA_CONVERSAO", "VARCHAR2(3)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaGravacaoItem() {
  return kObjects;
}

}  // namespace hostdb
