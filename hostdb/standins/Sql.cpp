#include "hostdb/standins/Sql.h"

#include "platform/rtl/Rounding.h"

#include "platform/rtl/SysUtils.h"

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

void CopiaLinhas(data::TDatabase& db, const std::string& tabela, data::TQuery& origem,
                 const std::vector<std::pair<std::string, std::string>>& trocas,
                 const std::vector<std::pair<std::string, rtl::Variant>>& valores) {
  for (origem.First(); !origem.Eof(); origem.Next()) {
    std::string colunas, expressoes;
    std::vector<std::pair<std::string, rtl::Variant>> binds;
    for (int i = 0; i < origem.FieldCount(); ++i) {
      const std::string nome = rtl::UpperCase(origem.Fields()[i]->FieldName());
      std::string expressao = ":C" + std::to_string(i);
      rtl::Variant valor = origem.Fields()[i]->Value();
      for (const auto& [coluna, sql] : trocas)
        if (coluna == nome) expressao = sql;
      for (const auto& [coluna, v] : valores)
        if (coluna == nome) valor = v;
      colunas += (colunas.empty() ? "" : ", ") + nome;
      expressoes += (expressoes.empty() ? "" : ", ") + expressao;
      if (expressao[0] == ':') binds.emplace_back("C" + std::to_string(i), valor);
    }
    data::TQuery ins(&db);
    ins.SetSQLText("INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + expressoes + ")");
    for (const auto& [nome, v] : binds) ins.ParamByName(nome)->SetValue(v);
    ins.ExecSQL();
  }
}

void RepartePercentuais(data::TQuery& linhas, double valor,
                        const std::function<void(data::TQuery& linha, double parte)>& linha) {
  double resto = valor;
  int n = 0;
  const int total = linhas.RecordCount();
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    const rtl::Variant p = linhas.FieldByName("PERCENTUAL")->Value();
    const double percentual = p.IsNull() ? 0 : p.AsFloat();
    const double parte = ++n == total ? rtl::RoundDecimal(resto, 2)
                                      : rtl::RoundDecimal(valor * percentual / 100, 2);
    resto -= parte;
    linha(linhas, parte);
  }
}

}  // namespace hostdb
