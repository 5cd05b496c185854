#include "frame/search/PesquisaSQL.h"

#include "platform/data/Names.h"
#include "platform/rtl/SysUtils.h"

TPredicado PredicadoPesquisa(const std::string& operador, const std::string& valor) {
  const std::string palavra = rtl::Trim(valor);
  const std::string bind = std::string(":") + kParametroPalavra;
  if (operador == "Contendo") return {"LIKE " + bind, "%" + palavra + "%"};
  if (operador == "Iniciado") return {"LIKE " + bind, palavra + "%"};
  if (operador == "Finalizado") return {"LIKE " + bind, "%" + palavra};
  // Only the dialogs' own operators reach here; anything else compares for equality.
  for (const char* op : {"=", "<", "<=", ">", ">=", "<>"})
    if (operador == op) return {operador + " " + bind, palavra};
  return {"= " + bind, palavra};
}

int UltimaLinhaCom(const rtl::TStringList& linhas, const std::string& texto) {
  int achada = -1;
  for (int i = 0; i < linhas.Count(); ++i)
    if (linhas[i].find(texto) != std::string::npos) achada = i;
  return achada;
}

void AplicaPesquisa(data::TQuery& q, const std::string& coluna, TCaixaPesquisa caixa,
                    const std::string& operador, const std::string& palavra) {
  rtl::TStringList linhas = q.SQL();
  const int w = UltimaLinhaCom(linhas, kMarcadorWhere);
  const int o = UltimaLinhaCom(linhas, kMarcadorOrderBy);
  if (w < 0) throw rtl::Exception("Pesquisa sem a marca da cláusula WHERE");
  if (o > w)
    for (int i = 0; i < o - w; ++i) linhas.Delete(w);
  if (coluna.empty()) {
    // Conditions the dialog adds after this one start with AND.
    linhas.Insert(w, kMarcadorWhere);
    linhas.Insert(w + 1, "WHERE 1 = 1");
    q.Close();
    q.SetSQL(linhas);
    return;
  }
  std::string expressao = data::QuotedName(coluna);
  std::string texto = palavra;
  switch (caixa) {
    case TCaixaPesquisa::Maiusculas:
      expressao = "Upper(" + expressao + ")";
      texto = rtl::AnsiUpperCase(palavra);
      break;
    case TCaixaPesquisa::Minusculas:
      expressao = "Lower(" + expressao + ")";
      texto = rtl::AnsiLowerCase(palavra);
      break;
    case TCaixaPesquisa::Identico:
      break;
  }
  const TPredicado p = PredicadoPesquisa(operador, texto);
  linhas.Insert(w, kMarcadorWhere);
  linhas.Insert(w + 1, "WHERE " + expressao + " " + p.Texto);
  q.Close();
  q.SetSQL(linhas);
  q.ParamByName(kParametroPalavra)->SetAsString(p.Valor);
}

void AplicaOrdemPesquisa(data::TQuery& q, const std::string& campo) {
  rtl::TStringList linhas = q.SQL();
  // Parameters survive a change of the text only by name; keep the word's value.
  data::TParams antes = q.Params();
  const int o = UltimaLinhaCom(linhas, kMarcadorOrderBy);
  if (o >= 0)
    while (linhas.Count() > o) linhas.Delete(linhas.Count() - 1);
  linhas.Add(kMarcadorOrderBy);
  linhas.Add("ORDER BY " + data::QuotedName(campo));
  q.Close();
  q.SetSQL(linhas);
  q.Params().AssignValues(antes);
}
