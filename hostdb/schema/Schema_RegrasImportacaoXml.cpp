// What the XML import's item rules and look-ups read: the material's import code and the
// materials as the import sees them, the factor of each conversion, the warehouses' names, the
// groups' ledger accounts, the order items' application and their purchase requests, and the
// states where a category's freight may take any entry CFOP.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // The code a supplier's product is imported under.
    COLUNA("ZELTA_MAT.MATERIAL", "CODIGO_PRODUTO_IMPORTACAO", "VARCHAR2(60)"),
    // The materials with their block and import code ('D' unblocked).
    {"ZELTA_MAT.V_MATERIAL#SEM_SITUACAO", "DROP VIEW ZELTA_MAT.V_MATERIAL"},
    {"ZELTA_MAT.V_MATERIAL#IMPORTACAO",
     "CREATE VIEW ZELTA_MAT.V_MATERIAL AS\n"
     "SELECT CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, UTILIZA_LOTE_VALIDADE, SITUACAO,\n"
     "       CODIGO_PRODUTO_IMPORTACAO\n"
     "  FROM ZELTA_MAT.MATERIAL"},
    // The factor from a conversion unit to the material's stock unit.
    {"ZELTA_MAT.V_CONVERSAO_UNIDADE",
     "CREATE VIEW ZELTA_MAT.V_CONVERSAO_UNIDADE AS\n"
     "SELECT CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR FATOR_CONVERSAO\n"
     "  FROM ZELTA_MAT.CONVERSAO_UNIDADE"},
    COLUNA("ZELTA_MAT.V_ALMOXARIFADO", "NOME", "VARCHAR2(60)"),
    // A group's consumption accounts and its pairings come with the equipment history's tables.
    // 'A' direct application, 'E' stock.
    COLUNA("ZELTA_MAT.ITEM_COMPRA", "TIPO_APLICACAO", "VARCHAR2(1)"),
    // The company states where a category allowing interstate freight takes any entry CFOP.
    {"ZELTA_MAT.CATEGORIA_EXCECAO_UF_CFOP",
     "CREATE TABLE ZELTA_MAT.CATEGORIA_EXCECAO_UF_CFOP (\n"
     "  SEQUENCIAL_CATEGORIA_ENTRADA NUMBER(10) NOT NULL,\n"
     "  UF VARCHAR2(2) NOT NULL,\n"
     "  PRIMARY KEY (SEQUENCIAL_CATEGORIA_ENTRADA, UF))"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaRegrasImportacaoXml() {
  return kObjects;
}

}  // namespace hostdb
