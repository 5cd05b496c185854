// What the steps after a load's send read and write beyond the send itself: the commitment
// term's document model, the clients financed through Supplier Pay (credit-analysis form 2)
// with the transaction of their orders, what the Supplier Pay stand-ins record, and the
// fuelling orders of freight trips.
#include "hostdb/schema/Schema.h"

namespace hostdb {
namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_VEN.PARAMETROS", "ID_DOCUMENTO_TERMO_COMPROMISSO", "NUMBER(10)"),
    // FORMA_ANALISE_CREDITO 2: the client buys through Supplier Pay; its type row (keyed by
    // the form) says whether FS-DA contingency invoices are billed there while in processing.
    COLUNA("ZELTA_FIN.CLIENTE", "FORMA_ANALISE_CREDITO", "NUMBER(2)"),
    {"ZELTA_FIN.TIPO_ANALISE_CREDITO",
     "CREATE TABLE ZELTA_FIN.TIPO_ANALISE_CREDITO (\n"
     "  ID_TIPO_ANALISE_CREDITO NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60),\n"
     "  SUPPLIER_ENVIO_NFE_FSDA NUMBER(1) DEFAULT 0)"},
    // The financier's logo, shown on the order window's credit panel of its clients.
    COLUNA("ZELTA_FIN.TIPO_ANALISE_CREDITO", "SUPPLIER_LOGOTIPO", "BLOB"),
    COLUNA("ZELTA_VEN.PEDIDO", "SUPPLIER_CODIGO_TRANSACAO", "VARCHAR2(60)"),
    COLUNA("ZELTA_NFE.NOTA_FISCAL", "SUPPLIER_PAY_DATA_CANCELADA", "DATE"),
    // One row per call of the Supplier Pay package: what was asked of the service.
    {"ZELTA_VEN.SUPPLIER_PAY_SOLICITACAO",
     "CREATE TABLE ZELTA_VEN.SUPPLIER_PAY_SOLICITACAO (\n"
     "  ID_SUPPLIER_PAY_SOLICITACAO NUMBER(10) PRIMARY KEY,\n"
     "  ID_NOTA_FISCAL NUMBER(10) NOT NULL,\n"
     "  OPERACAO VARCHAR2(30) NOT NULL,\n"
     "  DATA DATE)"},
    {"ZELTA_VEN.SQ_SUPPLIER_PAY_SOLICITACAO",
     "CREATE SEQUENCE ZELTA_VEN.SQ_SUPPLIER_PAY_SOLICITACAO"},
    // The fuelling orders of a trip at a fuel station (a supplier); COMPLETAR_TANQUE 1 fills
    // the tank whatever the litres say. A cancelled order has DATA_CANCELAMENTO.
    {"ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO",
     "CREATE TABLE ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO (\n"
     "  ID_CTE_VIAGEM_ABASTECIMENTO NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_ORDEM_ABASTECIMENTO NUMBER(10) NOT NULL,\n"
     "  ID_CTE_VIAGEM NUMBER(10) NOT NULL,\n"
     "  CODIGO_FORNECEDOR NUMBER(10),\n"
     "  COMPLETAR_TANQUE NUMBER(1) DEFAULT 0,\n"
     "  QUANTIDADE_LITROS NUMBER(12,3),\n"
     "  COMBUSTIVEL VARCHAR2(60),\n"
     "  GERENTE VARCHAR2(60),\n"
     "  DATA_CANCELAMENTO DATE,\n"
     "  SEQUENCIAL_NOTA_ENTRADA NUMBER(10))"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaSeguimentoViagem() {
  return kObjects;
}

}  // namespace hostdb
