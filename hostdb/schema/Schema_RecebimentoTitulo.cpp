// What the receipt window of receivable titles reads and writes: the work rows of each receipt
// in progress (keyed by that receipt, so two windows of one user never meet), the open-titles
// view, the write-off kinds a collection species may not take, who may use a kind, the
// financial parameters that price a receipt and the right to cancel receipts. Created after
// every schema's own objects.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, nome, tipo) \
  { tabela "." nome, "ALTER TABLE " tabela " ADD " nome " " tipo }

constexpr SchemaObject kObjects[] = {
    // One row per title of a receipt in progress; ID_RECEBIMENTO_ANDAMENTO is the receipt's
    // own key (SQ_WORK_RECEBIMENTO), taken when its window opens.
    {"ZELTA_FIN.WORK_RECEBIMENTO",
     "CREATE TABLE ZELTA_FIN.WORK_RECEBIMENTO (\n"
     "  ID_RECEBIMENTO_ANDAMENTO NUMBER(10) NOT NULL,\n"
     "  SEQUENCIAL_MOVIMENTO_BANCARIO NUMBER(10),\n"
     "  SEQUENCIAL_CHEQUE_PRE NUMBER(10),\n"
     "  SEQUENCIAL_TITULO_RECEBER NUMBER(10) NOT NULL,\n"
     "  CONTA_ACRESCIMO1 NUMBER(10),\n"
     "  CODIGO_TIPO_BAIXA NUMBER(3),\n"
     "  VALOR_BRUTO NUMBER(12,2),\n"
     "  VALOR_LIQUIDO NUMBER(12,2),\n"
     "  ACRESCIMO1 NUMBER(8,2),\n"
     "  ACRESCIMO2 NUMBER(8,2),\n"
     "  DESCONTO1 NUMBER(8,2),\n"
     "  DESCONTO2 NUMBER(8,2),\n"
     "  DATA DATE,\n"
     "  CONTA_ACRESCIMO2 NUMBER(10),\n"
     "  CONTA_DESCONTO1 NUMBER(10),\n"
     "  CONTA_DESCONTO2 NUMBER(10),\n"
     "  OBSERVACAO VARCHAR2(512))"},
    {"ZELTA_FIN.SQ_WORK_RECEBIMENTO", "CREATE SEQUENCE ZELTA_FIN.SQ_WORK_RECEBIMENTO"},
    {"ZELTA_FIN.IX_WORK_RECEBIMENTO_ANDAMENTO",
     "CREATE INDEX ZELTA_FIN.IX_WORK_RECEBIMENTO_ANDAMENTO ON ZELTA_FIN.WORK_RECEBIMENTO"
     " (ID_RECEBIMENTO_ANDAMENTO, SEQUENCIAL_TITULO_RECEBER)"},
    // A row forbids that write-off kind for titles of that collection species.
    {"ZELTA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA",
     "CREATE TABLE ZELTA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA (\n"
     "  CODIGO_TIPO_BAIXA NUMBER(5) NOT NULL,\n"
     "  ID_ESPECIE_COBRANCA NUMBER(10) NOT NULL,\n"
     "  PRIMARY KEY (CODIGO_TIPO_BAIXA, ID_ESPECIE_COBRANCA))"},
    // Users allowed a write-off kind; a kind without rows is open to everyone.
    {"ZELTA_FIN.TIPO_BAIXA_USUARIO",
     "CREATE TABLE ZELTA_FIN.TIPO_BAIXA_USUARIO (\n"
     "  CODIGO_TIPO_BAIXA NUMBER(5) NOT NULL,\n"
     "  USERNAME VARCHAR2(30) NOT NULL,\n"
     "  PRIMARY KEY (CODIGO_TIPO_BAIXA, USERNAME))"},
    // How a receipt is priced: the accounts of additions and deductions and what fills them.
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_ACRESCIMO1", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_ACRESCIMO2", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_DESCONTO1", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_DESCONTO2", "NUMBER(10)"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_ACRESCIMO1_MULTA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_ACRESCIMO1_MORA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_ACRESCIMO2_MULTA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_ACRESCIMO2_MORA", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_DESCONTO1_DESCONTO_ATE", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_DESCONTO1_ABATIMENTO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_DESCONTO2_DESCONTO_ATE", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIN.PARAMETROS", "REC_DESCONTO2_ABATIMENTO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIN.PARAMETROS", "SEQUENCIAL_ESPECIE_CHEQUE", "NUMBER(10)"),
    COLUNA("ZELTA_RH.FUNCIONARIO", "CANCELAR_LIQUIDACAO", "NUMBER(1) DEFAULT 0"),
    COLUNA("ZELTA_FIS.EMPRESA", "CODIGO_HISTORICO_RECEBIMENTO", "NUMBER(10)"),
    // The open titles as the receipt window lists them; what they are worth at a base date
    // comes from the title package.
    {"ZELTA_FIN.V_TITULO_RECEBER_ABERTO",
     "CREATE VIEW ZELTA_FIN.V_TITULO_RECEBER_ABERTO AS\n"
     "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL,\n"
     "       E.CODIGO_ESPECIE, T.NUMERO_TITULO, C.RAZAO_SOCIAL DESCRICAO, T.DATA_VENCIMENTO,\n"
     "       T.VALOR, NVL(T.VALOR_RECEBIDO, 0) VALOR_RECEBIDO,\n"
     "       NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0) VALOR_ABERTO,\n"
     "       0 ACRESCIMO1, 0 DESCONTO1, T.DATA_DESCONTO, NVL(T.DESCONTO, 0) DESCONTO,\n"
     "       NVL(T.ABATIMENTO, 0) ABATIMENTO, T.CODIGO_CLIENTE, T.CODIGO_REPRESENTANTE,\n"
     "       T.ID_ESPECIE_COBRANCA\n"
     "  FROM ZELTA_FIN.TITULO_RECEBER T\n"
     "  LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E\n"
     "    ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
     "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
     " WHERE T.DATA_BAIXA IS NULL"},
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaRecebimentoTitulo() {
  return kObjects;
}

}  // namespace hostdb
