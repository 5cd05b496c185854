// Stand-ins of what the cheque receipt calls:
//   ZELTA_FIN.PKG_CHEQUE_PRE.EXCLUIR(cheque)
//       undoes the cheque receipt the cheque belongs to: every receipt row linked to it, the
//       links of those rows and the cheques they link (one receipt links all its titles to all
//       its cheques), then settles or reopens the titles again
#include <set>
#include <string>

#include "hostdb/standins/Sql.h"
#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

std::set<double> Chaves(data::TDatabase& db, const char* coluna, const char* por, double valor) {
  data::TQuery q(&db);
  q.SetSQLText(std::string("SELECT ") + coluna + " FROM ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE " +
               por + " = :V");
  q.ParamByName("V")->SetAsFloat(valor);
  q.Open();
  std::set<double> v;
  for (; !q.Eof(); q.Next()) v.insert(q.Fields()[0]->AsFloat());
  return v;
}

rtl::Variant ExcluiCheque(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  // The receipt the cheque belongs to: its receipt rows and every cheque they link.
  std::set<double> cheques{c.Arg(0).AsFloat()}, recebimentos, titulos;
  for (double r :
       Chaves(db, "ID_RECEBIMENTO_TITULO_CHEQUE", "SEQUENCIAL_CHEQUE_PRE", c.Arg(0).AsFloat()))
    for (double k : Chaves(db, "SEQUENCIAL_CHEQUE_PRE", "ID_RECEBIMENTO_TITULO_CHEQUE", r))
      cheques.insert(k);
  for (double k : cheques)
    for (double r : Chaves(db, "ID_RECEBIMENTO_TITULO_CHEQUE", "SEQUENCIAL_CHEQUE_PRE", k))
      recebimentos.insert(r);
  for (double r : recebimentos) {
    const rtl::Variant t = Scalar(db,
                                  "SELECT SEQUENCIAL_TITULO_RECEBER FROM"
                                  " ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE"
                                  " WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R",
                                  {{"R", r}});
    if (!t.IsNull()) titulos.insert(t.AsFloat());
    Exec(db,
         "DELETE FROM ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R",
         {{"R", r}});
    Exec(db,
         "DELETE FROM ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R",
         {{"R", r}});
  }
  for (double k : cheques)
    Exec(db, "DELETE FROM ZELTA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :C", {{"C", k}});
  for (double t : titulos)
    Exec(db, "BEGIN ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA(:T); END;", {{"T", t}});
  return rtl::Variant();
}

}  // namespace

void RegisterChequeReceiptStandIns(data::TDatabase& db) {
  db.StoredCode().Register("ZELTA_FIN.PKG_CHEQUE_PRE.EXCLUIR", ExcluiCheque);
}

}  // namespace hostdb
