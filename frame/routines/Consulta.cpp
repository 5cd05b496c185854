#include "frame/routines/Consulta.h"

#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"

namespace {

void Vincula(data::TQuery& q, TValoresConsulta valores) {
  for (const auto& [nome, valor] : valores) q.ParamByName(nome)->SetValue(valor);
}

}  // namespace

rtl::Variant ValorConsulta(const std::string& sql, TValoresConsulta valores) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  Vincula(q, valores);
  q.Open();
  if (q.IsEmpty()) return {};
  return q.Fields()[0]->Value();
}

std::int64_t ExecutaComando(const std::string& sql, TValoresConsulta valores) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  Vincula(q, valores);
  q.ExecSQL();
  return q.RowsAffected();
}
