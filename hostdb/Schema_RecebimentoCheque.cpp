// What the cheque receipt of receivable titles reads and writes: the post-dated cheque's
// drawer, dates, holder and reader line, the list of cheques with their names, the current
// account a write-off kind pays into and the switch of the cheque reader. After the
// receipt window's objects.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, nome, tipo) \
  { tabela "." nome, "ALTER TABLE " tabela " ADD " nome " " tipo }

// A column an older build made under another name: "<table>.<new name>#RENOMEADA".
#define RENOMEIA(tabela, antigo, novo) \
  { tabela "." novo "#RENOMEADA", "ALTER TABLE " tabela " RENAME COLUMN " antigo " TO " novo }

constexpr SchemaObject kObjects[] = {
    // The due date is VENCIMENTO, beside the original one the clerk typed.
    RENOMEIA("ZELTA_FIN.CHEQUE_PRE", "DATA_VENCIMENTO", "VENCIMENTO"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "SEQUENCIAL_COBRANCA", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "CODIGO_EMPRESA_LOCAL", "NUMBER(5)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "CODIGO_EMPENHO", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "CODIGO_TIPO_BAIXA", "NUMBER(5)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "TIPO_PESSOA", "VARCHAR2(1)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "CPF", "VARCHAR2(14)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "DATA", "DATE"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "VENCIMENTO_ORIGINAL", "DATE"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "DATA_DEVOLUCAO", "DATE"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "NUMERO_COBRANCA", "NUMBER(10) DEFAULT 0"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "ACRESCIMO", "NUMBER(15,2)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "DESCONTO", "NUMBER(15,2)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "SEQUENCIAL_AGENCIA", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "PORTADOR", "VARCHAR2(60)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "CODIGO_REPRESENTANTE", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "SEQUENCIAL_ESPECIE_TITULO", "NUMBER(10)"),
    // The cleaned reader line: 30 characters.
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "CODIGO_BARRA", "VARCHAR2(60)"),
    COLUNA("ZELTA_FIN.CHEQUE_PRE", "SEQUENCIAL_CONTA_CORRENTE", "NUMBER(10)"),
    {"ZELTA_FIN.IX_CHEQUE_PRE_DATA",
     "CREATE INDEX ZELTA_FIN.IX_CHEQUE_PRE_DATA ON ZELTA_FIN.CHEQUE_PRE (DATA)"},
    {"ZELTA_FIN.IX_LINK_RECEBIMENTO_CHEQUE_CHQ",
     "CREATE INDEX ZELTA_FIN.IX_LINK_RECEBIMENTO_CHEQUE_CHQ ON ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE"
     " (SEQUENCIAL_CHEQUE_PRE)"},
    // The cheques as the receipt lists them, with the names of bank, client, commitment and
    // species.
    {"ZELTA_FIN.V_CHEQUE_PRE",
     "CREATE VIEW ZELTA_FIN.V_CHEQUE_PRE AS\n"
     "SELECT C.SEQUENCIAL_CHEQUE_PRE, C.SEQUENCIAL_COBRANCA, C.CODIGO_EMPRESA,\n"
     "       C.CODIGO_EMPRESA_LOCAL, C.CODIGO_CLIENTE, CL.RAZAO_SOCIAL CLIENTE, C.CODIGO_EMPENHO,\n"
     "       EM.DESCRICAO EMPENHO, C.CODIGO_TIPO_BAIXA, C.CODIGO_BANCO, B.NOME BANCO,\n"
     "       C.CODIGO_AGENCIA, C.NUMERO_CONTA, C.NUMERO_CHEQUE, C.TIPO_PESSOA, C.CPF, C.VALOR,\n"
     "       CASE WHEN C.DATA_BAIXA IS NULL THEN 0 ELSE NVL(C.VALOR, 0) END VALOR_BAIXADO,\n"
     "       C.DATA, C.VENCIMENTO_ORIGINAL, C.VENCIMENTO, C.DATA_DEVOLUCAO, C.DATA_BAIXA,\n"
     "       C.NUMERO_COBRANCA, C.ACRESCIMO, C.DESCONTO, C.SEQUENCIAL_AGENCIA, C.PORTADOR,\n"
     "       C.CODIGO_REPRESENTANTE, C.SEQUENCIAL_ESPECIE_TITULO, ET.CODIGO_ESPECIE,\n"
     "       ET.DESCRICAO DESCRICAO_ESPECIE, C.CODIGO_BARRA, C.SEQUENCIAL_CONTA_CORRENTE\n"
     "  FROM ZELTA_FIN.CHEQUE_PRE C\n"
     "  LEFT JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
     "  LEFT JOIN ZELTA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
     "  LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
     "  LEFT JOIN ZELTA_FIN.ESPECIE_TITULO ET\n"
     "    ON ET.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO"},
    // The current account a write-off kind pays into, and whether the clerk may change it.
    COLUNA("ZELTA_FIN.TIPO_BAIXA", "SEQUENCIAL_CONTA_CORRENTE", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.TIPO_BAIXA", "PERMITE_ALTERAR_CONTA", "NUMBER(1) DEFAULT 1"),
    // The current accounts a write-off kind may receive into; a kind without rows takes any.
    {"ZELTA_FIN.TIPO_BAIXA_CONTA_CORRENTE",
     "CREATE TABLE ZELTA_FIN.TIPO_BAIXA_CONTA_CORRENTE (\n"
     "  CODIGO_TIPO_BAIXA NUMBER(5) NOT NULL,\n"
     "  SEQUENCIAL_CONTA_CORRENTE NUMBER(10) NOT NULL,\n"
     "  PRIMARY KEY (CODIGO_TIPO_BAIXA, SEQUENCIAL_CONTA_CORRENTE))"},
    // 1: cheques are read by a reader on the workstation.
    COLUNA("ZELTA.CONFIG_ZELTA", "UTILIZA_LEITOR_CHEQUE", "NUMBER(1) DEFAULT 0"),
};

#undef RENOMEIA
#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaRecebimentoCheque() {
  return kObjects;
}

}  // namespace hostdb
