// What an inbound note settles besides its own payables: the receivables offset against it,
// the purchase orders of the supplier's advances, the expense contracts' titles and the
// commission closings a note may hold.
#include "hostdb/schema/Schema.h"

namespace hostdb {

namespace {

#define COLUNA(tabela, coluna, tipo) \
  { tabela "." coluna, "ALTER TABLE " tabela " ADD " coluna " " tipo }

constexpr SchemaObject kObjects[] = {
    // An offset: its own key, the note's payable it is tied to (null until the add makes it) and
    // the transaction that settled it. A receivable is offset once against a note.
    COLUNA("ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO", "ID_NOTA_ENTRADA_COMPENSACAO", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO", "SEQUENCIAL_TITULO_PAGAR", "NUMBER(10)"),
    COLUNA("ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO", "ID_TRANSACAO_LIQUIDACAO", "NUMBER(10)"),
    {"ZELTA_MAT.SQ_NOTA_ENTRADA_COMPENSACAO",
     "CREATE SEQUENCE ZELTA_MAT.SQ_NOTA_ENTRADA_COMPENSACAO"},
    {"ZELTA_MAT.UX_NOTA_ENTRADA_COMPENSACAO",
     "CREATE UNIQUE INDEX ZELTA_MAT.UX_NOTA_ENTRADA_COMPENSACAO"
     " ON ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_RECEBER)"},
    // A client's receivables are read by client (the offsets a note offers).
    {"ZELTA_FIN.IX_TITULO_RECEBER_CLIENTE",
     "CREATE INDEX ZELTA_FIN.IX_TITULO_RECEBER_CLIENTE ON ZELTA_FIN.TITULO_RECEBER"
     " (CODIGO_CLIENTE, DATA_BAIXA)"},
    // The purchase order an advance was paid for.
    COLUNA("ZELTA_FIN.ADIANTAMENTO_FORNECEDOR", "ANO_ORDEM_COMPRA", "NUMBER(4)"),
    COLUNA("ZELTA_FIN.ADIANTAMENTO_FORNECEDOR", "NUMERO_ORDEM_COMPRA", "NUMBER(10)"),
    {"ZELTA_FIN.IX_ADIANTAMENTO_FORNECEDOR_TIT",
     "CREATE INDEX ZELTA_FIN.IX_ADIANTAMENTO_FORNECEDOR_TIT ON ZELTA_FIN.ADIANTAMENTO_FORNECEDOR"
     " (SEQUENCIAL_TITULO_PAGAR)"},
    // A contract's titles are read by contract.
    {"ZELTA_FIN.IX_TITULO_PAGAR_CONTRATO",
     "CREATE INDEX ZELTA_FIN.IX_TITULO_PAGAR_CONTRATO ON ZELTA_FIN.TITULO_PAGAR (ID_CONTRATO)"},
    // Commission closings: the agent's calculation, the entity's closing of a purchase
    // commission ("CG") or purchase freight ("FG"), and whether a species makes a payable.
    COLUNA("ZELTA_FIN.CONTA_CORRENTE_AGENTE", "ID_HISTORICO_CALCULO_COMISSAO", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.CONTA_CORRENTE_ENTIDADE", "ID_ENTIDADE", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.CONTA_CORRENTE_ENTIDADE", "TIPO", "VARCHAR2(2)"),
    COLUNA("ZELTA_VEN.CONTA_CORRENTE_ENTIDADE", "SEQUENCIAL_ESPECIE_COMISSAO", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.CONTA_CORRENTE_ENTIDADE", "SEQUENCIAL_TITULO_PAGAR", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.CONTA_CORRENTE_ENTIDADE", "DATA_CRIACAO", "DATE"),
    COLUNA("ZELTA_VEN.CONTA_CORRENTE_ENTIDADE", "ID_HISTORICO_COMISSAO_ENTIDADE", "NUMBER(10)"),
    COLUNA("ZELTA_VEN.CONTA_CORRENTE_ENTIDADE", "ORIGEM", "VARCHAR2(1)"),
    COLUNA("ZELTA_FIN.ESPECIE_COMISSAO", "GERAR_TITULO", "NUMBER(1) DEFAULT 0"),
    // From when the closings may be tied to notes.
    COLUNA("ZELTA.CONFIG_ZELTA", "INICIO_FECHAMENTO_COMISSAO", "DATE"),
    COLUNA("ZELTA.CONFIG_ZELTA", "INI_FECHAMENTO_COMISSAO_COMPRA", "DATE"),
};

#undef COLUNA

}  // namespace

std::span<const SchemaObject> SchemaCompensacaoContrato() {
  return kObjects;
}

}  // namespace hostdb
