// What the components level of the reception grid reads beyond the note's tables: the origin
// of a received product, the flags of a re-billing bulletin, what a return lot brought back,
// the typed boxes and quantities of return items and the operation and note item of a stock
// adjustment.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // A bulletin that re-bills its orders, and one whose goods came back through reception.
    COLUNA("ZELTA_VEN.BOLETIM_OCORRENCIA_DEV", "REFATURAMENTO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.BOLETIM_OCORRENCIA_DEV", "RECEPCAO_FISICA", "NUMBER(1) DEFAULT 0"),
    // What the reception of a return lot brought of each bulletin item.
    {"ZELTA_VEN.ITEM_LOTE_DEVOLUCAO",
     "CREATE TABLE ZELTA_VEN.ITEM_LOTE_DEVOLUCAO (\n"
     "  ID_ITEM_LOTE_DEVOLUCAO NUMBER(10) PRIMARY KEY,\n"
     "  ID_BOLETIM_OCORRENCIA_DEV_ITEM NUMBER(10) NOT NULL,\n"
     "  SEQUENCIAL_PRODUTO NUMBER(10) NOT NULL,\n"
     "  QUANTIDADE NUMBER(15,3),\n"
     "  PESO NUMBER(15,3))"},
    {"ZELTA_VEN.IX_ITEM_LOTE_DEVOLUCAO_ITEM",
     "CREATE INDEX ZELTA_VEN.IX_ITEM_LOTE_DEVOLUCAO_ITEM ON ZELTA_VEN.ITEM_LOTE_DEVOLUCAO"
     " (ID_BOLETIM_OCORRENCIA_DEV_ITEM)"},
    COLUNA("ZELTA_MAT.ITEM_NOTA_DEVOLUCAO", "QUANTIDADE_CAIXA_DIGITADA", "NUMBER(15,3)"),
    COLUNA("ZELTA_MAT.ITEM_NOTA_DEVOLUCAO", "QUANTIDADE_DIGITADA", "NUMBER(15,3)"),
    // The product a received product came as part of.
    COLUNA("ZELTA_VEN.ITEM_RECEPCAO_PRODUTO", "SEQUENCIAL_PRODUTO_ORIGEM", "NUMBER(10)"),
    // 'E' entry, 'S' exit.
    COLUNA("ZELTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE", "OPERACAO", "VARCHAR2(1)"),
    COLUNA("ZELTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE", "SEQUENCIAL_ITEM_ENTRADA", "NUMBER(10)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaComponentesRecepcao() {
  return kObjects;
}

}  // namespace hostdb
