// Stand-in of the database's product composition:
//   ZELTA_VEN.PKG_PRODUTO.PPL_COMPOSICAO(produto)  (rows)
//       every component of the product through all the levels of its composition
//       (ZELTA_VEN.COMPOSICAO), each with the product it belongs to at the top: the main
//       product and its material, the component and its material, the component's quantity
//       in one unit of the main product and its level (1 for the main product's own
//       children). A product without composition gives no rows.
#include <set>
#include <vector>

#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/StoredCode.h"

namespace hostdb {

namespace {

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

struct Componente {
  rtl::Variant produto, material;
  double quantidade;
};

std::vector<Componente> Filhos(data::TDatabase& db, const rtl::Variant& produto) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT C.SEQUENCIAL_PRODUTO_FILHO, P.CODIGO_MATERIAL, NVL(C.QUANTIDADE, 0) QUANTIDADE"
      "  FROM ZELTA_VEN.COMPOSICAO C"
      "  LEFT JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO"
      " WHERE C.SEQUENCIAL_PRODUTO = :P ORDER BY C.SEQUENCIAL_PRODUTO_FILHO");
  q.ParamByName("P")->SetDataType(data::ftFloat);
  q.ParamByName("P")->SetValue(produto);
  std::vector<Componente> r;
  for (q.Open(); !q.Eof(); q.Next())
    r.push_back({q.Fields()[0]->Value(), q.Fields()[1]->Value(), Numero(q.Fields()[2]->Value())});
  return r;
}

std::vector<std::vector<rtl::Variant>> Composicao(data::StoredCall& c) {
  data::TDatabase& db = c.Database();
  const rtl::Variant principal = c.Arg(0);
  std::vector<std::vector<rtl::Variant>> linhas;
  if (principal.IsNull()) return linhas;
  data::TQuery m(&db);
  m.SetSQLText("SELECT CODIGO_MATERIAL FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P");
  m.ParamByName("P")->SetDataType(data::ftFloat);
  m.ParamByName("P")->SetValue(principal);
  m.Open();
  const rtl::Variant materialPrincipal = m.IsEmpty() ? rtl::Variant() : m.Fields()[0]->Value();
  // A product that holds itself, directly or further down, is walked once per branch.
  std::set<double> caminho{Numero(principal)};
  auto desce = [&](auto&& self, const rtl::Variant& produto, double fator, int nivel) -> void {
    for (const Componente& f : Filhos(db, produto)) {
      const double chave = Numero(f.produto);
      if (caminho.count(chave)) continue;
      const double quantidade = fator * f.quantidade;
      linhas.push_back({principal, materialPrincipal, f.produto, f.material,
                        rtl::Variant(quantidade), rtl::Variant(static_cast<double>(nivel))});
      caminho.insert(chave);
      self(self, f.produto, quantidade, nivel + 1);
      caminho.erase(chave);
    }
  };
  desce(desce, principal, 1.0, 1);
  return linhas;
}

}  // namespace

void RegisterProductCompositionStandIns(data::TDatabase& db) {
  db.StoredCode().RegisterPipelined(
      "ZELTA_VEN.PKG_PRODUTO.PPL_COMPOSICAO",
      data::PipelinedRoutine{{"SEQUENCIAL_PRODUTO_PRINCIPAL NUMBER",
                              "CODIGO_MATERIAL_PRINCIPAL NUMBER", "SEQUENCIAL_PRODUTO NUMBER",
                              "CODIGO_MATERIAL NUMBER", "QUANTIDADE NUMBER", "NIVEL NUMBER"},
                             1,
                             Composicao});
}

}  // namespace hostdb
