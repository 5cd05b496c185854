// Tables of the ZELTA_PEC schema: truck weighings and their categories.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_PEC.CATEGORIA_PESAGEM",
     "CREATE TABLE ZELTA_PEC.CATEGORIA_PESAGEM (\n"
     "  ID_CATEGORIA_PESAGEM NUMBER(10) PRIMARY KEY,\n"
     "  DESCRICAO VARCHAR2(60),\n"
     "  CONFERE_FATURAMENTO NUMBER(1) DEFAULT 0)"},
    {"ZELTA_PEC.PESAGEM",
     "CREATE TABLE ZELTA_PEC.PESAGEM (\n"
     "  ID_PESAGEM NUMBER(10) PRIMARY KEY,\n"
     "  CODIGO_EMPRESA NUMBER(5),\n"
     "  ID_CATEGORIA_PESAGEM NUMBER(10),\n"
     "  DATA_CRIACAO DATE,\n"
     "  TARA NUMBER(15,3),\n"
     "  CANCELADO NUMBER(1) DEFAULT 0)"},
    {"ZELTA_PEC.SQ_PESAGEM", "CREATE SEQUENCE ZELTA_PEC.SQ_PESAGEM"},
    {"ZELTA_PEC.PESAGEM.PLACA", "ALTER TABLE ZELTA_PEC.PESAGEM ADD PLACA VARCHAR2(8)"},
    {"ZELTA_PEC.PESAGEM.DATA_TARA", "ALTER TABLE ZELTA_PEC.PESAGEM ADD DATA_TARA DATE"},
};

}  // namespace

std::span<const SchemaObject> SchemaZELTA_PEC() {
  return kObjects;
}

}  // namespace hostdb
