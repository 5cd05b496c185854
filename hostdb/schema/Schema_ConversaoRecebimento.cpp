// What the conversion of receivable titles and the settled receipts of the receipt window read
// and write beyond the receipt tables: the new titles' interest columns and company of origin.
// A bank movement's species and history come with the bank receipt's schema.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, nome, tipo) \
  { tabela "." nome, "ALTER TABLE " tabela " ADD " nome " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_FIN.TITULO_RECEBER", "JUROS", "NUMBER(15,4)"),
    COLUNA("ZELTA_FIN.TITULO_RECEBER", "JUROS_BANCO", "NUMBER(15,4)"),
    COLUNA("ZELTA_FIN.TITULO_RECEBER", "JUROS_CHEQUE", "NUMBER(15,4)"),
    COLUNA("ZELTA_FIN.TITULO_RECEBER", "JUROS_DINHEIRO", "NUMBER(15,4)"),
    COLUNA("ZELTA_FIN.TITULO_RECEBER", "CODIGO_EMPRESA_ORIGEM", "NUMBER(5)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaConversaoRecebimento() {
  return kObjects;
}

}  // namespace hostdb
