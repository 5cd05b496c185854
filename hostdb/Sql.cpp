#include "hostdb/Sql.h"

namespace hostdb {

namespace {

void Bind(data::TParams& params, Binds binds) {
  for (const auto& [name, value] : binds) {
    data::TParam* p = params.FindParam(name);
    if (!p) p = params.CreateParam(data::ftUnknown, name);
    p->SetValue(value);
  }
}

}  // namespace

std::int64_t Exec(data::TDatabase& db, const std::string& sql, Binds binds) {
  data::TParams params;
  Bind(params, binds);
  return db.Execute(sql, &params);
}

rtl::Variant Scalar(data::TDatabase& db, const std::string& sql, Binds binds) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (const auto& [name, value] : binds) q.ParamByName(name)->SetValue(value);
  q.Open();
  if (q.IsEmpty()) return {};
  return q.Fields()[0]->Value();
}

std::int64_t NextVal(data::TDatabase& db, const std::string& sequence) {
  return Scalar(db, "SELECT " + sequence + ".NEXTVAL FROM DUAL").AsInteger();
}

}  // namespace hostdb
