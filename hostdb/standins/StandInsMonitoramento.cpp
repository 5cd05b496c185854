// Stand-ins of the routines trip monitoring calls:
//   ZELTA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(entidade)
//       the telephone of the entity: the phone of its client row
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

void RegisterMonitoringStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE", [](data::StoredCall& c) {
    if (c.Count() == 0 || c.Arg(0).IsNull()) return rtl::Variant();
    return Scalar(c.Database(),
                  "SELECT MIN(FONE) FROM ZELTA_FIN.CLIENTE WHERE ID_ENTIDADE = :E",
                  {{"E", c.Arg(0)}});
  });
}

}  // namespace hostdb
