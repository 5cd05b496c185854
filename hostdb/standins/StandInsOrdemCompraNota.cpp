// Stand-ins of the purchase-side routines the inbound note's order links call:
//   ZELTA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA(nota)
//       the note is about to give its orders back: what its items received of each material
//       is taken off the received quantities of its delivered orders' items (never below 0)
//   ZELTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(numero, ano)
//       the order's payment schedule as its days joined by "/" ("30/60/90"); null without one
// Neither commits: the caller's block does.
#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

std::vector<SqlStandIn> PurchaseOrderSqlStandIns() {
  return {
      {"ZELTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO",
       {{"NUMERO NUMBER", "ANO NUMBER"},
        -1,
        "VARCHAR2",
        "SELECT LISTAGG(TO_CHAR(F.DIAS), '/') WITHIN GROUP (ORDER BY F.DIAS)"
        "  FROM ZELTA_MAT.FORMA_PAGAMENTO_COMPRA F"
        "  JOIN ZELTA_MAT.ORDEM_COMPRA O ON O.SEQUENCIAL_ORDEM_COMPRA = F.SEQUENCIAL_ORDEM_COMPRA"
        " WHERE O.NUMERO_ORDEM_COMPRA = :NUMERO AND O.ANO_ORDEM_COMPRA = :ANO"}},
  };
}

void RegisterPurchaseOrderStandIns(data::TDatabase& db) {
  RegisterSqlStandIns(db, PurchaseOrderSqlStandIns());
  db.StoredCode().Register(
      "ZELTA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA", [](data::StoredCall& c) {
        Exec(c.Database(),
             "UPDATE ZELTA_MAT.ITEM_COMPRA IC SET QUANTIDADE_RECEBIDA ="
             " GREATEST(0, NVL(IC.QUANTIDADE_RECEBIDA, 0) - NVL((SELECT SUM(IE.QUANTIDADE)"
             "   FROM ZELTA_MAT.ITEM_ENTRADA IE"
             "  WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :N"
             "    AND IE.CODIGO_MATERIAL = IC.CODIGO_MATERIAL), 0))"
             " WHERE IC.SEQUENCIAL_ORDEM_COMPRA IN (SELECT E.SEQUENCIAL_ORDEM_COMPRA"
             "   FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N)",
             {{"N", c.Arg(0)}});
        return rtl::Variant();
      });
}

}  // namespace hostdb
