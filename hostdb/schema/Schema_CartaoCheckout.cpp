// The card checkout: the order's payment link and card situation, the charge kinds paid through
// it, the bearer token of its API and the transaction history the card client writes.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // The link at the card service and the checkout order its payment made.
    COLUNA("ZELTA_VEN.PEDIDO", "ID_LINK", "VARCHAR2(100)"),
    COLUNA("ZELTA_VEN.PEDIDO", "URL_LINK", "VARCHAR2(400)"),
    COLUNA("ZELTA_VEN.PEDIDO", "ORDER_NUMBER_LINK", "VARCHAR2(100)"),
    // The surcharge put on the order's total for the pre-authorisation, as last taken from
    // its charge kind.
    COLUNA("ZELTA_VEN.PEDIDO", "PERC_PRE_AUTORIZACAO", "NUMBER(7,4)"),
    // TIPO_INTEGRACAO_API 1 is the card checkout; ID_INTEGRACAO_API its API row.
    COLUNA("ZELTA_FIN.ESPECIE_COBRANCA", "PREC_ACRESC_PRE_AUTORIZADO", "NUMBER(7,4)"),
    COLUNA("ZELTA_FIN.ESPECIE_COBRANCA", "ID_INTEGRACAO_API", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.ESPECIE_COBRANCA", "ID_AUTO_TEXTO_INTEGRACAO", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.INTEGRACAO_API", "VALIDADE_TOKEN", "DATE"),
    COLUNA("ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO", "OPERACAO", "VARCHAR2(1)"),
    COLUNA("ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO", "DATA_EVENTO", "DATE"),
    COLUNA("ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO", "VIGENCIA_AUTORIZACAO", "DATE"),
    COLUNA("ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO", "VALOR", "NUMBER(15,2)"),
    COLUNA("ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO", "STATUS", "NUMBER(2)"),
    COLUNA("ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO", "LINK_PREAUTORIZACAO", "VARCHAR2(400)"),
    COLUNA("ZELTA_VEN.HISTORICO_TRANSACAO_CARTAO", "MOTIVO", "VARCHAR2(10)"),
    {"ZELTA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO",
     "CREATE SEQUENCE ZELTA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO"},
    // What the card service's answer codes mean.
    {"ZELTA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO",
     "CREATE TABLE ZELTA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO (\n"
     "  CODIGO_RESPOSTA VARCHAR2(10) PRIMARY KEY,\n"
     "  SIGNIFICADO VARCHAR2(4000))"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaCartaoCheckout() {
  return kObjects;
}

}  // namespace hostdb
