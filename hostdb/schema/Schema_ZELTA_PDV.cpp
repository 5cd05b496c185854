// Tables of the ZELTA_PDV schema: the point of sale's fiscal coupons, the dates from which
// fiscal technical notes are in force, and what the e-document operations of a coupon read.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_PDV.CUPOM",
     "CREATE TABLE ZELTA_PDV.CUPOM (\n"
     "  ID_CUPOM NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  NUMERO_CUPOM NUMBER(10),\n"
     "  SITUACAO VARCHAR2(1),\n"
     "  CHAVE_ACESSO VARCHAR2(44))"},
    // A null company or model is a date for every company or model.
    {"ZELTA_PDV.NOTA_TECNICA_VIGENCIA",
     "CREATE TABLE ZELTA_PDV.NOTA_TECNICA_VIGENCIA (\n"
     "  CODIGO VARCHAR2(20) NOT NULL,\n"
     "  VERSAO NUMBER(5,2) NOT NULL,\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  MODELO_DOCUMENTO VARCHAR2(2),\n"
     "  AMBIENTE VARCHAR2(1) NOT NULL,\n"
     "  DATA_VIGENCIA DATE NOT NULL)"},
    // The sale's whole operation tape and the last single line sent.
    {"ZELTA_PDV.CUPOM.LOG_OPERACAO_VENDA",
     "ALTER TABLE ZELTA_PDV.CUPOM ADD LOG_OPERACAO_VENDA CLOB"},
    {"ZELTA_PDV.CUPOM.LOG_OPERACAO_ENVIO",
     "ALTER TABLE ZELTA_PDV.CUPOM ADD LOG_OPERACAO_ENVIO VARCHAR2(4000)"},
    // The point of sale's company, its e-document server parameters, its terminals and its
    // sales parameters.
    {"ZELTA_PDV.EMPRESA",
     "CREATE TABLE ZELTA_PDV.EMPRESA (\n"
     "  CODIGO_EMPRESA NUMBER(5) PRIMARY KEY,\n"
     "  RAZAO_SOCIAL VARCHAR2(100),\n"
     "  CGC VARCHAR2(20))"},
    {"ZELTA_PDV.PARAMETROS",
     "CREATE TABLE ZELTA_PDV.PARAMETROS (\n"
     "  CODIGO_EMPRESA NUMBER(5) PRIMARY KEY,\n"
     "  EDOC_USUARIO VARCHAR2(60),\n"
     "  EDOC_HOST VARCHAR2(100),\n"
     "  EDOC_PORTA VARCHAR2(10),\n"
     "  EDOC_GRUPO VARCHAR2(60),\n"
     "  EDOC_SENHA VARCHAR2(200),\n"
     "  EDOC_SERIE_SCAN VARCHAR2(10),\n"
     "  EDOC_MOTIVOS_CONTINGENCIA VARCHAR2(2000),\n"
     "  EDOC_DELIMITADOR VARCHAR2(10),\n"
     "  VERSAO_XML_NFCE VARCHAR2(10),\n"
     "  VERSAO_XML VARCHAR2(10),\n"
     "  IMPRESSORAS_EDOC VARCHAR2(2000))"},
    {"ZELTA_PDV.PDV",
     "CREATE TABLE ZELTA_PDV.PDV (\n"
     "  SEQUENCIAL_PDV NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5) NOT NULL,\n"
     "  NFCE_IMPRESSORA VARCHAR2(200),\n"
     "  FORMA_IMPRESSAO VARCHAR2(10),\n"
     "  SERIE_NOTA VARCHAR2(10),\n"
     "  CONTINGENCIA_FORMA VARCHAR2(20),\n"
     "  TIPO_EMISSAO_CONTINGENCIA NUMBER(2),\n"
     "  CONTINGENCIA_MOTIVO VARCHAR2(300))"},
    {"ZELTA_PDV.PARAMETROS_VENDA",
     "CREATE TABLE ZELTA_PDV.PARAMETROS_VENDA (\n"
     "  CODIGO_EMPRESA NUMBER(5) PRIMARY KEY,\n"
     "  SERIE VARCHAR2(10))"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_PDV() {
  return kObjects;
}

}  // namespace hostdb
