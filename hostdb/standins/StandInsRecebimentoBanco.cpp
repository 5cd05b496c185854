// Stand-in of what the bank receipt window calls:
//   ZELTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(tipo, conta)
//       1 when the write-off kind has no rows in TIPO_BAIXA_CONTA_CORRENTE or one for the
//       current account, else 0
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

void RegisterReceiptBankStandIns(data::TDatabase& db) {
  db.StoredCode().Register(
      "ZELTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE", [](data::StoredCall& c) {
        const rtl::Variant n = Scalar(c.Database(),
                                      "SELECT COUNT(*) FROM ZELTA_FIN.TIPO_BAIXA_CONTA_CORRENTE"
                                      " WHERE CODIGO_TIPO_BAIXA = :K",
                                      {{"K", c.Arg(0)}});
        const rtl::Variant s = Scalar(c.Database(),
                                      "SELECT COUNT(*) FROM ZELTA_FIN.TIPO_BAIXA_CONTA_CORRENTE"
                                      " WHERE CODIGO_TIPO_BAIXA = :K AND SEQUENCIAL_CONTA_CORRENTE = :C",
                                      {{"K", c.Arg(0)}, {"C", c.Arg(1)}});
        return rtl::Variant(static_cast<long long>(n.AsInteger() == 0 || s.AsInteger() > 0 ? 1 : 0));
      });
}

}  // namespace hostdb
