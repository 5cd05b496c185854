// What the release spreadsheet reads beyond the releases themselves: the products it always
// lists, the table rows it prices them from, the company switch that lets a planned quantity
// be typed, and when a client's representative link was removed.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    {"ZELTA_VEN.LIBERACAO_PRECO_PRODUTO",
     "CREATE TABLE ZELTA_VEN.LIBERACAO_PRECO_PRODUTO (\n"
     "  ID_LIBERACAO_PRECO_PRODUTO NUMBER(10) PRIMARY KEY,\n"
     "  SEQUENCIAL_PRODUTO NUMBER(10) NOT NULL)"},
    {"ZELTA_VEN.SQ_LIBERACAO_PRECO_PRODUTO",
     "CREATE SEQUENCE ZELTA_VEN.SQ_LIBERACAO_PRECO_PRODUTO"},
    // A product is a default product once, whoever adds it at the same instant.
    {"ZELTA_VEN.UK_LIBERACAO_PRECO_PRODUTO",
     "CREATE UNIQUE INDEX ZELTA_VEN.UK_LIBERACAO_PRECO_PRODUTO ON"
     " ZELTA_VEN.LIBERACAO_PRECO_PRODUTO (SEQUENCIAL_PRODUTO)"},
    // The spreadsheet prices each default product from its table's row.
    {"ZELTA_VEN.IX_ITEM_PRECO_TABELA_PRODUTO",
     "CREATE INDEX ZELTA_VEN.IX_ITEM_PRECO_TABELA_PRODUTO ON ZELTA_VEN.ITEM_PRECO"
     " (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO)"},
    COLUNA("ZELTA_VEN.PARAMETROS", "LIBERAR_PRECO_ACORDO_QTDE_NEG", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIN.CLIENTE_REPRESENTANTE", "DATA_EXCLUSAO", "DATE"),
    COLUNA("ZELTA_FIN.CLIENTE_REPRESENTANTE", "USUARIO_EXCLUSAO", "VARCHAR2(30)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaLiberacaoPlanilha() {
  return kObjects;
}

}  // namespace hostdb
