// The freight platform's integration: the company's platform API row and branch code, the
// columns of the integration log that its exchanges write, the load's record on the platform
// and its orders' rows with the CT-e fetched back, what the load record reads of the carrier,
// the fleet and the products, and the intake of the CT-e booked from the platform.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_VEN.PARAMETROS", "ID_INTEGRACAO_API_MULTI_CTE", "NUMBER(10)"),
    // Kept as text and read as a number: 0 or less means none.
    COLUNA("ZELTA_VEN.PARAMETROS", "CODIGO_FILIAL_INTEG_MULTI_CTE", "VARCHAR2(20)"),
    COLUNA("ZELTA_MAT.INTEGRACAO_LOG", "CAMPO1", "VARCHAR2(400)"),
    COLUNA("ZELTA_MAT.INTEGRACAO_LOG", "DATA_CRIACAO_LOG", "DATE"),
    // How the CT-e returned by the platform are booked: the entry category and the account and
    // cost object of their cost distribution.
    COLUNA("ZELTA_VEN.PARAMETROS", "MULTICTE_CATEGORIA", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "MULTICTE_CONTA_CONTABIL", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "MULTICTE_OBJETO_CUSTO", "NUMBER(10)"),
    // The day the automatic entry-tax rules start; none: not configured.
    COLUNA("ZELTA.CONFIG_ZELTA", "INICIO_IMPOSTO_ENTRADA_AUTO", "DATE"),

    // One row per load on the platform; a cancelled one ("C") is kept and ignored.
    {"ZELTA_VEN.ROMANEIO_MULTICTE",
     "CREATE TABLE ZELTA_VEN.ROMANEIO_MULTICTE (\n"
     "  ID_ROMANEIO_MULTICTE NUMBER(10) PRIMARY KEY,\n"
     "  SEQUENCIAL_ROMANEIO NUMBER(10) NOT NULL,\n"
     "  PROTOCOLO_INTEGRACAO NUMBER(10),\n"
     "  SITUACAO_CARGA_MULTICTE VARCHAR2(30),\n"
     "  MDFE_NUMERO NUMBER(10),\n"
     "  MDFE_SERIE NUMBER(3),\n"
     "  MDFE_CHAVE_ACESSO VARCHAR2(44),\n"
     "  MDFE_DATA_EMISSAO DATE,\n"
     "  MDFE_SITUACAO VARCHAR2(1),\n"
     "  MDFE_PDF BLOB,\n"
     "  DATA_CANCELAMENTO DATE,\n"
     "  MOTIVO_CANCELAMENTO VARCHAR2(4000),\n"
     "  MOTIVO_REJEICAO_CANCELAMENTO VARCHAR2(4000),\n"
     "  SITUACAO_CANCELAMENTO VARCHAR2(1),\n"
     "  USUARIO_CANCELAMENTO VARCHAR2(60))"},
    {"ZELTA_VEN.SQ_ROMANEIO_MULTICTE", "CREATE SEQUENCE ZELTA_VEN.SQ_ROMANEIO_MULTICTE"},
    {"ZELTA_VEN.IX_ROMANEIO_MULTICTE_ROMANEIO",
     "CREATE INDEX ZELTA_VEN.IX_ROMANEIO_MULTICTE_ROMANEIO ON ZELTA_VEN.ROMANEIO_MULTICTE"
     " (SEQUENCIAL_ROMANEIO)"},
    {"ZELTA_VEN.SQ_ITEM_MULTICTE", "CREATE SEQUENCE ZELTA_VEN.SQ_ITEM_MULTICTE"},
    // An order of the load on the platform: its protocols, its NF-e file, its CT-e (the CT-e's
    // number, key, day and import error are the inbound schema's, which the intake reads).
    COLUNA("ZELTA_VEN.ITEM_MULTICTE", "SEQUENCIAL_PEDIDO", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.ITEM_MULTICTE", "PROTOCOLO_INTEGRACAO", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.ITEM_MULTICTE", "PROTOCOLO_INTEGRACAO_CARGA", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.ITEM_MULTICTE", "TOKEN_NF", "VARCHAR2(200)"),
    COLUNA("ZELTA_VEN.ITEM_MULTICTE", "CTE_XML", "CLOB"),
    COLUNA("ZELTA_VEN.ITEM_MULTICTE", "CTE_PDF", "BLOB"),
    {"ZELTA_VEN.IX_ITEM_MULTICTE_PROTOCOLO",
     "CREATE INDEX ZELTA_VEN.IX_ITEM_MULTICTE_PROTOCOLO ON ZELTA_VEN.ITEM_MULTICTE"
     " (PROTOCOLO_INTEGRACAO)"},

    // What the load record reads: the carrier's registration and automatic payment release
    // (1 releases), the vehicles' body type, registration and model, the products' weights and
    // their group's name, the category's fiscal model.
    COLUNA("ZELTA_VEN.TRANSPORTADORA", "RNTRC", "VARCHAR2(20)"),
    COLUNA("ZELTA_VEN.TRANSPORTADORA", "LIBERACAO_PAGAMENTO", "NUMBER(1)"),
    COLUNA("ZELTA_FRO.EQUIPAMENTO", "TIPO_CARROCERIA", "VARCHAR2(2)"),
    COLUNA("ZELTA_FRO.EQUIPAMENTO", "RENAVAM", "VARCHAR2(11)"),
    COLUNA("ZELTA_MAT.MATERIAL", "PESO_LIQUIDO", "NUMBER(15,3)"),
    COLUNA("ZELTA_MAT.MATERIAL", "PESO_BRUTO", "NUMBER(15,3)"),
    COLUNA("ZELTA_MAT.GRUPO", "NOME", "VARCHAR2(60)"),
    COLUNA("ZELTA_VEN.CATEGORIA_PEDIDO", "MODELO", "VARCHAR2(2)"),

    // The intake row of a CT-e booked from the platform (the intake's own columns are the
    // inbound schema's): a key once per company, so that two clerks cannot book it twice.
    {"ZELTA_FIS.SQ_MDE_CONSULTARETORNO", "CREATE SEQUENCE ZELTA_FIS.SQ_MDE_CONSULTARETORNO"},
    COLUNA("ZELTA_FIS.MDE_CONSULTARETORNO", "XML_EXPORTADO", "VARCHAR2(1)"),
    COLUNA("ZELTA_FIS.MDE_CONSULTARETORNO", "CHAVE_IMPORTADAMANUAL", "VARCHAR2(1)"),
    COLUNA("ZELTA_FIS.MDE_CONSULTARETORNO", "WEBSERVICE_RETORNO", "VARCHAR2(400)"),
    COLUNA("ZELTA_FIS.MDE_CONSULTARETORNO", "DATA_HORA_CRIACAO", "DATE"),
    {"ZELTA_FIS.UX_MDE_CONSULTARETORNO_CHAVE",
     "CREATE UNIQUE INDEX ZELTA_FIS.UX_MDE_CONSULTARETORNO_CHAVE ON ZELTA_FIS.MDE_CONSULTARETORNO"
     " (CODIGO_EMPRESA, CHAVE)"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaPlataformaFrete() {
  return kObjects;
}

}  // namespace hostdb
