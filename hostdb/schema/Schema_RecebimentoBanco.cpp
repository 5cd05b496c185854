// What a receipt by bank reads and writes beyond the receipt window's and the settled
// receipts' objects: the movement's company and origin; each write-off kind's default account
// and history with whether the clerk may change them; whether a history's movement kind may
// change; the switches that let the receipt dialog edit each addition and deduction; the
// configuration that numbers documents by the movement key; and the accounts a write-off kind
// may take. Created after every schema's own objects.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, nome, tipo) \
  { tabela "." nome, "ALTER TABLE " tabela " ADD " nome " " tipo }

constexpr SchemaObject kObjects[] = {
    COLUNA("ZELTA_FIN.MOVIMENTO_BANCARIO", "CODIGO_EMPRESA", "NUMBER(5)"),
    COLUNA("ZELTA_FIN.MOVIMENTO_BANCARIO", "CODIGO_HISTORICO", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.MOVIMENTO_BANCARIO", "CODIGO_ESPECIE_MOVIMENTO", "NUMBER(5)"),
    COLUNA("ZELTA_FIN.MOVIMENTO_BANCARIO", "ORIGEM", "VARCHAR2(1)"),
    // A document number is looked up by account, number and kind.
    {"ZELTA_FIN.IX_MOVIMENTO_BANCARIO_DOC",
     "CREATE INDEX ZELTA_FIN.IX_MOVIMENTO_BANCARIO_DOC ON ZELTA_FIN.MOVIMENTO_BANCARIO"
     " (SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO)"},
    COLUNA("ZELTA_FIN.TIPO_BAIXA", "SEQUENCIAL_CONTA_CORRENTE", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.TIPO_BAIXA", "PERMITE_ALTERAR_CONTA", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIN.TIPO_BAIXA", "CODIGO_HISTORICO_BANCARIO", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.TIPO_BAIXA", "PERMITE_ALTERAR_HISTORICO", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIN.HISTORICO_BANCARIO", "PERMITE_ALTERAR_ESPECIE", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_ACRESCIMO1_PERMITE_CONTA", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_ACRESCIMO2_PERMITE_CONTA", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_DESCONTO1_PERMITE_CONTA", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_DESCONTO2_PERMITE_CONTA", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_ACRESCIMO1_PERMITE_VALOR", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_ACRESCIMO2_PERMITE_VALOR", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_DESCONTO1_PERMITE_VALOR", "NUMBER(1) DEFAULT 1"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_DESCONTO2_PERMITE_VALOR", "NUMBER(1) DEFAULT 1"),
    // 1: a bank movement's key is its document number, and a number is never used twice.
    COLUNA("ZELTA.CONFIG_ZELTA", "GERA_DOC_SEQUENCIAL_BANCARIO", "NUMBER(1) DEFAULT 0"),
    // The current accounts a write-off kind may receive into; a kind without rows takes any.
    {"ZELTA_FIN.TIPO_BAIXA_CONTA_CORRENTE",
     "CREATE TABLE ZELTA_FIN.TIPO_BAIXA_CONTA_CORRENTE (\n"
     "  CODIGO_TIPO_BAIXA NUMBER(5) NOT NULL,\n"
     "  SEQUENCIAL_CONTA_CORRENTE NUMBER(10) NOT NULL,\n"
     "  PRIMARY KEY (CODIGO_TIPO_BAIXA, SEQUENCIAL_CONTA_CORRENTE))"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaRecebimentoBanco() {
  return kObjects;
}

}  // namespace hostdb
