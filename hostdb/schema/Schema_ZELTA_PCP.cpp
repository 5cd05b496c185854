// Tables of the ZELTA_PCP schema: production tables with their items and
// orders, entry batches, deboning weighings and slaughter transfer orders.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    // A production table; operation "C" marks a reclassification.
    {"ZELTA_PCP.TABELA_PCP",
     "CREATE TABLE ZELTA_PCP.TABELA_PCP (\n"
     "  ID_TABELA_PCP NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  DATA_CRIACAO DATE,\n"
     "  OPERACAO VARCHAR2(1))"},
    {"ZELTA_PCP.ORDEM_PRODUCAO",
     "CREATE TABLE ZELTA_PCP.ORDEM_PRODUCAO (\n"
     "  ID_ORDEM_PRODUCAO NUMBER(10) PRIMARY KEY,\n"
     "  ID_TABELA_PCP NUMBER(10) NOT NULL,\n"
     "  SEQUENCIAL_PRODUTO NUMBER(10) NOT NULL)"},
    {"ZELTA_PCP.ITEM_TABELA_PCP",
     "CREATE TABLE ZELTA_PCP.ITEM_TABELA_PCP (\n"
     "  ID_ITEM_TABELA_PCP NUMBER(10) PRIMARY KEY,\n"
     "  ID_TABELA_PCP NUMBER(10) NOT NULL,\n"
     "  ID_ORDEM_PRODUCAO NUMBER(10),\n"
     "  SEQUENCIAL_PRODUTO NUMBER(10) NOT NULL,\n"
     "  CODIGO_SIF VARCHAR2(10))"},
    {"ZELTA_PCP.LOTE_ENTRADA",
     "CREATE TABLE ZELTA_PCP.LOTE_ENTRADA (\n"
     "  ID_LOTE NUMBER(10) PRIMARY KEY,\n"
     "  ID_ITEM_TABELA_PCP NUMBER(10),\n"
     "  PESO NUMBER(15,3),\n"
     "  TARA_TOTAL NUMBER(15,3),\n"
     "  CODIGO_ALMOXARIFADO NUMBER(5),\n"
     "  ID_PALLET_EXPEDICAO NUMBER(10))"},
    // What the deboning of an order weighed, product by product.
    {"ZELTA_PCP.PESAGEM_DESOSSA",
     "CREATE TABLE ZELTA_PCP.PESAGEM_DESOSSA (\n"
     "  ID_PESAGEM_DESOSSA NUMBER(10) PRIMARY KEY,\n"
     "  ID_ORDEM_PRODUCAO NUMBER(10) NOT NULL,\n"
     "  SEQUENCIAL_PRODUTO NUMBER(10) NOT NULL,\n"
     "  PESO NUMBER(15,3),\n"
     "  ID_MOVIMENTO_ESTOQUE NUMBER(10))"},
    // Slaughter transfer orders; one that names a load has closed it by itself.
    {"ZELTA_PCP.ORDEM_TRANSFERENCIA",
     "CREATE TABLE ZELTA_PCP.ORDEM_TRANSFERENCIA (\n"
     "  ID_ORDEM_TRANSFERENCIA NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  TRANSF_ROMANEIO NUMBER(10))"},
    // The SIGSIF slaughter tallies: one per slaughter day, with the lots it counted.
    {"ZELTA_PCP.SIGSIF_APURACAO_ABATE",
     "CREATE TABLE ZELTA_PCP.SIGSIF_APURACAO_ABATE (\n"
     "  ID_SIGSIF_APURACAO_ABATE NUMBER(10) PRIMARY KEY,\n"
     "  DATA_ABATE DATE,\n"
     "  FECHAMENTO_DATA DATE,\n"
     "  SITUACAO VARCHAR2(1))"},
    {"ZELTA_PCP.SIGSIF_APURACAO_ABATE_LOTE",
     "CREATE TABLE ZELTA_PCP.SIGSIF_APURACAO_ABATE_LOTE (\n"
     "  ID_SIGSIF_APURACAO_ABATE_LOTE NUMBER(10) PRIMARY KEY,\n"
     "  ID_SIGSIF_APURACAO_ABATE NUMBER(10) NOT NULL,\n"
     "  ID_LOTE_ABATE NUMBER(10) NOT NULL)"},
    // Production and validity dates of a batch and its quantity of packages.
    {"ZELTA_PCP.LOTE_ENTRADA.DATA_PRODUCAO",
     "ALTER TABLE ZELTA_PCP.LOTE_ENTRADA ADD DATA_PRODUCAO DATE"},
    {"ZELTA_PCP.LOTE_ENTRADA.DATA_VALIDADE",
     "ALTER TABLE ZELTA_PCP.LOTE_ENTRADA ADD DATA_VALIDADE DATE"},
    {"ZELTA_PCP.LOTE_ENTRADA.QUANTIDADE",
     "ALTER TABLE ZELTA_PCP.LOTE_ENTRADA ADD QUANTIDADE NUMBER(15,3)"},
    // The box a batch is, and the slaughter date and SIF of its raw material.
    {"ZELTA_PCP.LOTE_ENTRADA.NUMERO_CAIXA",
     "ALTER TABLE ZELTA_PCP.LOTE_ENTRADA ADD NUMERO_CAIXA VARCHAR2(30)"},
    {"ZELTA_PCP.LOTE_ENTRADA.DATA_ABATE",
     "ALTER TABLE ZELTA_PCP.LOTE_ENTRADA ADD DATA_ABATE DATE"},
    {"ZELTA_PCP.LOTE_ENTRADA.CODIGO_SIF",
     "ALTER TABLE ZELTA_PCP.LOTE_ENTRADA ADD CODIGO_SIF VARCHAR2(10)"},
    // Deboning tables and the quarters deboned in them: the slaughter record and side of each
    // quarter, or the earlier deboning table its raw material came from.
    {"ZELTA_PCP.PESAGEM_DESOSSA.DATA",
     "ALTER TABLE ZELTA_PCP.PESAGEM_DESOSSA ADD DATA DATE"},
    {"ZELTA_PCP.FAMILIA",
     "CREATE TABLE ZELTA_PCP.FAMILIA (\n"
     "  ID_FAMILIA NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60))"},
    {"ZELTA_PCP.QUARTO",
     "CREATE TABLE ZELTA_PCP.QUARTO (\n"
     "  ID_QUARTO NUMBER(10) PRIMARY KEY,\n"
     "  ID_TABELA_PCP NUMBER(10) NOT NULL,\n"
     "  ID_FAMILIA NUMBER(10),\n"
     "  ID_REGISTRO_ABATE NUMBER(10),\n"
     "  BANDA NUMBER(1),\n"
     "  ID_PESAGEM_DESOSSA NUMBER(10),\n"
     "  ID_TABELA_PCP_ORIGEM NUMBER(10))"},
    // Where a plant that only debones finds the slaughter behind a box: the production order
    // of its deboning, or the reception item the raw material came in.
    {"ZELTA_PCP.ORDEM_PRODUCAO.DATA_ABATE",
     "ALTER TABLE ZELTA_PCP.ORDEM_PRODUCAO ADD DATA_ABATE DATE"},
    {"ZELTA_PCP.ORDEM_PRODUCAO.CODIGO_SIF",
     "ALTER TABLE ZELTA_PCP.ORDEM_PRODUCAO ADD CODIGO_SIF VARCHAR2(10)"},
    {"ZELTA_PCP.ITEM_RECEPCAO",
     "CREATE TABLE ZELTA_PCP.ITEM_RECEPCAO (\n"
     "  ID_ITEM_RECEPCAO NUMBER(10) PRIMARY KEY,\n"
     "  DATA_ABATE DATE,\n"
     "  CODIGO_SIF VARCHAR2(10))"},
    {"ZELTA_PCP.LOTE_ENTRADA.ID_ITEM_RECEPCAO",
     "ALTER TABLE ZELTA_PCP.LOTE_ENTRADA ADD ID_ITEM_RECEPCAO NUMBER(10)"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_PCP() {
  return kObjects;
}

}  // namespace hostdb
