// What the inbound note's payables read besides the titles: the part of a title a note uses,
// the carriers' parcel plans, the entity types a client must hold to be paid, the
// title-number complement, the settings of automatic titles and the payment schedules of the
// purchase process.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_MAT.VENCIMENTOS_NOTA", "CODIGO_FORNECEDOR", "NUMBER(10)"),
    // The supplier's commitment, which the note's title carries.
    COLUNA("ZELTA_MAT.FORNECEDOR", "CODIGO_EMPENHO", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.VENCIMENTOS_NOTA", "VALOR", "NUMBER(15,2)"),
    COLUNA("ZELTA_MAT.PARAMETRO_MATERIAIS", "COMPLEMENTO_TITULO", "VARCHAR2(10)"),
    COLUNA("ZELTA.CONFIG_ZELTA", "INSERE_TITULO_AUTOMATICO_NF", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA.CONFIG_ZELTA", "UTILIZA_FECHAMENTO_FIN_FRETE", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIN.PARAMETROS", "APROVA_TITULO_FECHAMENTO_NOTA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIN.PARAMETROS", "PERMITE_APROVACAO_CRIADOR", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.TRANSPORTADORA", "ID_TRANSP_PARAMETROS_REGRAS", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.TRANSPORTADORA", "CRITERIO_APROVACAO_PARCELAS", "VARCHAR2(1)"),
    // A carrier's freight parcels: each one's share of what is owed and its days to fall due.
    {"ZELTA_VEN.TRANSP_PARAMETROS_PARCELAS",
     "CREATE TABLE ZELTA_VEN.TRANSP_PARAMETROS_PARCELAS (\n"
     "  ID_TRANSP_PARAMETROS_PARCELAS NUMBER(10) PRIMARY KEY,\n"
     "  ID_TRANSP_PARAMETROS_REGRAS NUMBER(10) NOT NULL,\n"
     "  NUMERO NUMBER(3) NOT NULL,\n"
     "  PERCENTUAL NUMBER(7,2) NOT NULL,\n"
     "  DIAS_VENCIMENTO NUMBER(5) NOT NULL,\n"
     "  UNIQUE (ID_TRANSP_PARAMETROS_REGRAS, NUMERO))"},
    {"ZELTA_VEN.TIPO_ENTIDADE",
     "CREATE TABLE ZELTA_VEN.TIPO_ENTIDADE (\n"
     "  ID_TIPO_ENTIDADE NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_TIPO_ENTIDADE NUMBER(5) NOT NULL,\n"
     "  DESCRICAO VARCHAR2(60))"},
    // The payment schedule of a purchase process and the payment terms it names.
    {"ZELTA_MAT.FORMA_PAGAMENTO",
     "CREATE TABLE ZELTA_MAT.FORMA_PAGAMENTO (\n"
     "  CODIGO_FORMA_PAGAMENTO NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60),\n"
     "  DIAS NUMBER(5) DEFAULT 0)"},
    {"ZELTA_MAT.PAGAMENTO_COMPRA",
     "CREATE TABLE ZELTA_MAT.PAGAMENTO_COMPRA (\n"
     "  ID_PAGAMENTO_COMPRA NUMBER(10) PRIMARY KEY,\n"
     "  SEQUENCIAL_ORDEM_COMPRA NUMBER(10) NOT NULL,\n"
     "  CODIGO_FORNECEDOR NUMBER(10),\n"
     "  CODIGO_FORMA_PAGAMENTO NUMBER(10) NOT NULL,\n"
     "  DATA_VENCIMENTO DATE)"},
};

}  // namespace

std::span<const SchemaObject> SchemaTitulosNotaEntrada() {
  return kObjects;
}

}  // namespace hostdb
