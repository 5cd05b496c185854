// Tables of the ZELTA_FIS schema: the companies, the tax situations, the
// accounting inconsistencies, the billing-day control, the freight modalities
// of the NF-e and the CT-e orders.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_FIS.EMPRESA",
     "CREATE TABLE ZELTA_FIS.EMPRESA (\n"
     "  CODIGO_EMPRESA NUMBER(5) PRIMARY KEY,\n"
     "  RAZAO_SOCIAL VARCHAR2(100) NOT NULL,\n"
     "  NOME_FANTASIA VARCHAR2(60),\n"
     "  CNPJ VARCHAR2(14),\n"
     "  INSCRICAO_ESTADUAL VARCHAR2(20),\n"
     "  ENDERECO VARCHAR2(100),\n"
     "  BAIRRO VARCHAR2(60),\n"
     "  CIDADE VARCHAR2(60),\n"
     "  UF VARCHAR2(2),\n"
     "  CEP VARCHAR2(8),\n"
     "  CODIGO_PAIS NUMBER(5),\n"
     "  RAMO_ATIVIDADE VARCHAR2(4),\n"
     "  SIF VARCHAR2(10),\n"
     "  LOGOTIPO BLOB)"},
    {"ZELTA_FIS.SITUACAO_TRIBUTARIA",
     "CREATE TABLE ZELTA_FIS.SITUACAO_TRIBUTARIA (\n"
     "  CODIGO_SITUACAO_TRIBUTARIA VARCHAR2(3) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(100),\n"
     "  DIFERIMENTO NUMBER(1))"},
    // Filled and emptied by PKG_INCONSISTENCIA_CONTABIL.
    {"ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO",
     "CREATE TABLE ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO (\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  DATA DATE,\n"
     "  CHAVE VARCHAR2(60),\n"
     "  ESPECIE VARCHAR2(10),\n"
     "  DOCUMENTO VARCHAR2(30),\n"
     "  DESCRICAO_ERRO VARCHAR2(4000))"},
    // What a failed accounting posting left for GRAVA_INCONSISTENCIA to record
    // (the server keeps it in the package; the stand-in keeps it here).
    {"ZELTA_FIS.INCONSISTENCIA_PENDENTE",
     "CREATE TABLE ZELTA_FIS.INCONSISTENCIA_PENDENTE (\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  DATA DATE,\n"
     "  CHAVE VARCHAR2(60),\n"
     "  ESPECIE VARCHAR2(10),\n"
     "  DOCUMENTO VARCHAR2(30),\n"
     "  DESCRICAO_ERRO VARCHAR2(4000))"},
    {"ZELTA_FIS.CLASSIFICACAO_FISCAL",
     "CREATE TABLE ZELTA_FIS.CLASSIFICACAO_FISCAL (\n"
     "  ID_CLASSIFICACAO_FISCAL NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_CLASSIFICACAO VARCHAR2(10),\n"
     "  CODIGO_NCM VARCHAR2(10))"},
    {"ZELTA_FIS.TRIBUTACAO_SAIDA",
     "CREATE TABLE ZELTA_FIS.TRIBUTACAO_SAIDA (\n"
     "  ID_TRIBUTACAO_SAIDA NUMBER(10) PRIMARY KEY,\n"
     "  SEQUENCIAL_NOTA_SAIDA NUMBER(10) NOT NULL,\n"
     "  CODIGO_TIPO_IMPOSTO NUMBER(2),\n"
     "  CODIGO_TIPO_TRIBUTACAO NUMBER(2),\n"
     "  CODIGO_NATUREZA_OPERACAO NUMBER(6,1),\n"
     "  BASE_CALCULO NUMBER(15,2),\n"
     "  ALIQUOTA NUMBER(5,2),\n"
     "  IMPOSTO_DEBITADO NUMBER(15,2),\n"
     "  OBSERVACOES VARCHAR2(400))"},
    {"ZELTA_FIS.SQ_TRIBUTACAO_SAIDA", "CREATE SEQUENCE ZELTA_FIS.SQ_TRIBUTACAO_SAIDA"},
    // The billing day of a company: opened and closed by PKG_NOTA_SAIDA.
    {"ZELTA_FIS.CONTROLE_DATA_FATURAMENTO",
     "CREATE TABLE ZELTA_FIS.CONTROLE_DATA_FATURAMENTO (\n"
     "  ID_CONTROLE_DATA_FATURAMENTO NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5) NOT NULL,\n"
     "  DATA_FATURAMENTO DATE NOT NULL,\n"
     "  USUARIO_ABERTURA VARCHAR2(30),\n"
     "  DATA_ABERTURA DATE,\n"
     "  USUARIO_FECHAMENTO VARCHAR2(30),\n"
     "  DATA_FECHAMENTO DATE,\n"
     "  SITUACAO VARCHAR2(1))"},
    {"ZELTA_FIS.SQ_CONTROLE_DATA_FATURAMENTO",
     "CREATE SEQUENCE ZELTA_FIS.SQ_CONTROLE_DATA_FATURAMENTO"},
    // Orders of freight documents a carrier issues against a balance.
    {"ZELTA_FIS.CTE_PEDIDO",
     "CREATE TABLE ZELTA_FIS.CTE_PEDIDO (\n"
     "  ID_CTE_PEDIDO NUMBER(10) PRIMARY KEY,\n"
     "  ID_ENTIDADE_EMITENTE NUMBER(10),\n"
     "  SITUACAO VARCHAR2(1),\n"
     "  SALDO NUMBER(15,2))"},
    // The freight modalities of the NF-e (0 by the issuer, 1 by the recipient ... 9 none).
    {"ZELTA_FIS.MODALIDADE_FRETE_NFE",
     "CREATE TABLE ZELTA_FIS.MODALIDADE_FRETE_NFE (\n"
     "  CODIGO_MODALIDADE_FRETE NUMBER(1) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(200) NOT NULL)"},
    // Receivable titles of a CT-e.
    {"ZELTA_FIS.CTE_TITULO_RECEBER",
     "CREATE TABLE ZELTA_FIS.CTE_TITULO_RECEBER (\n"
     "  ID_CTE_TITULO_RECEBER NUMBER(10) PRIMARY KEY,\n"
     "  ID_CTE NUMBER(10) NOT NULL,\n"
     "  SEQUENCIAL_TITULO_RECEBER NUMBER(10) NOT NULL)"},
    // The documents the tax authority lists as addressed to a company (filled outside the
    // modules); IMPORTADA 1 once one became an inbound note.
    {"ZELTA_FIS.MDE_CONSULTARETORNO",
     "CREATE TABLE ZELTA_FIS.MDE_CONSULTARETORNO (\n"
     "  ID_MDECONSULTARETORNO NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  CHAVE VARCHAR2(44),\n"
     "  ESPECIE VARCHAR2(5),\n"
     "  SITUACAO_NFE VARCHAR2(30),\n"
     "  IMPORTADA NUMBER(1) DEFAULT 0,\n"
     "  NOTA_ENTRADA NUMBER(10))"},
    // The MDF-e of a load, generated with its billing when the company's own carrier asks.
    {"ZELTA_FIS.MDFE",
     "CREATE TABLE ZELTA_FIS.MDFE (\n"
     "  ID_MDFE NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  SEQUENCIAL_ROMANEIO NUMBER(10),\n"
     "  SITUACAO VARCHAR2(1),\n"
     "  MODELO_CODIGO_DOCUMENTO VARCHAR2(2),\n"
     "  DATA_EMISSAO DATE,\n"
     "  ARQUIVO_TX2 CLOB)"},
    {"ZELTA_FIS.SQ_MDFE", "CREATE SEQUENCE ZELTA_FIS.SQ_MDFE"},
    // EFD item types of materials (a reclassification the integration hub hears of).
    {"ZELTA_FIS.TIPO_ITEM_EFD",
     "CREATE TABLE ZELTA_FIS.TIPO_ITEM_EFD (\n"
     "  ID_TIPO_ITEM_EFD NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO VARCHAR2(2),\n"
     "  DESCRICAO VARCHAR2(60))"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_FIS() {
  return kObjects;
}

}  // namespace hostdb
