// What the receivable title detail reads beyond the list: the correspondent and active marks of
// accounts and banks, the collection species' bank, the company's collection defaults, the
// configuration switches of the detail and the origin document of a billing title.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define DR_COLUNA(tabela, nome, tipo) \
  { tabela "." nome, "ALTER TABLE " tabela " ADD " nome " " tipo }

constexpr SchemaObject kObjects[] = {
    // "S" for an account in use; receipts and titles refuse any other.
    DR_COLUNA("ZELTA_FIN.CONTA_CORRENTE", "ATIVA", "VARCHAR2(1) DEFAULT 'S'"),
    // The account of the correspondent bank that collects for this one.
    DR_COLUNA("ZELTA_FIN.CONTA_CORRENTE", "SEQ_CONTA_CORRESPONDENTE", "NUMBER(10)"),
    // 1: the bank's titles are collected through a correspondent bank.
    DR_COLUNA("ZELTA_FIN.BANCO", "BANCO_CORRESPONDENTE", "NUMBER(1) DEFAULT 0"),
    // The title species and ledger item a billing title of this collection species takes.
    DR_COLUNA("ZELTA_FIN.ESPECIE_COBRANCA", "SEQUENCIAL_ESPECIE_TITULO", "NUMBER(10)"),
    DR_COLUNA("ZELTA_FIN.ESPECIE_COBRANCA", "CODIGO_EMPENHO", "NUMBER(10)"),
    DR_COLUNA("ZELTA_FIN.PARAMETROS", "CODIGO_ESPECIE_COBRANCA", "NUMBER(10)"),
    DR_COLUNA("ZELTA_FIN.PARAMETROS", "JUROS_MORA", "NUMBER(7,4)"),
    DR_COLUNA("ZELTA_VEN.PARAMETROS", "CODIGO_INSTRUCAO_CANCELAMENTO", "NUMBER(10)"),
    DR_COLUNA("ZELTA.CONFIG_ZELTA", "UTILIZA_EMITENTE_TITULO", "NUMBER(1) DEFAULT 0"),
    DR_COLUNA("ZELTA.CONFIG_ZELTA", "CONTA_CORRENTE_TITULO_RECEBER", "NUMBER(1) DEFAULT 0"),
    DR_COLUNA("ZELTA.CONFIG_ZELTA", "CONTROLA_LUCRO_PERDA", "NUMBER(1) DEFAULT 0"),
    DR_COLUNA("ZELTA.CONFIG_ZELTA", "UTILIZA_EMPRESA_LOCAL", "NUMBER(1) DEFAULT 0"),
    DR_COLUNA("ZELTA.CONFIG_ZELTA", "FILTRA_AGENTE_TITULO_RECEBER", "NUMBER(1) DEFAULT 0"),
    DR_COLUNA("ZELTA_FIN.TITULO_RECEBER", "DATA_INTEGRACAO", "DATE"),
    DR_COLUNA("ZELTA_FIN.TITULO_RECEBER", "NOSSO_NUMERO_BCOCORRESPONDENTE", "VARCHAR2(30)"),
    DR_COLUNA("ZELTA_FIN.TITULO_RECEBER", "DATA_BAIXA_PERDA", "DATE"),
    // The document a title comes from: the number of its invoice.
    {"ZELTA_FIN.V_RELACIONAMENTO_TITULO_RECEB",
     "CREATE VIEW ZELTA_FIN.V_RELACIONAMENTO_TITULO_RECEB AS\n"
     "SELECT RT.SEQUENCIAL_TITULO_RECEBER, RT.SEQUENCIAL_PEDIDO, RT.SEQUENCIAL_NOTA_SAIDA,\n"
     "       NS.NOTA_SAIDA NUMERO_DOCUMENTO\n"
     "  FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
     "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"},
};

#undef DR_COLUNA

}  // namespace

std::span<const SchemaObject> SchemaDetalheReceber() {
  return kObjects;
}

}  // namespace hostdb
