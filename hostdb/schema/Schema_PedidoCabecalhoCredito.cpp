// The order header's payment fields and credit panel: the company's default collection
// species, the minimum instalment a species may demand and the categories' defaults.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_VEN.PARAMETROS", "ID_ESPECIE_COBRANCA_PADRAO", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.ESPECIE_COBRANCA", "VALIDA_MINIMO_PARCELAS", "VARCHAR2(1)"),
    COLUNA("ZELTA_FIN.ESPECIE_COBRANCA", "VALOR_MINIMO_PARCELA", "NUMBER(15,2)"),
    // The category proposed first, the grantee's own default, and the categories that bill
    // missing goods against a returned invoice.
    // The condition proposed first among those of a client situation.
    COLUNA("ZELTA_FIN.CONDICAO_SITUACAO", "PRINCIPAL", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.CATEGORIA_PEDIDO", "FATURAMENTO_PRODUTO_FALTA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE", "PADRAO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.CATEGORIA_PEDIDO_CLIENTE", "PADRAO", "NUMBER(1) DEFAULT 0"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaPedidoCabecalhoCredito() {
  return kObjects;
}

}  // namespace hostdb
