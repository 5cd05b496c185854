// The freight platform's integration: the company's platform API row and branch code, and the
// columns of the integration log that its exchanges write.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_VEN.PARAMETROS", "ID_INTEGRACAO_API_MULTI_CTE", "NUMBER(10)"),
    // Kept as text and read as a number: 0 or less means none.
    COLUNA("ZELTA_VEN.PARAMETROS", "CODIGO_FILIAL_INTEG_MULTI_CTE", "VARCHAR2(20)"),
    COLUNA("ZELTA_MAT.INTEGRACAO_LOG", "CAMPO1", "VARCHAR2(400)"),
    COLUNA("ZELTA_MAT.INTEGRACAO_LOG", "DATA_CRIACAO_LOG", "DATE"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaPlataformaFrete() {
  return kObjects;
}

}  // namespace hostdb
