// What the order item window reads beyond the order and item rows: the product lines released
// to each agent with their discount, a material's blocking history, the units, the default
// warehouse of a company, a product's default unit type and shipping form, and the clerk's
// rights over criteria and the sales-order check.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // TIPO "B" blocks the material from its DATA on; a later event of another type frees it.
    {"ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL",
     "CREATE TABLE ZELTA_MAT.HISTORICO_BLOQUEIO_MATERIAL (\n"
     "  ID_HISTORICO_BLOQUEIO_MATERIAL NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_MATERIAL NUMBER(10) NOT NULL,\n"
     "  DATA DATE NOT NULL,\n"
     "  TIPO VARCHAR2(1) NOT NULL,\n"
     "  USUARIO VARCHAR2(30),\n"
     "  MOTIVO VARCHAR2(200))"},
    COLUNA("ZELTA.CONFIG_ZELTA", "MULTI_TABELA_APP_PEDIDO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_VEN.PARAMETROS", "ALMOXARIFADO_PADRAO", "NUMBER(5)"),
    COLUNA("ZELTA_MAT.V_ALMOXARIFADO", "CODIGO_EMPRESA", "NUMBER(5)"),
    // "U" units or "P" kilos; "L" reader or "B" manual.
    COLUNA("ZELTA_VEN.PRODUTO", "TIPO_UNIDADE_EXPEDICAO", "VARCHAR2(1)"),
    COLUNA("ZELTA_VEN.PRODUTO", "FORMA_EXPEDICAO_PADRAO", "VARCHAR2(1)"),
    COLUNA("ZELTA_RH.FUNCIONARIO", "PERMITE_DESATIVAR_VALIDACAO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_RH.FUNCIONARIO", "VISUALIZA_CRITERIO_EXPEDICAO", "NUMBER(1) DEFAULT 0"),
    // A re-billed item whose quantity may no longer change.
    COLUNA("ZELTA_VEN.ITEM_PEDIDO", "TRAVA_QTDE_ITEM_REFATURADO", "NUMBER(1) DEFAULT 0"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaItemJanela() {
  return kObjects;
}

}  // namespace hostdb
