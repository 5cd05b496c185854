// Tables and columns of the standalone-invoice printouts: the rural property the goods of a
// manual invoice leave from, and the vehicle plate keyed on the invoice. After every
// schema's own objects, since they add columns to several schemas.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_PEC.PROPRIEDADE_RURAL",
     "CREATE TABLE ZELTA_PEC.PROPRIEDADE_RURAL (\n"
     "  ID_PROPRIEDADE_RURAL NUMBER(10) PRIMARY KEY,\n"
     "  NOME VARCHAR2(100),\n"
     "  ENDERECO VARCHAR2(100),\n"
     "  NUMERO VARCHAR2(10),\n"
     "  CEP VARCHAR2(8),\n"
     "  INSCRICAO_PRODUTOR VARCHAR2(20),\n"
     "  ID_ENTIDADE NUMBER(10))"},
    {"ZELTA_PEC.SQ_PROPRIEDADE_RURAL", "CREATE SEQUENCE ZELTA_PEC.SQ_PROPRIEDADE_RURAL"},
    {"ZELTA_MAT.NOTA_SAIDA.PLACA_VEICULO",
     "ALTER TABLE ZELTA_MAT.NOTA_SAIDA ADD PLACA_VEICULO VARCHAR2(8)"},
};

}  // namespace

std::span<const SchemaObject> SchemaNotaAvulsa() {
  return kObjects;
}

}  // namespace hostdb
