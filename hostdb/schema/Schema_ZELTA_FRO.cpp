// Tables of the ZELTA_FRO schema: the fleet's equipment (trucks and trailers) with
// their load capacity, and the fleet types with their weighing tolerances.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_FRO.TIPO_FROTA",
     "CREATE TABLE ZELTA_FRO.TIPO_FROTA (\n"
     "  ID_TIPO_FROTA NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60),\n"
     "  PESO_MAXIMO_FROTA_BALANCAO NUMBER(15,3),\n"
     "  PESO_MINIMO_FROTA_BALANCAO NUMBER(15,3))"},
    // ATIVO_INATIVO 'A' active; CONDICAO 'P' own fleet, else a third party's.
    {"ZELTA_FRO.EQUIPAMENTO",
     "CREATE TABLE ZELTA_FRO.EQUIPAMENTO (\n"
     "  CODIGO_EQUIPAMENTO NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(100) NOT NULL,\n"
     "  NUMERO_PLACA VARCHAR2(8),\n"
     "  PLACA_CARRETA VARCHAR2(8),\n"
     "  UF_PLACA VARCHAR2(2),\n"
     "  ATIVO_INATIVO VARCHAR2(1) DEFAULT 'A',\n"
     "  CONDICAO VARCHAR2(1),\n"
     "  CAPACIDADE_CARGA NUMBER(15,3),\n"
     "  CAPACIDADE_M3 NUMBER(15,3),\n"
     "  ID_TIPO_FROTA NUMBER(10))"},
    // 'P' own vehicle (any other value: a third party's).
    {"ZELTA_FRO.EQUIPAMENTO.CONDICAO_EQUIPAMENTO",
     "ALTER TABLE ZELTA_FRO.EQUIPAMENTO ADD CONDICAO_EQUIPAMENTO VARCHAR2(1)"},
    // What ZELTA_FRO.DESCRICAO_EQUIPAMENTO answers for each vehicle, for a list to join instead
    // of calling the function once per row.
    {"ZELTA_FRO.V_DESCRICAO_EQUIPAMENTO",
     "CREATE VIEW ZELTA_FRO.V_DESCRICAO_EQUIPAMENTO AS\n"
     "SELECT E.CODIGO_EQUIPAMENTO,\n"
     "       E.DESCRICAO || DECODE(E.NUMERO_PLACA, NULL, NULL, ' - ' || E.NUMERO_PLACA)"
     " DESCRICAO_EQUIPAMENTO\n"
     "  FROM ZELTA_FRO.EQUIPAMENTO E"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_FRO() {
  return kObjects;
}

}  // namespace hostdb
