// The indexes the receivables list reads by: the rate of each index and emission day among a
// company's titles is read from the index alone, and a title's export invoice is reached
// through the containers of its order, found by the order instead of an index built of every
// container on each open.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_FIN.IX_TITULO_RECEBER_EMISSAO",
     "CREATE INDEX ZELTA_FIN.IX_TITULO_RECEBER_EMISSAO ON ZELTA_FIN.TITULO_RECEBER"
     " (CODIGO_EMPRESA, CODIGO_INDICE, DATA_EMISSAO)"},
    {"ZELTA_VEN.IX_CONTAINER_PEDIDO",
     "CREATE INDEX ZELTA_VEN.IX_CONTAINER_PEDIDO ON ZELTA_VEN.CONTAINER (SEQUENCIAL_PEDIDO)"},
};

}  // namespace

std::span<const SchemaObject> SchemaIndicesListaReceber() {
  return kObjects;
}

}  // namespace hostdb
