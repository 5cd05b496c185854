// Stand-ins of the functions the history tabs of a receivable title call:
//   ZELTA_FIN.CARTEIRA_ATUAL(titulo)
//       the wallet of the title's collection species (ESPECIE_COBRANCA.CODIGO_CARTEIRA)
//   ZELTA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(titulo, tipo_baixa)
//       the latest accounting transaction of the title's write-off of that kind
//       (ZELTA_FIN.TRANSACAO_BAIXA_TITULO); null when there is none
#include "hostdb/Sql.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

void RegisterReceivableHistoryStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_FIN.CARTEIRA_ATUAL", [](data::StoredCall& c) {
    return Scalar(c.Database(),
                  "SELECT EC.CODIGO_CARTEIRA FROM ZELTA_FIN.TITULO_RECEBER T,"
                  " ZELTA_FIN.ESPECIE_COBRANCA EC"
                  " WHERE T.SEQUENCIAL_TITULO_RECEBER = :T"
                  " AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA",
                  {{"T", c.Arg(0)}});
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO", [](data::StoredCall& c) {
    if (c.Arg(0).IsNull() || c.Arg(1).IsNull()) return rtl::Variant();
    return Scalar(c.Database(),
                  "SELECT MAX(CODIGO_TRANSACAO) FROM ZELTA_FIN.TRANSACAO_BAIXA_TITULO"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = :T AND TIPO_BAIXA = :K",
                  {{"T", c.Arg(0)}, {"K", c.Arg(1)}});
  });
}

}  // namespace hostdb
