// A note generated from a document addressed to the company: the row taken by the one clerk
// turning it into a note.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // Who took the row for a note (machine, process, attempt) and since when.
    COLUNA("ZELTA_FIS.MDE_CONSULTARETORNO", "GERACAO_RESERVA", "VARCHAR2(120)"),
    COLUNA("ZELTA_FIS.MDE_CONSULTARETORNO", "GERACAO_RESERVA_DATA", "DATE"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaGeracaoNotaEntrada() {
  return kObjects;
}

}  // namespace hostdb
