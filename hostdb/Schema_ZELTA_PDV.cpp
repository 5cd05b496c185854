// Tables of the ZELTA_PDV schema: the point of sale's fiscal coupons and the dates from which
// fiscal technical notes are in force.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_PDV.CUPOM",
     "CREATE TABLE ZELTA_PDV.CUPOM (\n"
     "  ID_CUPOM NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  NUMERO_CUPOM NUMBER(10),\n"
     "  SITUACAO VARCHAR2(1),\n"
     "  CHAVE_ACESSO VARCHAR2(44))"},
    // A null company or model is a date for every company or model.
    {"ZELTA_PDV.NOTA_TECNICA_VIGENCIA",
     "CREATE TABLE ZELTA_PDV.NOTA_TECNICA_VIGENCIA (\n"
     "  CODIGO VARCHAR2(20) NOT NULL,\n"
     "  VERSAO NUMBER(5,2) NOT NULL,\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  MODELO_DOCUMENTO VARCHAR2(2),\n"
     "  AMBIENTE VARCHAR2(1) NOT NULL,\n"
     "  DATA_VIGENCIA DATE NOT NULL)"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_PDV() {
  return kObjects;
}

}  // namespace hostdb
