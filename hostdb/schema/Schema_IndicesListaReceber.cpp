// The indexes the receivables list reads by: the rate of each index and emission day among a
// company's titles is read from the index alone. A title's export invoice is reached through
// the containers of its order by the order list's index on them (Schema_IndicesListaPedidos).
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_FIN.IX_TITULO_RECEBER_EMISSAO",
     "CREATE INDEX ZELTA_FIN.IX_TITULO_RECEBER_EMISSAO ON ZELTA_FIN.TITULO_RECEBER"
     " (CODIGO_EMPRESA, CODIGO_INDICE, DATA_EMISSAO)"},
    // The slip and inconsistency counts meet a company's titles by their keys, read here
    // without the titles' rows.
    {"ZELTA_FIN.IX_TITULO_RECEBER_EMPRESA_TITULO",
     "CREATE INDEX ZELTA_FIN.IX_TITULO_RECEBER_EMPRESA_TITULO ON ZELTA_FIN.TITULO_RECEBER"
     " (CODIGO_EMPRESA, SEQUENCIAL_TITULO_RECEBER)"},
    // What the title functions the list calls on every row read of the title, with its key.
    {"ZELTA_FIN.IX_TITULO_RECEBER_VALORES",
     "CREATE INDEX ZELTA_FIN.IX_TITULO_RECEBER_VALORES ON ZELTA_FIN.TITULO_RECEBER"
     " (SEQUENCIAL_TITULO_RECEBER, VALOR, VALOR_RECEBIDO, DATA_VENCIMENTO, MULTA, MORA_DIARIA,"
     " SITUACAO, VALOR_LUCRO_PERDA)"},
};

}  // namespace

std::span<const SchemaObject> SchemaIndicesListaReceber() {
  return kObjects;
}

}  // namespace hostdb
