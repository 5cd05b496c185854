// The terminals' SAT fiscal device: where its local manager answers, its series, layout
// version, signature and document model; the field delimiter of its answers; and the software
// house that signs the coupons.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_PDV.PDV.SAT_IP", "ALTER TABLE ZELTA_PDV.PDV ADD SAT_IP VARCHAR2(100)"},
    {"ZELTA_PDV.PDV.SAT_PORTA", "ALTER TABLE ZELTA_PDV.PDV ADD SAT_PORTA VARCHAR2(10)"},
    {"ZELTA_PDV.PDV.SAT_SERIE", "ALTER TABLE ZELTA_PDV.PDV ADD SAT_SERIE VARCHAR2(10)"},
    {"ZELTA_PDV.PDV.SAT_VERSAO", "ALTER TABLE ZELTA_PDV.PDV ADD SAT_VERSAO VARCHAR2(10)"},
    {"ZELTA_PDV.PDV.SAT_SIGN_AC", "ALTER TABLE ZELTA_PDV.PDV ADD SAT_SIGN_AC VARCHAR2(400)"},
    {"ZELTA_PDV.PDV.SAT_ID_MODELO_DOCUMENTO",
     "ALTER TABLE ZELTA_PDV.PDV ADD SAT_ID_MODELO_DOCUMENTO VARCHAR2(10)"},
    {"ZELTA_PDV.PARAMETROS.SAT_DELIMITADOR",
     "ALTER TABLE ZELTA_PDV.PARAMETROS ADD SAT_DELIMITADOR VARCHAR2(10)"},
    {"ZELTA_PDV.PARAMETRO_EMPRESA",
     "CREATE TABLE ZELTA_PDV.PARAMETRO_EMPRESA (\n"
     "  CODIGO_EMPRESA NUMBER(5) PRIMARY KEY,\n"
     "  CNPJ_SOFTWARE_HOUSE VARCHAR2(14))"},
};

}  // namespace

std::span<const SchemaObject> SchemaSAT() { return kObjects; }

}  // namespace hostdb
