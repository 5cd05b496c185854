// Tables of the ZELTA_FRO schema: the fleet's vehicles and their load capacity.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_FRO.EQUIPAMENTO",
     "CREATE TABLE ZELTA_FRO.EQUIPAMENTO (\n"
     "  CODIGO_EQUIPAMENTO NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(100) NOT NULL,\n"
     "  PLACA VARCHAR2(8),\n"
     "  CAPACIDADE_CARGA NUMBER(15,3),\n"
     "  CAPACIDADE_M3 NUMBER(15,3))"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_FRO() {
  return kObjects;
}

}  // namespace hostdb
