// What the XML import's financial distribution reads: the cost split of a purchase-order item,
// the commitment and cost object of a purchase request, and a group's stock account.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // How a direct order's item is split over commitments and cost objects.
    {"ZELTA_MAT.ITEM_COMPRA_CUSTO",
     "CREATE TABLE ZELTA_MAT.ITEM_COMPRA_CUSTO (\n"
     "  ID_ITEM_COMPRA_CUSTO NUMBER(10) PRIMARY KEY,\n"
     "  ID_ITEM_COMPRA NUMBER(10) NOT NULL,\n"
     "  CODIGO_EMPENHO NUMBER(10),\n"
     "  CODIGO_OBJETO_CUSTO NUMBER(10),\n"
     "  VALOR NUMBER(15,2))"},
    {"ZELTA_MAT.IX_ITEM_COMPRA_CUSTO",
     "CREATE INDEX ZELTA_MAT.IX_ITEM_COMPRA_CUSTO ON ZELTA_MAT.ITEM_COMPRA_CUSTO"
     " (ID_ITEM_COMPRA)"},
    // Where the requested goods are charged.
    COLUNA("ZELTA_MAT.SOLICITACAO_COMPRA", "CODIGO_EMPENHO", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.SOLICITACAO_COMPRA", "CODIGO_OBJETO_CUSTO", "NUMBER(10)"),
    // The ledger account (CODIGO_CONTA_CONTABIL) a group's stock is kept in.
    COLUNA("ZELTA_MAT.GRUPO_CONTA_CONTABIL", "CONTA_ESTOQUE", "NUMBER(10)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaDistribuicaoImportacaoXml() {
  return kObjects;
}

}  // namespace hostdb
