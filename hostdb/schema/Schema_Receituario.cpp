// What the agronomic prescriptions of the billed invoices read and write: agronomists and their
// responsibility records (ART), cultures, pests, application forms, area units, the
// prescriptions per product and culture, the prescriptions emitted for invoice items, the rural
// properties an invoice may name, the culture of an order item and a product's conversion
// method. Kept apart so that the prescriptions' objects merge on their own.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_AGR.AGRONOMO",
     "CREATE TABLE ZELTA_AGR.AGRONOMO (\n"
     "  ID_AGRONOMO NUMBER(10) PRIMARY KEY,\n"
     "  NOME VARCHAR2(100) NOT NULL,\n"
     "  ENDERECO VARCHAR2(100),\n"
     "  BAIRRO VARCHAR2(60),\n"
     "  CIDADE VARCHAR2(60),\n"
     "  UF VARCHAR2(2),\n"
     "  CPF VARCHAR2(14),\n"
     "  CREA VARCHAR2(20),\n"
     "  VISTO VARCHAR2(20))"},
    // ENCERRADO = 1: the record is closed and takes no new prescriptions.
    {"ZELTA_AGR.AGRONOMO_ART",
     "CREATE TABLE ZELTA_AGR.AGRONOMO_ART (\n"
     "  ID_AGRONOMO_ART NUMBER(10) PRIMARY KEY,\n"
     "  ID_AGRONOMO NUMBER(10) NOT NULL,\n"
     "  NUMERO NUMBER(12) NOT NULL,\n"
     "  ENCERRADO NUMBER(1) DEFAULT 0)"},
    {"ZELTA_AGR.CULTURA",
     "CREATE TABLE ZELTA_AGR.CULTURA (\n"
     "  ID_CULTURA NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60) NOT NULL)"},
    {"ZELTA_AGR.PRAGA",
     "CREATE TABLE ZELTA_AGR.PRAGA (\n"
     "  ID_PRAGA NUMBER(10) PRIMARY KEY,\n"
     "  NOME_VULGAR VARCHAR2(100) NOT NULL,\n"
     "  NOME_CIENTIFICO VARCHAR2(100))"},
    {"ZELTA_AGR.FORMA_APLICACAO",
     "CREATE TABLE ZELTA_AGR.FORMA_APLICACAO (\n"
     "  ID_FORMA_APLICACAO NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60) NOT NULL)"},
    {"ZELTA_AGR.UNIDADE_AREA",
     "CREATE TABLE ZELTA_AGR.UNIDADE_AREA (\n"
     "  UNIDADE_MEDIDA_AREA VARCHAR2(6) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(30) NOT NULL)"},
    // One prescription of a product (of box quantity 1) for a culture and a pest; DOSE is the
    // product's quantity (in UNIDADE_DOSE) per area unit.
    {"ZELTA_AGR.RECEITUARIO",
     "CREATE TABLE ZELTA_AGR.RECEITUARIO (\n"
     "  ID_RECEITUARIO NUMBER(10) PRIMARY KEY,\n"
     "  SEQUENCIAL_PRODUTO NUMBER(10) NOT NULL,\n"
     "  ID_CULTURA NUMBER(10) NOT NULL,\n"
     "  ID_PRAGA NUMBER(10) NOT NULL,\n"
     "  ID_FORMA_APLICACAO NUMBER(10),\n"
     "  DOSE NUMBER(15,6) NOT NULL,\n"
     "  UNIDADE_DOSE VARCHAR2(6),\n"
     "  UNIDADE_MEDIDA_AREA VARCHAR2(6),\n"
     "  NUMERO_APLICACAO VARCHAR2(3),\n"
     "  FORMULACAO VARCHAR2(60),\n"
     "  CONCENTRACAO VARCHAR2(60),\n"
     "  EPOCA_APLICACAO VARCHAR2(100),\n"
     "  INTERVALO_SEGURANCA VARCHAR2(60),\n"
     "  MANEJO VARCHAR2(4000),\n"
     "  RECOMENDACAO VARCHAR2(4000))"},
    // A prescription emitted for an invoice item under an agronomist's record.
    {"ZELTA_AGR.EMISSAO_RECEITUARIO",
     "CREATE TABLE ZELTA_AGR.EMISSAO_RECEITUARIO (\n"
     "  ID_EMISSAO_RECEITUARIO NUMBER(10) PRIMARY KEY,\n"
     "  NUMERO_RECEITA NUMBER(10) NOT NULL,\n"
     "  ID_RECEITUARIO NUMBER(10) NOT NULL,\n"
     "  ID_AGRONOMO_ART NUMBER(10) NOT NULL,\n"
     "  ID_ITEM_SAIDA_PRODUTO NUMBER(10) NOT NULL,\n"
     "  DATA_EMISSAO DATE)"},
    {"ZELTA_AGR.SQ_EMISSAO_RECEITUARIO", "CREATE SEQUENCE ZELTA_AGR.SQ_EMISSAO_RECEITUARIO"},
    {"ZELTA_AGR.IX_EMISSAO_RECEITUARIO_ITEM",
     "CREATE INDEX ZELTA_AGR.IX_EMISSAO_RECEITUARIO_ITEM ON ZELTA_AGR.EMISSAO_RECEITUARIO"
     " (ID_ITEM_SAIDA_PRODUTO)"},
    {"ZELTA_AGR.PROPRIEDADE_RURAL",
     "CREATE TABLE ZELTA_AGR.PROPRIEDADE_RURAL (\n"
     "  ID_PROPRIEDADE_RURAL NUMBER(10) PRIMARY KEY,\n"
     "  NOME VARCHAR2(100) NOT NULL,\n"
     "  ENDERECO VARCHAR2(100),\n"
     "  CIDADE VARCHAR2(60),\n"
     "  UF VARCHAR2(2),\n"
     "  CEP VARCHAR2(8),\n"
     "  INSCRICAO_ESTADUAL VARCHAR2(20),\n"
     "  COMPLEMENTO VARCHAR2(200))"},
    {"ZELTA_VEN.ITEM_PEDIDO.ID_CULTURA",
     "ALTER TABLE ZELTA_VEN.ITEM_PEDIDO ADD ID_CULTURA NUMBER(10)"},
    // 'E': a box holds QUANTIDADE_CAIXA units (quantities divide); otherwise they multiply.
    {"ZELTA_VEN.PRODUTO.METODO_CONVERSAO",
     "ALTER TABLE ZELTA_VEN.PRODUTO ADD METODO_CONVERSAO VARCHAR2(1)"},
    {"ZELTA_AGR.PROPRIEDADE_RURAL.FONE",
     "ALTER TABLE ZELTA_AGR.PROPRIEDADE_RURAL ADD FONE VARCHAR2(20)"},
};

}  // namespace

std::span<const SchemaObject> SchemaReceituario() {
  return kObjects;
}

}  // namespace hostdb
