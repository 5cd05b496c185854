// The addressed documents' list as it is opened: a company's documents, each key's last
// manifestation and the emitter found by its tax number.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_FIS.IX_MDE_CONSULTARETORNO_EMP_EMI",
     "CREATE INDEX ZELTA_FIS.IX_MDE_CONSULTARETORNO_EMP_EMI ON ZELTA_FIS.MDE_CONSULTARETORNO"
     " (CODIGO_EMPRESA, DHEMI)"},
    // The greatest event of a key read from the index alone.
    {"ZELTA_NFE.IX_HISTORICO_MANIFESTO_CHAVE_ID",
     "CREATE INDEX ZELTA_NFE.IX_HISTORICO_MANIFESTO_CHAVE_ID ON ZELTA_NFE.HISTORICO_MANIFESTO"
     " (CHAVE_ACESSO, ID_HISTORICO_MANIFESTO)"},
    {"ZELTA_MAT.IX_FORNECEDOR_CGC",
     "CREATE INDEX ZELTA_MAT.IX_FORNECEDOR_CGC ON ZELTA_MAT.FORNECEDOR (CGC)"},
    {"ZELTA_FIN.IX_CLIENTE_CGC", "CREATE INDEX ZELTA_FIN.IX_CLIENTE_CGC ON ZELTA_FIN.CLIENTE (CGC)"},
};

}  // namespace

std::span<const SchemaObject> SchemaManifestacaoDestinados() {
  return kObjects;
}

}  // namespace hostdb
