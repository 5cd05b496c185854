// What an order item's pricing reads: the price columns of a table's product row (agreement,
// maximum, own minimum, whether it may be sold, the commission it proposes and its quantity
// factor), the table types that let the clerk change the price, who may see and change the
// commission, the item's unit and billing total, and the units a material converts to.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_VEN.ITEM_PRECO", "PRECO_MINIMO", "NUMBER(15,4)"),
    COLUNA("ZELTA_VEN.ITEM_PRECO", "PRECO_ACORDO", "NUMBER(15,4)"),
    COLUNA("ZELTA_VEN.ITEM_PRECO", "PRECO_MAXIMO", "NUMBER(15,4)"),
    COLUNA("ZELTA_VEN.ITEM_PRECO", "VENDA_LIBERADA", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_VEN.ITEM_PRECO", "COMISSAO", "NUMBER(7,4)"),
    COLUNA("ZELTA_VEN.ITEM_PRECO", "FATOR_QUANTIDADE", "NUMBER(15,6) DEFAULT 1"),
    {"ZELTA_VEN.TIPO_TABELA",
     "CREATE TABLE ZELTA_VEN.TIPO_TABELA (\n"
     "  ID_TIPO_TABELA NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60),\n"
     "  PERMITIR_ALTERAR_PRECO NUMBER(1))"},
    COLUNA("ZELTA_VEN.TABELA_PRECO", "ID_TIPO_TABELA", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.PARAMETROS", "ALTERA_COMISSAO_ITEM_PEDIDO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.PARAMETROS", "UTILIZA_ESTOQUE_RESERVADO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA.CONFIG_ZELTA", "UTILIZA_COMISSAO_PEDIDO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_RH.FUNCIONARIO", "PERMITE_VISUALIZAR_COMISSAO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_RH.FUNCIONARIO", "MODO_ALTERACAO_COMISSAO", "NUMBER(1)"),
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "CODIGO_UNIDADE_MEDIDA", "VARCHAR2(3)"),
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "EXPEDIDO_ITEM", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "VALOR_TOTAL_FATURAMENTO", "NUMBER(17,6)"),
    {"ZELTA_MAT.UNIDADE_MEDIDA",
     "CREATE TABLE ZELTA_MAT.UNIDADE_MEDIDA (\n"
     "  CODIGO_UNIDADE_MEDIDA VARCHAR2(3) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60))"},
    {"ZELTA_MAT.CONVERSAO_UNIDADE",
     "CREATE TABLE ZELTA_MAT.CONVERSAO_UNIDADE (\n"
     "  ID_CONVERSAO_UNIDADE NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_MATERIAL NUMBER(10) NOT NULL,\n"
     "  CODIGO_UNIDADE_MEDIDA VARCHAR2(3) NOT NULL,\n"
     "  FATOR NUMBER(15,6))"},
};

}  // namespace

std::span<const SchemaObject> SchemaItemPreco() {
  return kObjects;
}

}  // namespace hostdb
