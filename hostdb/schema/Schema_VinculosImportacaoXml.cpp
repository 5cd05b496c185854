// What the XML import's links read and write: whether an order is a direct one, and the
// document the note was imported from.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // 1: the order's goods go straight to their use, not to stock.
    COLUNA("ZELTA_MAT.ORDEM_COMPRA", "DIRETA", "NUMBER(1) DEFAULT 0"),
    // The supplier's XML as the import read it, whole.
    COLUNA("ZELTA_MAT.NOTA_ENTRADA", "ARQUIVO_XML", "CLOB"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaVinculosImportacaoXml() {
  return kObjects;
}

}  // namespace hostdb
