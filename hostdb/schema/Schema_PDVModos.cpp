// The point-of-sale coupons' repair flags and the terminals' emission type, with the log of
// every switch between normal emission and contingency.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    // N: the coupon counts; anything else, ignored by the terminal.
    {"ZELTA_PDV.CUPOM.SITUACAO_CUPOM_IGNORADO",
     "ALTER TABLE ZELTA_PDV.CUPOM ADD SITUACAO_CUPOM_IGNORADO VARCHAR2(1)"},
    // 1 while an offline-contingency coupon waits for its resolution.
    {"ZELTA_PDV.CUPOM.RESOLVER_CONTINGENCIA_OFFLINE",
     "ALTER TABLE ZELTA_PDV.CUPOM ADD RESOLVER_CONTINGENCIA_OFFLINE NUMBER(1)"},
    {"ZELTA_PDV.PDV.ATIVO", "ALTER TABLE ZELTA_PDV.PDV ADD ATIVO NUMBER(1) DEFAULT 1"},
    {"ZELTA_PDV.PDV.MODO_INTEGRACAO", "ALTER TABLE ZELTA_PDV.PDV ADD MODO_INTEGRACAO VARCHAR2(10)"},
    {"ZELTA_PDV.PDV.TIPO_EMISSAO", "ALTER TABLE ZELTA_PDV.PDV ADD TIPO_EMISSAO NUMBER(2)"},
    {"ZELTA_PDV.PDV.CONTINGENCIA_DATA", "ALTER TABLE ZELTA_PDV.PDV ADD CONTINGENCIA_DATA DATE"},
    {"ZELTA_PDV.PDV_LOG_TIPO_EMISSAO",
     "CREATE TABLE ZELTA_PDV.PDV_LOG_TIPO_EMISSAO (\n"
     "  ID_PDV_LOG_TIPO_EMISSAO NUMBER(12) PRIMARY KEY,\n"
     "  SEQUENCIAL_PDV NUMBER(10) NOT NULL,\n"
     "  DATA DATE NOT NULL,\n"
     "  MOTIVO VARCHAR2(256),\n"
     "  TIPO_EMISSAO NUMBER(2),\n"
     "  USUARIO VARCHAR2(30),\n"
     "  ID_USUARIO NUMBER(10),\n"
     "  CONTINGENCIA_FORMA VARCHAR2(20))"},
    {"ZELTA_PDV.SQ_PDV_LOG_TIPO_EMISSAO", "CREATE SEQUENCE ZELTA_PDV.SQ_PDV_LOG_TIPO_EMISSAO"},
};

}  // namespace

std::span<const SchemaObject> SchemaPDVModos() { return kObjects; }

}  // namespace hostdb
