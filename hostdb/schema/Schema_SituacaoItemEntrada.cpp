// The PIS/COFINS situation's cost incidence, which re-derives the inbound item's PIS and COFINS
// credit boxes.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "INCIDE_CUSTO_MEDIO", "NUMBER(1)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaSituacaoItemEntrada() {
  return kObjects;
}

}  // namespace hostdb
