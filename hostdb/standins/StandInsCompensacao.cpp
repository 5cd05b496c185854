// Stand-ins of the functions the inbound note's advances list calls on every row:
//   ZELTA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(titulo)
//       what of an advance title paid other payables (0 when nothing)
//   ZELTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(adiantamento)
//       the value of the receivables that refund part of the advance (0 when none)
#include "hostdb/standins/StandIns.h"

namespace hostdb {

std::vector<SqlStandIn> InboundOffsetSqlStandIns() {
  return {
      {"ZELTA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO",
       {{"TITULO NUMBER"},
        1,
        "NUMBER",
        "SELECT NVL(SUM(C.VALOR_PAGO), 0) FROM ZELTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO C"
        " WHERE C.SEQUENCIAL_TITULO_ADIANTAMENTO = :TITULO"}},
      {"ZELTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO",
       {{"ADIANTAMENTO NUMBER"},
        1,
        "NUMBER",
        "SELECT NVL(SUM(T.VALOR), 0) FROM ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO R"
        " JOIN ZELTA_FIN.TITULO_RECEBER T"
        " ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
        " WHERE R.ID_ADIANTAMENTO_FORNECEDOR = :ADIANTAMENTO"}},
  };
}

void RegisterInboundOffsetStandIns(data::TDatabase& db) {
  RegisterSqlStandIns(db, InboundOffsetSqlStandIns());
}

}  // namespace hostdb
