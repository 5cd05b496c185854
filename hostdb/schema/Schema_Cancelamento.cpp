// Tables, columns and sequences of e-document cancellation and number voiding: the company
// switches of the cancellation dialog, the cancellation's record on the invoice, the link of a
// physical reception to the outbound note it received back, and the voided ranges of NF-e,
// NFS-e and CT-e. After every schema's own objects, since they add columns to several schemas.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_VEN.PARAMETROS.EXIGE_RECEPCAO_CANCELAMENTO",
     "ALTER TABLE ZELTA_VEN.PARAMETROS ADD EXIGE_RECEPCAO_CANCELAMENTO NUMBER(1) DEFAULT 0"},
    {"ZELTA_VEN.PARAMETROS.REALIZA_RECEPCAO_AUTO",
     "ALTER TABLE ZELTA_VEN.PARAMETROS ADD REALIZA_RECEPCAO_AUTO NUMBER(1) DEFAULT 0"},
    {"ZELTA_VEN.PARAMETROS.SERIE_NFSE", "ALTER TABLE ZELTA_VEN.PARAMETROS ADD SERIE_NFSE VARCHAR2(3)"},
    {"ZELTA_VEN.RECEPCAO_PRODUTO.SEQUENCIAL_NOTA_SAIDA",
     "ALTER TABLE ZELTA_VEN.RECEPCAO_PRODUTO ADD SEQUENCIAL_NOTA_SAIDA NUMBER(10)"},
    {"ZELTA_NFE.NOTA_FISCAL.XML_CANCELAMENTO",
     "ALTER TABLE ZELTA_NFE.NOTA_FISCAL ADD XML_CANCELAMENTO CLOB"},
    {"ZELTA_NFE.NOTA_FISCAL.DATA_CANCELAMENTO",
     "ALTER TABLE ZELTA_NFE.NOTA_FISCAL ADD DATA_CANCELAMENTO DATE"},
    {"ZELTA_NFE.NOTA_FISCAL.JUSTIFICATIVA_CANCELAMENTO",
     "ALTER TABLE ZELTA_NFE.NOTA_FISCAL ADD JUSTIFICATIVA_CANCELAMENTO VARCHAR2(255)"},
    {"ZELTA_NFE.NOTA_FISCAL.MOTIVO_CANCELAMENTO",
     "ALTER TABLE ZELTA_NFE.NOTA_FISCAL ADD MOTIVO_CANCELAMENTO VARCHAR2(1)"},
    // The voided number ranges of NF-e and NFS-e, each with the authority's protocol.
    {"ZELTA_MAT.INUTILIZACAO_NFE",
     "CREATE TABLE ZELTA_MAT.INUTILIZACAO_NFE (\n"
     "  ID_INUTILIZACAO_NFE NUMBER(10) PRIMARY KEY,\n"
     "  SERIE VARCHAR2(3),\n"
     "  NUMERO_INICIAL NUMBER(10),\n"
     "  NUMERO_FINAL NUMBER(10),\n"
     "  DATA_CRIACAO DATE,\n"
     "  USUARIO_CRIACAO VARCHAR2(30),\n"
     "  MOTIVO VARCHAR2(255),\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  NUMERO_PROTOCOLO VARCHAR2(30),\n"
     "  INDICADOR_OPERACAO NUMBER(1),\n"
     "  XML CLOB)"},
    {"ZELTA_MAT.SQ_INUTILIZACAO_NFE", "CREATE SEQUENCE ZELTA_MAT.SQ_INUTILIZACAO_NFE"},
    // The voided CT-e ranges, per company and emitting carrier.
    {"ZELTA_FIS.CTE_INUTILIZACAO",
     "CREATE TABLE ZELTA_FIS.CTE_INUTILIZACAO (\n"
     "  ID_CTE_INUTILIZACAO NUMBER(10) PRIMARY KEY,\n"
     "  SERIE VARCHAR2(3),\n"
     "  NUMERO_INICIAL NUMBER(10),\n"
     "  NUMERO_FINAL NUMBER(10),\n"
     "  DATA_CRIACAO DATE,\n"
     "  USUARIO_CRIACAO VARCHAR2(30),\n"
     "  MOTIVO VARCHAR2(255),\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  NUMERO_PROTOCOLO VARCHAR2(30),\n"
     "  ID_ENTIDADE_EMIT NUMBER(10))"},
    {"ZELTA_FIS.SQ_CTE_INUTILIZACAO", "CREATE SEQUENCE ZELTA_FIS.SQ_CTE_INUTILIZACAO"},
    // Where the document manager's own database is (the NFS-e key dialog writes to it).
    {"ZELTA.CONFIG_ZELTA.EDOC_BANCO_NFSE",
     "ALTER TABLE ZELTA.CONFIG_ZELTA ADD EDOC_BANCO_NFSE VARCHAR2(500)"},
};

}  // namespace

std::span<const SchemaObject> SchemaCancelamento() {
  return kObjects;
}

}  // namespace hostdb
