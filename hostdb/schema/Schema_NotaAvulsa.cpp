// Objects of the standalone-invoice printouts: the numbering of the rural properties the goods
// of a manual invoice leave from (the rows are the cooperative's, seen through the livestock
// schema's view), and the vehicle plate keyed on the invoice. After every
// schema's own objects, since they add columns to several schemas.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    // The rural properties (ZELTA_PEC.PROPRIEDADE_RURAL reads the cooperative's table) are
    // numbered above the fixed keys of hand-made rows.
    {"ZELTA_PEC.SQ_PROPRIEDADE_RURAL",
     "CREATE SEQUENCE ZELTA_PEC.SQ_PROPRIEDADE_RURAL START WITH 1000"},
    {"ZELTA_MAT.NOTA_SAIDA.PLACA_VEICULO",
     "ALTER TABLE ZELTA_MAT.NOTA_SAIDA ADD PLACA_VEICULO VARCHAR2(8)"},
    // A manual invoice's row is a product ('P') or a free text line.
    {"ZELTA_MAT.ITEM_NOTA_SERVICO.TIPO",
     "ALTER TABLE ZELTA_MAT.ITEM_NOTA_SERVICO ADD TIPO VARCHAR2(1) DEFAULT 'P'"},
    // A material kept by batch and validity ('S'), and the product's own
    // observation printed under its item.
    {"ZELTA_MAT.MATERIAL.UTILIZA_LOTE_VALIDADE",
     "ALTER TABLE ZELTA_MAT.MATERIAL ADD UTILIZA_LOTE_VALIDADE VARCHAR2(1)"},
    {"ZELTA_MAT.V_MATERIAL",
     "CREATE VIEW ZELTA_MAT.V_MATERIAL AS\n"
     "SELECT CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, UTILIZA_LOTE_VALIDADE\n"
     "  FROM ZELTA_MAT.MATERIAL"},
    {"ZELTA_VEN.PRODUTO.OBSERVACAO", "ALTER TABLE ZELTA_VEN.PRODUTO ADD OBSERVACAO VARCHAR2(400)"},
    // A service row ('S') carries its ISS rate and the rate of income tax withheld on it.
    {"ZELTA_MAT.ITEM_NOTA_SERVICO.IRRF",
     "ALTER TABLE ZELTA_MAT.ITEM_NOTA_SERVICO ADD IRRF NUMBER(5,2)"},
    {"ZELTA_MAT.ITEM_NOTA_SERVICO.ISS", "ALTER TABLE ZELTA_MAT.ITEM_NOTA_SERVICO ADD ISS NUMBER(5,2)"},
    // The text an operation's tax kind prints on the invoice.
    {"ZELTA_MAT.OBSERVACAO_IMPOSTO",
     "CREATE TABLE ZELTA_MAT.OBSERVACAO_IMPOSTO (\n"
     "  SEQUENCIAL_NATUREZA_OPERACAO NUMBER(6,1) NOT NULL,\n"
     "  CODIGO_TIPO_IMPOSTO NUMBER(2) NOT NULL,\n"
     "  OBSERVACAO VARCHAR2(400))"},
};

}  // namespace

std::span<const SchemaObject> SchemaNotaAvulsa() {
  return kObjects;
}

}  // namespace hostdb
