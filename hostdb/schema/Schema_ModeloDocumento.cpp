// Document models kept by the users: the template (or report layout), the SQL that feeds it,
// its parameters, and the folders and groups that say who may print it.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    {"ZELTA.GRUPO_DOCUMENTO",
     "CREATE TABLE ZELTA.GRUPO_DOCUMENTO (\n"
     "  ID_GRUPO_DOCUMENTO NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60))"},
    {"ZELTA.GRUPO_DOCUMENTO_PASTA",
     "CREATE TABLE ZELTA.GRUPO_DOCUMENTO_PASTA (\n"
     "  ID_GRUPO_DOCUMENTO_PASTA NUMBER(10) PRIMARY KEY,\n"
     "  ID_GRUPO_DOCUMENTO NUMBER(10) NOT NULL,\n"
     "  DESCRICAO VARCHAR2(60))"},
    // A member by database user name, compared exactly.
    {"ZELTA.GRUPO_DOCUMENTO_USUARIO",
     "CREATE TABLE ZELTA.GRUPO_DOCUMENTO_USUARIO (\n"
     "  ID_GRUPO_DOCUMENTO NUMBER(10) NOT NULL,\n"
     "  USUARIO VARCHAR2(30) NOT NULL,\n"
     "  PRIMARY KEY (ID_GRUPO_DOCUMENTO, USUARIO))"},
    // TIPO "R": MODELO holds a report layout as text; otherwise an ODT or DOCX template
    // (or an older binary one, converted before it is filled).
    {"ZELTA.MODELO_DOCUMENTO",
     "CREATE TABLE ZELTA.MODELO_DOCUMENTO (\n"
     "  ID_MODELO_DOCUMENTO NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(100) NOT NULL,\n"
     "  TIPO VARCHAR2(1),\n"
     "  NOME_ARQUIVO VARCHAR2(100),\n"
     "  MODELO BLOB,\n"
     "  ID_GRUPO_DOCUMENTO_PASTA NUMBER(10))"},
    {"ZELTA.SQ_MODELO_DOCUMENTO", "CREATE SEQUENCE ZELTA.SQ_MODELO_DOCUMENTO"},
    // ID_QUERY_MASTER empty or 0: a master query. PESQUISA 1: a parameter's look-up.
    {"ZELTA.MODELO_DOCUMENTO_QUERY",
     "CREATE TABLE ZELTA.MODELO_DOCUMENTO_QUERY (\n"
     "  ID_MODELO_DOCUMENTO_QUERY NUMBER(10) PRIMARY KEY,\n"
     "  ID_MODELO_DOCUMENTO NUMBER(10) NOT NULL,\n"
     "  NOME VARCHAR2(30) NOT NULL,\n"
     "  COMANDO_SQL CLOB,\n"
     "  ID_QUERY_MASTER NUMBER(10),\n"
     "  PESQUISA NUMBER(1))"},
    {"ZELTA.SQ_MODELO_DOCUMENTO_QUERY", "CREATE SEQUENCE ZELTA.SQ_MODELO_DOCUMENTO_QUERY"},
    {"ZELTA.MODELO_DOCUMENTO_PARAMETRO",
     "CREATE TABLE ZELTA.MODELO_DOCUMENTO_PARAMETRO (\n"
     "  ID_MODELO_DOCUMENTO NUMBER(10) NOT NULL,\n"
     "  NOME VARCHAR2(30) NOT NULL,\n"
     "  LABEL VARCHAR2(60),\n"
     "  TIPO VARCHAR2(30),\n"
     "  VALOR_DEFAULT VARCHAR2(200),\n"
     "  TAMANHO NUMBER(5),\n"
     "  ORDEM NUMBER(5),\n"
     "  PESQUISA_DESCRICAO NUMBER(1),\n"
     "  PARAMETRO_INTERNO NUMBER(1),\n"
     "  ID_MODELO_DOCUMENTO_QUERY NUMBER(10),\n"
     "  PRIMARY KEY (ID_MODELO_DOCUMENTO, NOME))"},
    // The freight documents of a CT-e: the contract model of the company, the subcontracted
    // carrier of the CT-e and of its trip, and the declarations each paying entity requires.
    COLUNA("ZELTA_VEN.PARAMETROS", "ID_MODELO_DOCUMENTO_CONTRATO", "NUMBER(10)"),
    COLUNA("ZELTA_FIS.CTE", "SUBCONTRATADO_ID_ENTIDADE", "NUMBER(10)"),
    COLUNA("ZELTA_FIS.CTE_VIAGEM", "SUBCONTRATACAO", "NUMBER(1) DEFAULT 0"),
    {"ZELTA_VEN.DOCUMENTOS_TRANSPORTADORA",
     "CREATE TABLE ZELTA_VEN.DOCUMENTOS_TRANSPORTADORA (\n"
     "  ID_DOCUMENTOS_TRANSPORTADORA NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5) NOT NULL,\n"
     "  ID_ENTIDADE NUMBER(10) NOT NULL,\n"
     "  ID_MODELO_DOCUMENTO NUMBER(10) NOT NULL)"},
    // Layouts are found by their description: one row per description.
    {"ZELTA_FIS.UX_LAYOUT_NOTA_FISCAL_DESCRICAO",
     "CREATE UNIQUE INDEX ZELTA_FIS.UX_LAYOUT_NOTA_FISCAL_DESCRICAO"
     " ON ZELTA_FIS.LAYOUT_NOTA_FISCAL (DESCRICAO)"},
    // The VAT withholding receipts that invoice layouts may print, and their company settings.
    {"ZELTA_FIS.PARAMETRO_RETENCAO_IVA",
     "CREATE TABLE ZELTA_FIS.PARAMETRO_RETENCAO_IVA (\n"
     "  CODIGO_EMPRESA NUMBER(5) PRIMARY KEY,\n"
     "  ID_LAYOUT_COMPROVANTE_RETENCAO NUMBER(10),\n"
     "  RETENCAO_ALIQUOTA_5 NUMBER(5,2),\n"
     "  RETENCAO_ALIQUOTA_10 NUMBER(5,2))"},
    {"ZELTA_FIS.COMPROVANTE_RETENCAO_IVA",
     "CREATE TABLE ZELTA_FIS.COMPROVANTE_RETENCAO_IVA (\n"
     "  ID_RELACIONAMENTO_RETENCAO_IVA NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5) NOT NULL,\n"
     "  CODIGO_FORNECEDOR NUMBER(10),\n"
     "  CODIGO_INDICE NUMBER(10),\n"
     "  NUMERO_COMPROVANTE_RETENCAO VARCHAR2(20),\n"
     "  DATA_PAGAMENTO_FATURA DATE,\n"
     "  DATA_CRIACAO DATE,\n"
     "  VALOR_TRANSACAO NUMBER(15,2),\n"
     "  IVA_INCLUIDO NUMBER(15,2),\n"
     "  VALOR_TOTAL_TRANSACAO NUMBER(15,2),\n"
     "  VALOR_RETENCAO5 NUMBER(15,2),\n"
     "  VALOR_RETENCAO10 NUMBER(15,2),\n"
     "  VALOR_TOTAL_RETENCAO NUMBER(15,2),\n"
     "  NUMERO_TITULOS VARCHAR2(200))"},
    // The certificate and transit-permit print parameters of a company, the plant's data the
    // summary prints, the product's certificate name and edible flag, and the SIF number each
    // totals block prints (a setting per block).
    COLUNA("ZELTA_VEN.PARAMETROS", "SERIE_CERTIFICADO", "VARCHAR2(10)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "GRAUS_CERTIFICADO", "VARCHAR2(10)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "VIAS_CERTIFICADO", "NUMBER(3)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "INFORMAR_NUMERO_SIF", "NUMBER(1)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "IMPRIME_DADOS_CERTIFICADO", "NUMBER(1)"),
    COLUNA("ZELTA_FIS.EMPRESA", "ESTABELECIMENTO_ORIGEM", "VARCHAR2(100)"),
    COLUNA("ZELTA_VEN.PRODUTO", "DESCRICAO_CERTIFICADO", "VARCHAR2(120)"),
    COLUNA("ZELTA_VEN.PRODUTO", "COMESTIVEL", "NUMBER(1)"),
    COLUNA("ZELTA_VEN.PRODUTO", "ESPECIE_VOLUME", "VARCHAR2(30)"),
    {"ZELTA.SIF_BLOCO_CERTIFICADO",
     "CREATE TABLE ZELTA.SIF_BLOCO_CERTIFICADO (\n"
     "  BLOCO VARCHAR2(60) PRIMARY KEY,\n"
     "  SIF VARCHAR2(10))"},
};

}  // namespace

std::span<const SchemaObject> SchemaModeloDocumento() {
  return kObjects;
}

}  // namespace hostdb
