// What an inbound note charges to equipment: the item's distribution lines with their asset,
// fuel and service orders, the assets as fleet equipment or industrial objects, the open
// service orders of both, the purchase requests that name an industrial order, the trip
// expenses booked on a line, and the history entries a note keeps for its equipment.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // The item's distribution line: commitment, asset, fuel and the service orders it serves.
    COLUNA("ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA", "CODIGO_EMPENHO", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA", "ID_BEM", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA", "QUANTIDADE_COMBUSTIVEL", "NUMBER(15,3)"),
    COLUNA("ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA", "KM_ATUAL", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA", "NUM_OS_MANUTENCAO_INDUSTRIAL", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA", "NUM_OS_FROTAS", "NUMBER(10)"),
    // The asset: its code, description, company, and the day it was written off.
    COLUNA("ZELTA_FIS.BEM", "CODIGO_BEM", "NUMBER(10)"),
    COLUNA("ZELTA_FIS.BEM", "DESCRICAO", "VARCHAR2(100)"),
    COLUNA("ZELTA_FIS.BEM", "CODIGO_EMPRESA", "NUMBER(5)"),
    COLUNA("ZELTA_FIS.BEM", "DATA_BAIXA", "DATE"),
    {"ZELTA_FIS.IX_BEM_CODIGO", "CREATE INDEX ZELTA_FIS.IX_BEM_CODIGO ON ZELTA_FIS.BEM (CODIGO_BEM)"},
    // A vehicle is an asset; an industrial object always is.
    COLUNA("ZELTA_FRO.EQUIPAMENTO", "ID_BEM", "NUMBER(10)"),
    {"ZELTA_MAN.OBJETO_INDUSTRIA",
     "CREATE TABLE ZELTA_MAN.OBJETO_INDUSTRIA (\n"
     "  ID_OBJETO_INDUSTRIA NUMBER(10) PRIMARY KEY,\n"
     "  ID_BEM NUMBER(10) NOT NULL,\n"
     "  DESCRICAO VARCHAR2(100))"},
    // Service orders: open while they have no closing date.
    {"ZELTA_MAN.ORDEM_SERVICO",
     "CREATE TABLE ZELTA_MAN.ORDEM_SERVICO (\n"
     "  SEQUENCIAL_ORDEM_SERVICO NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(255),\n"
     "  DATA_ABERTURA DATE,\n"
     "  DATA_FECHAMENTO DATE)"},
    {"ZELTA_FRO.ORDEM_SERVICO",
     "CREATE TABLE ZELTA_FRO.ORDEM_SERVICO (\n"
     "  NUMERO_ORDEM_SERVICO NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EQUIPAMENTO NUMBER(10) NOT NULL,\n"
     "  DATA_ABERTURA DATE,\n"
     "  DATA_FECHAMENTO DATE)"},
    // The purchase request behind an order item (TIPO 2: direct application), with the purchase
    // order and the industrial order it serves.
    {"ZELTA_MAT.SOLICITACAO_COMPRA",
     "CREATE TABLE ZELTA_MAT.SOLICITACAO_COMPRA (\n"
     "  ID_SOLICITACAO_COMPRA NUMBER(10) PRIMARY KEY,\n"
     "  ID_ITEM_COMPRA NUMBER(10),\n"
     "  TIPO NUMBER(2),\n"
     "  CODIGO_ALMOXARIFADO NUMBER(5),\n"
     "  CODIGO_MATERIAL NUMBER(10),\n"
     "  NUMERO_PROCESSO NUMBER(10),\n"
     "  ANO_PROCESSO NUMBER(4),\n"
     "  SEQUENCIAL_ORDEM_COMPRA NUMBER(10),\n"
     "  SEQUENCIAL_ORDEM_SERVICO NUMBER(10))"},
    // "M" industrial maintenance, "F" fleet: the order a direct-application line must name.
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "TIPO_OS_APLICACAO_DIRETA", "VARCHAR2(1)"),
    // The commitments a material group's direct application may take.
    COLUNA("ZELTA_MAT.GRUPO", "CODIGO_EMPENHO", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.GRUPO", "PERMITE_TODAS_CONTAS_CONSUMO", "NUMBER(1) DEFAULT 0"),
    {"ZELTA_MAT.GRUPO_OBJETO_EMPENHO",
     "CREATE TABLE ZELTA_MAT.GRUPO_OBJETO_EMPENHO (\n"
     "  CODIGO_FAMILIA NUMBER(5) NOT NULL,\n"
     "  CODIGO_GRUPO NUMBER(5) NOT NULL,\n"
     "  CODIGO_EMPENHO NUMBER(10) NOT NULL,\n"
     "  PRIMARY KEY (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPENHO))"},
    // A trip expense, charged on an item's distribution line while it is linked to one.
    {"ZELTA_FIS.CTE_VIAGEM_DESPESA",
     "CREATE TABLE ZELTA_FIS.CTE_VIAGEM_DESPESA (\n"
     "  ID_CTE_VIAGEM_DESPESA NUMBER(10) PRIMARY KEY,\n"
     "  ID_OBJETO_CUSTO_ITEM_ENTRADA NUMBER(10),\n"
     "  DESCRICAO VARCHAR2(100),\n"
     "  VALOR NUMBER(15,2))"},
    {"ZELTA_FIS.IX_CTE_VIAGEM_DESPESA_LINHA",
     "CREATE INDEX ZELTA_FIS.IX_CTE_VIAGEM_DESPESA_LINHA"
     " ON ZELTA_FIS.CTE_VIAGEM_DESPESA (ID_OBJETO_CUSTO_ITEM_ENTRADA)"},
    // The note's history entries of its equipment.
    {"ZELTA_MAT.HISTORICO_NOTA_EQUIPAMENTO",
     "CREATE TABLE ZELTA_MAT.HISTORICO_NOTA_EQUIPAMENTO (\n"
     "  ID_HISTORICO_NOTA_EQUIPAMENTO NUMBER(10) PRIMARY KEY,\n"
     "  ID_BEM NUMBER(10) NOT NULL,\n"
     "  SEQUENCIAL_NOTA_ENTRADA NUMBER(10) NOT NULL,\n"
     "  OBSERVACOES VARCHAR2(512))"},
    {"ZELTA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO",
     "CREATE SEQUENCE ZELTA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO"},
    {"ZELTA_MAT.IX_HISTORICO_NOTA_EQUIPAMENTO",
     "CREATE INDEX ZELTA_MAT.IX_HISTORICO_NOTA_EQUIPAMENTO"
     " ON ZELTA_MAT.HISTORICO_NOTA_EQUIPAMENTO (SEQUENCIAL_NOTA_ENTRADA)"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaHistoricoBem() {
  return kObjects;
}

}  // namespace hostdb
