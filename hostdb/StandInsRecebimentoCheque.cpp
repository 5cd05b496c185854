// Stand-ins of what the cheque receipt calls:
//   ZELTA_FIN.PKG_CHEQUE_PRE.EXCLUIR(cheque)
//       undoes the cheque receipt the cheque belongs to: every receipt row linked to it, the
//       links of those rows and the cheques they link (one receipt links all its titles to all
//       its cheques), then settles or reopens the titles again
//   ZELTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(tipo, conta)
//       1 when the write-off kind has no rows in TIPO_BAIXA_CONTA_CORRENTE or one for the
//       current account, else 0
#include <set>
#include <vector>

#include "hostdb/Sql.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

std::vector<rtl::Variant> Coluna(data::TDatabase& db, const std::string& sql, const Binds& b) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : b) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  std::vector<rtl::Variant> v;
  for (; !q.Eof(); q.Next()) v.push_back(q.Fields()[0]->Value());
  return v;
}

rtl::Variant ExcluiCheque(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const std::vector<rtl::Variant> recebimentos =
      Coluna(db,
             "SELECT DISTINCT ID_RECEBIMENTO_TITULO_CHEQUE FROM ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE"
             " WHERE SEQUENCIAL_CHEQUE_PRE = :C",
             {{"C", c.Arg(0)}});
  std::set<double> cheques{c.Arg(0).AsFloat()};
  std::set<double> titulos;
  for (const rtl::Variant& r : recebimentos) {
    for (const rtl::Variant& k :
         Coluna(db,
                "SELECT SEQUENCIAL_CHEQUE_PRE FROM ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE"
                " WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R",
                {{"R", r}}))
      cheques.insert(k.AsFloat());
    for (const rtl::Variant& t :
         Coluna(db,
                "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE"
                " WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R",
                {{"R", r}}))
      titulos.insert(t.AsFloat());
  }
  for (double k : cheques) {
    for (const rtl::Variant& r :
         Coluna(db,
                "SELECT DISTINCT ID_RECEBIMENTO_TITULO_CHEQUE FROM ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE"
                " WHERE SEQUENCIAL_CHEQUE_PRE = :C",
                {{"C", k}})) {
      for (const rtl::Variant& t :
           Coluna(db,
                  "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE"
                  " WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R",
                  {{"R", r}}))
        titulos.insert(t.AsFloat());
      Exec(db, "DELETE FROM ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R",
           {{"R", r}});
      Exec(db,
           "DELETE FROM ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R",
           {{"R", r}});
    }
    Exec(db, "DELETE FROM ZELTA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :C", {{"C", k}});
  }
  for (double t : titulos)
    Exec(db, "BEGIN ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA(:T); END;", {{"T", t}});
  return rtl::Variant();
}

}  // namespace

void RegisterChequeReceiptStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_FIN.PKG_CHEQUE_PRE.EXCLUIR", ExcluiCheque);
  reg.Register("ZELTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE", [](data::StoredCall& c) {
    const double todas = Scalar(c.Database(),
                                "SELECT COUNT(*) FROM ZELTA_FIN.TIPO_BAIXA_CONTA_CORRENTE"
                                " WHERE CODIGO_TIPO_BAIXA = :K",
                                {{"K", c.Arg(0)}})
                             .AsFloat();
    const double esta = Scalar(c.Database(),
                               "SELECT COUNT(*) FROM ZELTA_FIN.TIPO_BAIXA_CONTA_CORRENTE"
                               " WHERE CODIGO_TIPO_BAIXA = :K AND SEQUENCIAL_CONTA_CORRENTE = :C",
                               {{"K", c.Arg(0)}, {"C", c.Arg(1)}})
                            .AsFloat();
    return rtl::Variant(static_cast<long long>(todas == 0 || esta > 0 ? 1 : 0));
  });
}

}  // namespace hostdb
