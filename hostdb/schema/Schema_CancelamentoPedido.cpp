// What ends an order from the list: the cancellation reasons, the company an order was moved
// from and the situation it had there, the printed mark of the order report and the print
// model of a company's orders, and the day's sales availability by region and by sales team
// the stock balance shows.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // Reason 1 is the database's own, given to an order moved to another company.
    {"ZELTA_VEN.MOTIVO_CANCELAMENTO",
     "CREATE TABLE ZELTA_VEN.MOTIVO_CANCELAMENTO (\n"
     "  SEQUENCIAL_MOTIVO_CANCELAMENTO NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60) NOT NULL)"},
    COLUNA("ZELTA_VEN.PEDIDO", "SEQUENCIAL_MOTIVO_CANCELAMENTO", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.PEDIDO", "SITUACAO_MOVIDO", "VARCHAR2(1)"),
    COLUNA("ZELTA_VEN.PEDIDO", "IMPRESSO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.PARAMETROS", "MODELO_IMPRESSAO_PEDIDO", "VARCHAR2(1)"),
    // The decimals a product's quantities and prices are typed with.
    COLUNA("ZELTA_VEN.PRODUTO", "CASAS_DECIMAIS", "NUMBER(1) DEFAULT 2"),
    {"ZELTA_VEN.DISPONIBILIDADE_VENDA",
     "CREATE TABLE ZELTA_VEN.DISPONIBILIDADE_VENDA (\n"
     "  ID_DISPONIBILIDADE_VENDA NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5) NOT NULL,\n"
     "  DATA DATE NOT NULL)"},
    {"ZELTA_VEN.UX_DISPONIBILIDADE_VENDA_DIA",
     "CREATE UNIQUE INDEX ZELTA_VEN.UX_DISPONIBILIDADE_VENDA_DIA ON ZELTA_VEN.DISPONIBILIDADE_VENDA"
     " (CODIGO_EMPRESA, DATA)"},
    {"ZELTA_VEN.DISPONIBILIDADE_PRODUTO",
     "CREATE TABLE ZELTA_VEN.DISPONIBILIDADE_PRODUTO (\n"
     "  ID_DISPONIBILIDADE_PRODUTO NUMBER(10) PRIMARY KEY,\n"
     "  ID_DISPONIBILIDADE_VENDA NUMBER(10) NOT NULL,\n"
     "  SEQUENCIAL_PRODUTO NUMBER(10) NOT NULL)"},
    {"ZELTA_VEN.DISPONIBILIDADE_REGIAO",
     "CREATE TABLE ZELTA_VEN.DISPONIBILIDADE_REGIAO (\n"
     "  ID_DISPONIBILIDADE_PRODUTO NUMBER(10) NOT NULL,\n"
     "  SEQUENCIAL_REGIAO_VENDA NUMBER(10) NOT NULL,\n"
     "  QUANTIDADE_INICIAL NUMBER(15,3),\n"
     "  QUANTIDADE_REALOCADA NUMBER(15,3),\n"
     "  VENDIDO NUMBER(15,3),\n"
     "  PRIMARY KEY (ID_DISPONIBILIDADE_PRODUTO, SEQUENCIAL_REGIAO_VENDA))"},
    {"ZELTA_VEN.DISPONIBILIDADE_EQUIPE_VENDA",
     "CREATE TABLE ZELTA_VEN.DISPONIBILIDADE_EQUIPE_VENDA (\n"
     "  ID_DISPONIBILIDADE_PRODUTO NUMBER(10) NOT NULL,\n"
     "  ID_EQUIPE_VENDA NUMBER(10) NOT NULL,\n"
     "  QUANTIDADE_INICIAL NUMBER(15,3),\n"
     "  QUANTIDADE_REALOCADA NUMBER(15,3),\n"
     "  VENDIDO NUMBER(15,3),\n"
     "  PRIMARY KEY (ID_DISPONIBILIDADE_PRODUTO, ID_EQUIPE_VENDA))"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaCancelamentoPedido() {
  return kObjects;
}

}  // namespace hostdb
