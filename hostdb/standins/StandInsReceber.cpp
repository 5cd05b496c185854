// Stand-ins of the routines the receivables list and its save rules call:
//   ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(titulo, data, indice)
//       what the title received (VALOR_RECEBIDO), 0 when nothing; the date and index of the
//       call do not change it here
//   ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(titulo)
//       the title's value when it is cancelled (SITUACAO 'C'), else 0
//   ZELTA_FIN.VALOR_TITULO_LUCRO_PERDA(titulo, data)
//       the title's value with its exchange profit or loss (VALOR + VALOR_LUCRO_PERDA)
//   ZELTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(empresa, data)
//       the due date moved past a weekend to the Monday after it; other days as given
//   ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(conta)
//       1 when a ledger account names this one as its parent (CONTA_PAI), else 0
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/DateTime.h"

namespace hostdb {

std::vector<SqlStandIn> ReceivableSqlStandIns() {
  // The title's own row: MAX over it gives 0 for a title that does not exist.
  return {
      {"ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO",
       {{"TITULO NUMBER", "DATA DATE", "INDICE NUMBER"},
        1,
        "NUMBER",
        std::string("SELECT NVL(MAX(NVL(T.VALOR_RECEBIDO, 0)), 0)") + kTituloReceberDaChamada}},
      {"ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO",
       {{"TITULO NUMBER"},
        -1,
        "NUMBER",
        "SELECT NVL(MAX(CASE WHEN T.SITUACAO = 'C' THEN NVL(T.VALOR, 0) ELSE 0 END), 0)" +
            std::string(kTituloReceberDaChamada)}},
      {"ZELTA_FIN.VALOR_TITULO_LUCRO_PERDA",
       {{"TITULO NUMBER", "DATA DATE"},
        1,
        "NUMBER",
        "SELECT NVL(MAX(NVL(T.VALOR, 0) + NVL(T.VALOR_LUCRO_PERDA, 0)), 0)" +
            std::string(kTituloReceberDaChamada)}},
      // Written as a query: the account pickers call it on every account of a company, which
      // as a call of the host's code costs a round trip each on the server.
      {"ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS",
       {{"CONTA NUMBER"},
        1,
        "NUMBER",
        "SELECT CASE WHEN COUNT(*) > 0 THEN 1 ELSE 0 END FROM ZELTA_FIS.CONTA_CONTABIL F"
        " WHERE F.CONTA_PAI = :CONTA"}},
  };
}

void RegisterReceivableStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  RegisterSqlStandIns(db, ReceivableSqlStandIns());
  reg.Register("ZELTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO", [](data::StoredCall& c) {
    const rtl::Variant& data = c.Arg(1);
    if (data.IsNull()) return rtl::Variant();
    rtl::TDateTime dia = rtl::DateOf(data.AsDateTime());
    const int semana = rtl::DayOfWeek(dia);  // 1 Sunday .. 7 Saturday
    if (semana == 7) dia += 2;
    if (semana == 1) dia += 1;
    return rtl::Variant(dia);
  });
}

}  // namespace hostdb
