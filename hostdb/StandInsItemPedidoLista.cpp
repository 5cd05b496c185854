// Stand-in the order's item list reads, registered only where the pricing stand-ins have not
// put their own:
//   ZELTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(sequencial_tabela_preco, sequencial_produto,
//       quantidade)
//       the quantity in the table's negotiated unit; here every table negotiates by the unit
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

void RegisterOrderItemListStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  if (!reg.Contains("ZELTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR"))
    reg.Register("ZELTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR", [](data::StoredCall& c) {
      return c.Count() > 2 && !c.Arg(2).IsNull() ? rtl::Variant(c.Arg(2).AsFloat())
                                                 : rtl::Variant(0.0);
    });
}

}  // namespace hostdb
