// Tables of the ZELTA_FRO schema: the fleet's vehicles and their load capacity.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_FRO.EQUIPAMENTO",
     "CREATE TABLE ZELTA_FRO.EQUIPAMENTO (\n"
     "  CODIGO_EQUIPAMENTO NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(100) NOT NULL,\n"
     "  NUMERO_PLACA VARCHAR2(8),\n"
     "  CAPACIDADE_CARGA NUMBER(15,3),\n"
     "  CAPACIDADE_M3 NUMBER(15,3))"},
    // 'A' active; 'P' own vehicle (any other value: a third party's).
    {"ZELTA_FRO.EQUIPAMENTO.UF_PLACA", "ALTER TABLE ZELTA_FRO.EQUIPAMENTO ADD UF_PLACA VARCHAR2(2)"},
    {"ZELTA_FRO.EQUIPAMENTO.ATIVO_INATIVO",
     "ALTER TABLE ZELTA_FRO.EQUIPAMENTO ADD ATIVO_INATIVO VARCHAR2(1) DEFAULT 'A'"},
    {"ZELTA_FRO.EQUIPAMENTO.CONDICAO_EQUIPAMENTO",
     "ALTER TABLE ZELTA_FRO.EQUIPAMENTO ADD CONDICAO_EQUIPAMENTO VARCHAR2(1)"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_FRO() {
  return kObjects;
}

}  // namespace hostdb
