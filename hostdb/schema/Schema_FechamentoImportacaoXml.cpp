// What the XML import's closing steps read and write beyond the note: the day from which the
// note's own closing settles its purchase orders, and the boxes a transfer order's inbound
// note received.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA.CONFIG_ZELTA", "INICIO_BAIXA_OC_FECHAMENTO", "DATE"),
    COLUNA("ZELTA_PCP.ORDEM_TRANSFERENCIA", "QTDE_CX_NOTA_ENTRADA", "NUMBER(15,3)"),
};

}  // namespace

std::span<const SchemaObject> SchemaFechamentoImportacaoXml() {
  return kObjects;
}

}  // namespace hostdb
