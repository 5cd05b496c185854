// The rows a window or a run looks up by a column that is not their key, each of a table that
// grows with the history: without its index the look-up reads the whole table, so that it costs
// more every month the company works.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    // The children of a store-chain distribution order, asked for when the order is shown,
    // closed, reopened or cancelled.
    {"ZELTA_VEN.IX_PEDIDO_ORIGEM",
     "CREATE INDEX ZELTA_VEN.IX_PEDIDO_ORIGEM ON ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO_ORIGEM)"},
    // The manifests of a weighing, checked and updated as a load is weighed and billed.
    {"ZELTA_VEN.IX_ROMANEIO_PESAGEM",
     "CREATE INDEX ZELTA_VEN.IX_ROMANEIO_PESAGEM ON ZELTA_VEN.ROMANEIO (ID_PESAGEM)"},
    // A manifest's own load items, with the invoice each was billed on: taken off when an
    // invoice is undone or the manifest deleted.
    {"ZELTA_VEN.IX_ITEM_ROMANEIO_ROMANEIO",
     "CREATE INDEX ZELTA_VEN.IX_ITEM_ROMANEIO_ROMANEIO ON ZELTA_VEN.ITEM_ROMANEIO"
     " (SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA)"},
    // The CT-e of a manifest.
    {"ZELTA_FIS.IX_CTE_ROMANEIO",
     "CREATE INDEX ZELTA_FIS.IX_CTE_ROMANEIO ON ZELTA_FIS.CTE (SEQUENCIAL_ROMANEIO)"},
};

}  // namespace

std::span<const SchemaObject> SchemaIndicesConsultas() {
  return kObjects;
}

}  // namespace hostdb
