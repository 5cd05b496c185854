// Tables of the ZELTA_NFE schema: the electronic documents of the invoices.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_NFE.NOTA_FISCAL",
     "CREATE TABLE ZELTA_NFE.NOTA_FISCAL (\n"
     "  ID_NOTA_FISCAL NUMBER(10) PRIMARY KEY,\n"
     "  SITUACAO VARCHAR2(1),\n"
     "  FORMA_EMISSAO NUMBER(1))"},
    {"ZELTA_NFE.SQ_NOTA_FISCAL", "CREATE SEQUENCE ZELTA_NFE.SQ_NOTA_FISCAL"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_NFE() {
  return kObjects;
}

}  // namespace hostdb
