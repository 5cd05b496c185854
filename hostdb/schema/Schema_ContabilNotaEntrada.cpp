// What charging an inbound note to its accounting targets reads: a commitment's fixed ledger
// account and the account of each company and cost-object pairing, the accounts' class,
// activity and group, the stock-expense account of a material group, and the note's own
// distribution lines with their keys and accounts.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_GER.EMPENHO", "CODIGO_CONTA_CONTABIL", "NUMBER(10)"),
    COLUNA("ZELTA_GER.EMPENHO_CONTA", "CODIGO_CONTA_CONTABIL", "NUMBER(10)"),
    COLUNA("ZELTA_FIS.CONTA_CONTABIL", "CLASSIFICACAO", "VARCHAR2(30)"),
    COLUNA("ZELTA_FIS.CONTA_CONTABIL", "ATIVA", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIS.CONTA_CONTABIL", "CODIGO_GRUPO_EMPENHO", "NUMBER(10)"),
    // Accounts are looked up by number within a company scope, and by parent for the leaf rule.
    {"ZELTA_FIS.IX_CONTA_CONTABIL_CONTA",
     "CREATE INDEX ZELTA_FIS.IX_CONTA_CONTABIL_CONTA ON ZELTA_FIS.CONTA_CONTABIL"
     " (CONTA, CODIGO_EMPRESA)"},
    {"ZELTA_FIS.IX_CONTA_CONTABIL_PAI",
     "CREATE INDEX ZELTA_FIS.IX_CONTA_CONTABIL_PAI ON ZELTA_FIS.CONTA_CONTABIL (CONTA_PAI)"},
    // The account a material group's stock expenses go to, per company.
    {"ZELTA_MAT.GRUPO_CONTA_CONTABIL",
     "CREATE TABLE ZELTA_MAT.GRUPO_CONTA_CONTABIL (\n"
     "  CODIGO_EMPRESA NUMBER(5) NOT NULL,\n"
     "  CODIGO_FAMILIA NUMBER(5) NOT NULL,\n"
     "  CODIGO_GRUPO NUMBER(5) NOT NULL,\n"
     "  CONTA_DESPESA_ESTOQUE NUMBER(10),\n"
     "  PRIMARY KEY (CODIGO_EMPRESA, CODIGO_FAMILIA, CODIGO_GRUPO))"},
    // A distribution line has its own key and the ledger account resolved on save.
    COLUNA("ZELTA_MAT.NOTA_ENTRADA_CUSTO", "ID_NOTA_ENTRADA_CUSTO", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA_CUSTO", "CODIGO_CONTA_CONTABIL", "NUMBER(10)"),
    {"ZELTA_MAT.SQ_NOTA_ENTRADA_CUSTO", "CREATE SEQUENCE ZELTA_MAT.SQ_NOTA_ENTRADA_CUSTO"},
    {"ZELTA_MAT.UX_NOTA_ENTRADA_CUSTO",
     "CREATE UNIQUE INDEX ZELTA_MAT.UX_NOTA_ENTRADA_CUSTO ON ZELTA_MAT.NOTA_ENTRADA_CUSTO"
     " (ID_NOTA_ENTRADA_CUSTO)"},
    {"ZELTA_MAT.IX_NOTA_ENTRADA_CUSTO",
     "CREATE INDEX ZELTA_MAT.IX_NOTA_ENTRADA_CUSTO ON ZELTA_MAT.NOTA_ENTRADA_CUSTO"
     " (SEQUENCIAL_NOTA_ENTRADA)"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaContabilNotaEntrada() {
  return kObjects;
}

}  // namespace hostdb
