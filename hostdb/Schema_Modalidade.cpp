// What the payment modalities of a payable read besides the modality row: the link of an
// electronic-payment item to its modality, the INSS payment codes of tax guides, and the
// supplier's own account, account type and PIX key.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

#define MD_COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    MD_COLUNA("ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO", "ID_TITULO_PAGAR_MODALIDADE", "NUMBER(10)"),
    {"ZELTA_FIN.IX_ITEM_PAGAMENTO_MODALIDADE",
     "CREATE INDEX ZELTA_FIN.IX_ITEM_PAGAMENTO_MODALIDADE"
     " ON ZELTA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_TITULO_PAGAR_MODALIDADE)"},
    {"ZELTA_FIN.IX_PAGAMENTO_TITULO_MODALIDADE",
     "CREATE INDEX ZELTA_FIN.IX_PAGAMENTO_TITULO_MODALIDADE"
     " ON ZELTA_FIN.PAGAMENTO_TITULO (ID_TITULO_PAGAR_MODALIDADE)"},
    {"ZELTA_RH.PARAMETRO_PAGAMENTO_INSS",
     "CREATE TABLE ZELTA_RH.PARAMETRO_PAGAMENTO_INSS (\n"
     "  ID_PARAMETRO_PAGAMENTO_INSS NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_PAGAMENTO VARCHAR2(10),\n"
     "  DESCRICAO VARCHAR2(400))"},
    MD_COLUNA("ZELTA_MAT.FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "NUMBER(15)"),
    MD_COLUNA("ZELTA_MAT.FORNECEDOR", "TIPO_CONTA", "VARCHAR2(2)"),
    MD_COLUNA("ZELTA_MAT.FORNECEDOR", "TIPO_CHAVE", "VARCHAR2(2)"),
    MD_COLUNA("ZELTA_MAT.FORNECEDOR", "CHAVE_PIX", "VARCHAR2(77)"),
};

#undef MD_COLUNA

}  // namespace

std::span<const SchemaObject> SchemaModalidadePagamento() {
  return kObjects;
}

}  // namespace hostdb
