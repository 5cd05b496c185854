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
    // A company's open titles and its open cheques, by client: the clients in arrears are read
    // from them each time orders are put on a load, while the paid ones pile up.
    {"ZELTA_FIN.IX_TITULO_RECEBER_ABERTO",
     "CREATE INDEX ZELTA_FIN.IX_TITULO_RECEBER_ABERTO ON ZELTA_FIN.TITULO_RECEBER"
     " (CODIGO_EMPRESA_LOCAL, DATA_BAIXA, CODIGO_CLIENTE, DATA_VENCIMENTO)"},
    {"ZELTA_FIN.IX_CHEQUE_PRE_ABERTO",
     "CREATE INDEX ZELTA_FIN.IX_CHEQUE_PRE_ABERTO ON ZELTA_FIN.CHEQUE_PRE"
     " (CODIGO_EMPRESA, DATA_BAIXA, CODIGO_CLIENTE)"},
    // An invoice named by its number: the referenced documents, the cargo manifest, the freight
    // bills and the storage remittances find it so.
    {"ZELTA_MAT.IX_NOTA_SAIDA_NUMERO",
     "CREATE INDEX ZELTA_MAT.IX_NOTA_SAIDA_NUMERO ON ZELTA_MAT.NOTA_SAIDA"
     " (NOTA_SAIDA, CODIGO_EMPRESA)"},
    // The titles of an order, through their links: summed against the invoice before a load's
    // invoices are printed, and read when the order's titles are shown, renumbered or given
    // instructions. With the invoice beside the order, the billed-invoice list counts an
    // invoice's titles of its order from the index alone.
    {"ZELTA_FIN.IX_RELAC_TITULO_RECEBER_PEDIDO",
     "CREATE INDEX ZELTA_FIN.IX_RELAC_TITULO_RECEBER_PEDIDO ON"
     " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"},
    // A title read by its barcode at the receipt, among the local company's titles.
    {"ZELTA_FIN.IX_TITULO_RECEBER_BANCO_LOCAL",
     "CREATE INDEX ZELTA_FIN.IX_TITULO_RECEBER_BANCO_LOCAL ON ZELTA_FIN.TITULO_RECEBER"
     " (NUMERO_TITULO_BANCO, CODIGO_EMPRESA_LOCAL)"},
};

}  // namespace

std::span<const SchemaObject> SchemaIndicesConsultas() {
  return kObjects;
}

}  // namespace hostdb
