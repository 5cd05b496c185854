// What the order window's header reads beyond the save rules: the commercial sections and the
// table each gives its client, the ports, what a representative and a client allow of the
// discounts, the SUFRAMA rates, the client's freight modality, the discount agreements, the
// category's stock and numbering flags, the return notes and the re-delivery reports.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_VEN.PORTO", "UF", "VARCHAR2(2)"),
    // The client's own freight modality and whether its freight is charged on the sale.
    COLUNA("ZELTA_FIN.CLIENTE", "CODIGO_MODALIDADE_FRETE", "NUMBER(1)"),
    COLUNA("ZELTA_FIN.CLIENTE", "COBRAR_FRETE_VENDA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.TABELA_PRECO", "VARIACAO_UNIDADE_VENDIDA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.TABELA_PRECO", "TIPO_QTDE_NEGOCIADA", "VARCHAR2(1)"),
    COLUNA("ZELTA_VEN.ITEM_GRUPO_ICMS", "DESCONTO_SUFRAMA", "NUMBER(7,4)"),
    COLUNA("ZELTA_VEN.CATEGORIA_PEDIDO", "INFORMAR_QTDE_AUX_MOV_ESTOQUE", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.CATEGORIA_PEDIDO", "UTILIZA_COTA_ESTOQUE", "NUMBER(1) DEFAULT 0"),
    // Discount agreements: what each imposes and how far a typed discount may go.
    COLUNA("ZELTA_VEN.CONDICAO_DESCONTO", "DESCONTO_PROMOCIONAL", "NUMBER(7,4)"),
    COLUNA("ZELTA_VEN.CONDICAO_DESCONTO", "DESCONTO_PROMOCIONAL_ATE", "NUMBER(7,4)"),
    COLUNA("ZELTA_VEN.CONDICAO_DESCONTO", "DESCONTO_ESPECIAL", "NUMBER(7,4)"),
    COLUNA("ZELTA_VEN.CONDICAO_DESCONTO", "DESCONTO_ESPECIAL_ATE", "NUMBER(7,4)"),
    COLUNA("ZELTA_VEN.CONDICAO_DESCONTO", "DESCONTO_FINANCEIRO_ATE", "NUMBER(7,4)"),
    // Inbound categories whose notes bring goods back under a returns report.
    COLUNA("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "SOLICITAR_BOLETIM_OCORRENCIA",
           "NUMBER(1) DEFAULT 0"),
    // A returns report's reason, observation and author.
    COLUNA("ZELTA_VEN.BOLETIM_OCORRENCIA_DEV", "CODIGO_MOTIVO_DEVOLUCAO_VENDA", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.BOLETIM_OCORRENCIA_DEV", "OBSERVACAO", "VARCHAR2(400)"),
    COLUNA("ZELTA_VEN.BOLETIM_OCORRENCIA_DEV", "USUARIO", "VARCHAR2(30)"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaPedidoCabecalhoComercial() {
  return kObjects;
}

}  // namespace hostdb
