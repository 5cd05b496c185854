// What the XML import's booking of the items learns into: the unit conversions it adds (their
// key sequence) and the flag of a material's default unit, which no booking changes.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // 1: the material's default unit.
    COLUNA("ZELTA_MAT.CONVERSAO_UNIDADE", "UNIDADE_DEFAULT", "NUMBER(1) DEFAULT 0"),
    // Above the keys the demo and the fixtures give by hand.
    {"ZELTA_MAT.SQ_CONVERSAO_UNIDADE",
     "CREATE SEQUENCE ZELTA_MAT.SQ_CONVERSAO_UNIDADE START WITH 1000000"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaItensGravacaoImportacaoXml() {
  return kObjects;
}

}  // namespace hostdb
