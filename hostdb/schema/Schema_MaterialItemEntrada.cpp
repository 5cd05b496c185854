// What an inbound item reads of its material and of an import: the material's block, direct
// application and IPI switch, the item's unit description and NCM, the fleet's fuel family, the
// remittance notes an item returns, and the import declaration's additions.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // 'D' unblocked, 'B' blocked.
    COLUNA("ZELTA_MAT.MATERIAL", "SITUACAO", "VARCHAR2(1) DEFAULT 'D'"),
    COLUNA("ZELTA_MAT.MATERIAL", "APLICACAO_DIRETA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.MATERIAL", "DESTACA_IPI_BASE_CALCULO_ICMS", "NUMBER(1) DEFAULT 0"),
    // 1: the material search lists the note's supplier's own codes.
    COLUNA("ZELTA.CONFIG_ZELTA", "UTILIZA_MATERIAL_FORNECEDOR", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "DESC_UNIDADE_ENTRADA", "VARCHAR2(60)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "CODIGO_NCM", "VARCHAR2(12)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "NCM", "VARCHAR2(10)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "NUMERO_ACDRAW", "VARCHAR2(20)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "IMPORT_VALOR_ADICIONAL_RENOV", "NUMBER(15,2)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA", "CODIGO_FORNECEDOR_EXPORTADOR", "NUMBER(10)"),
    // The cost discount a company takes off its purchases (none on a product whose PIS/COFINS
    // is collected by substitution).
    COLUNA("ZELTA_MAT.PARAMETRO_MATERIAIS", "DESCONTO_AUTOMATICO_CUSTO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_MAT.PARAMETRO_MATERIAIS", "PERCENTUAL_DESCONTO_CUSTO", "NUMBER(7,4)"),
    COLUNA("ZELTA_VEN.PRODUTO", "SUBSTITUICAO_PIS_COFINS", "NUMBER(1) DEFAULT 0"),
    // The group and family the company's fleet fills up with.
    {"ZELTA_FRO.PARAMETRO_EMPRESA",
     "CREATE TABLE ZELTA_FRO.PARAMETRO_EMPRESA (\n"
     "  CODIGO_EMPRESA NUMBER(5) PRIMARY KEY,\n"
     "  CODIGO_GRUPO_COMBUSTIVEL NUMBER(5),\n"
     "  CODIGO_FAMILIA_COMBUSTIVEL NUMBER(5))"},
    // 1: the order category's invoices send goods to be stored and come back.
    COLUNA("ZELTA_VEN.CATEGORIA_PEDIDO", "REMESSA_ARMAZENAGEM", "NUMBER(1) DEFAULT 0"),
    // An addition of the import declaration: its number, manufacturer (entity) and discount.
    COLUNA("ZELTA_MAT.ITEM_ENTRADA_ADICAO", "CODIGO_FABRICANTE", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.ITEM_ENTRADA_ADICAO", "DESCONTO", "NUMBER(15,2)"),
    {"ZELTA_MAT.SQ_ITEM_ENTRADA_ADICAO", "CREATE SEQUENCE ZELTA_MAT.SQ_ITEM_ENTRADA_ADICAO"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaMaterialItemEntrada() {
  return kObjects;
}

}  // namespace hostdb
