// Stand-ins of what the settled receipts of the receipt window call:
//   ZELTA_FIN.PKG_CHEQUE_PRE.EXCLUIR(cheque)
//       removes a post-dated cheque with its links and the cheque receipt rows no other cheque
//       still pays, and settles or reopens their titles from what they still have received
#include <vector>

#include "hostdb/Sql.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

rtl::Variant ExcluiCheque(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant cheque = c.Arg(0);
  std::vector<rtl::Variant> titulos;
  {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT DISTINCT R.SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE R"
        " JOIN ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE L"
        "   ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE"
        " WHERE L.SEQUENCIAL_CHEQUE_PRE = :C");
    q.ParamByName("C")->SetValue(cheque);
    q.Open();
    for (; !q.Eof(); q.Next()) titulos.push_back(q.Fields()[0]->Value());
  }
  std::vector<rtl::Variant> recebimentos;
  {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT ID_RECEBIMENTO_TITULO_CHEQUE FROM ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE"
        " WHERE SEQUENCIAL_CHEQUE_PRE = :C");
    q.ParamByName("C")->SetValue(cheque);
    q.Open();
    for (; !q.Eof(); q.Next()) recebimentos.push_back(q.Fields()[0]->Value());
  }
  Exec(db, "DELETE FROM ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = :C",
       {{"C", cheque}});
  for (const rtl::Variant& r : recebimentos)
    Exec(db,
         "DELETE FROM ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R"
         " AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE L"
         " WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = :R)",
         {{"R", r}});
  Exec(db, "DELETE FROM ZELTA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :C", {{"C", cheque}});
  for (const rtl::Variant& t : titulos)
    Exec(db, "BEGIN ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA(:T); END;", {{"T", t}});
  return rtl::Variant();
}

}  // namespace

void RegisterReceiptReversalStandIns(data::TDatabase& db) {
  db.StoredCode().Register("ZELTA_FIN.PKG_CHEQUE_PRE.EXCLUIR", ExcluiCheque);
}

}  // namespace hostdb
