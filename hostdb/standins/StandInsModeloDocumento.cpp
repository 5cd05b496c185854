// Stand-in of the routine the invoice layouts' withholding receipt reads:
//   ZELTA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(receipt)
//       the numbers of the titles the receipt covers, as the host keeps them on the receipt
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"

namespace hostdb {

void RegisterDocumentModelStandIns(data::TDatabase& db) {
  db.StoredCode().Register(
      "ZELTA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE",
      [](data::StoredCall& c) {
        return Scalar(c.Database(),
                      "SELECT NUMERO_TITULOS FROM ZELTA_FIS.COMPROVANTE_RETENCAO_IVA"
                      " WHERE ID_RELACIONAMENTO_RETENCAO_IVA = :I",
                      {{"I", c.Arg(0)}});
      });
}

}  // namespace hostdb
