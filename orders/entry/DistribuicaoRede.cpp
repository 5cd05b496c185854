#include "orders/entry/DistribuicaoRede.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

namespace distribuicao {

namespace {

constexpr const char* kTabela = "ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE";
// The rows of the order's items.
constexpr const char* kLinhasPedido =
    " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT IT.SEQUENCIAL_ITEM_PEDIDO"
    " FROM ZELTA_VEN.ITEM_PEDIDO IT WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

struct TNomes {
  std::array<std::string, kLojas> cliente, quantidade;
  TNomes() {
    for (int n = 1; n <= kLojas; ++n) {
      cliente[n - 1] = "CODIGO_CLIENTE_" + std::to_string(n);
      quantidade[n - 1] = "QUANTIDADE_" + std::to_string(n);
    }
  }
};
const TNomes& Nomes() {
  static const TNomes nomes;
  return nomes;
}
void ConfereColuna(int n) {
  if (n < 1 || n > kLojas)
    throw rtl::Exception("Coluna de distribuição inválida: " + std::to_string(n));
}

}  // namespace

const std::string& ColunaCliente(int n) {
  ConfereColuna(n);
  return Nomes().cliente[static_cast<size_t>(n - 1)];
}

const std::string& ColunaQuantidade(int n) {
  ConfereColuna(n);
  return Nomes().quantidade[static_cast<size_t>(n - 1)];
}

bool CriaLinhaItem(const rtl::Variant& pedido, const rtl::Variant& item) {
  data::TDatabase& db = Database1();
  {
    data::TQuery existe(&db);
    existe.SetSQLText(std::string("SELECT COUNT(*) FROM ") + kTabela +
                      " WHERE SEQUENCIAL_ITEM_PEDIDO = :I");
    existe.ParamByName("I")->SetValue(item);
    existe.Open();
    if (existe.Fields()[0]->AsInteger() > 0) return false;
  }
  // The stores of the order's other rows: all carry the same in the same slot.
  std::string colunas;
  for (int n = 1; n <= kLojas; ++n) colunas += ", D." + ColunaCliente(n);
  data::TQuery lojas(&db);
  lojas.SetSQLText("SELECT D.ID_PEDIDO_DISTRIBUICAO_REDE" + colunas + " FROM " + kTabela +
                   " D JOIN ZELTA_VEN.ITEM_PEDIDO IT"
                   " ON IT.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO"
                   " WHERE IT.SEQUENCIAL_PEDIDO = :P AND D.SEQUENCIAL_ITEM_PEDIDO <> :I"
                   " ORDER BY D.ID_PEDIDO_DISTRIBUICAO_REDE");
  lojas.ParamByName("P")->SetValue(pedido);
  lojas.ParamByName("I")->SetValue(item);
  lojas.Open();
  std::string nomes, valores;
  for (int n = 1; n <= kLojas; ++n) {
    nomes += ", " + ColunaCliente(n);
    valores += ", :C" + std::to_string(n);
  }
  data::TQuery insere(&db);
  insere.SetSQLText(std::string("INSERT INTO ") + kTabela +
                    " (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO" + nomes +
                    ") SELECT ZELTA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, :I" + valores +
                    " FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM " + kTabela +
                    " WHERE SEQUENCIAL_ITEM_PEDIDO = :I)");
  insere.ParamByName("I")->SetValue(item);
  for (int n = 1; n <= kLojas; ++n)
    insere.ParamByName("C" + std::to_string(n))
        ->SetValue(lojas.IsEmpty() ? rtl::Variant() : lojas.FieldByName(ColunaCliente(n))->Value());
  insere.ExecSQL();
  return insere.RowsAffected() > 0;
}

std::int64_t CriaLinhasFaltantes(const rtl::Variant& pedido) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("INSERT INTO ") + kTabela +
               " (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)"
               " SELECT ZELTA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, IT.SEQUENCIAL_ITEM_PEDIDO"
               " FROM ZELTA_VEN.ITEM_PEDIDO IT WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
               " AND NOT EXISTS (SELECT 1 FROM " +
               kTabela + " D WHERE D.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO)");
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
  q.ExecSQL();
  return q.RowsAffected();
}

std::string SqlLocalizaColuna() {
  std::string sql = "SELECT X.CODIGO_CLIENTE, X.COLUNA FROM (";
  for (int n = 1; n <= kLojas; ++n) {
    const std::string& c = ColunaCliente(n);
    if (n > 1) sql += " UNION ALL ";
    sql +=
        "SELECT D." + c + " CODIGO_CLIENTE, " + std::to_string(n) + " COLUNA FROM " + kTabela +
        " D JOIN ZELTA_VEN.ITEM_PEDIDO IT ON IT.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO"
        " WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND D." +
        c + " IS NOT NULL GROUP BY D." + c;
  }
  return sql + ") X";
}

std::vector<TLojaColuna> LocalizaColunas(const rtl::Variant& pedido, const rtl::Variant& cliente) {
  data::TQuery q(&Database1());
  std::string sql = SqlLocalizaColuna();
  if (!cliente.IsNull()) sql += " WHERE X.CODIGO_CLIENTE = :CODIGO_CLIENTE";
  q.SetSQLText(sql + " ORDER BY X.COLUNA");
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
  if (!cliente.IsNull()) q.ParamByName("CODIGO_CLIENTE")->SetValue(cliente);
  q.Open();
  std::vector<TLojaColuna> r;
  for (; !q.Eof(); q.Next())
    r.push_back({q.Fields()[0]->Value(), static_cast<int>(q.Fields()[1]->AsInteger())});
  return r;
}

void GravaColuna(const rtl::Variant& pedido, int coluna, const rtl::Variant& cliente) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("UPDATE ") + kTabela + " SET " + ColunaCliente(coluna) +
               " = :CODIGO_CLIENTE" + kLinhasPedido);
  q.ParamByName("CODIGO_CLIENTE")->SetValue(cliente);
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
  q.ExecSQL();
}

int AdicionaLoja(const rtl::Variant& pedido, const rtl::Variant& cliente) {
  data::TDatabase& db = Database1();
  // The order's row held until the step ends: two clerks choosing stores for the same order
  // take the free slots one after the other.
  {
    data::TQuery trava(&db);
    trava.SetSQLText(
        "UPDATE ZELTA_VEN.PEDIDO SET DISTRIBUICAO_REDE = DISTRIBUICAO_REDE"
        " WHERE SEQUENCIAL_PEDIDO = :P");
    trava.ParamByName("P")->SetValue(pedido);
    trava.ExecSQL();
  }
  std::set<int> ocupadas;
  for (const TLojaColuna& l : LocalizaColunas(pedido)) {
    if (l.cliente.AsFloat() == cliente.AsFloat()) return l.coluna;
    ocupadas.insert(l.coluna);
  }
  for (int n = 1; n <= kLojas; ++n) {
    if (ocupadas.count(n)) continue;
    // A slot freed by an unticked store keeps that store's quantities: the new one starts
    // without them.
    data::TQuery q(&db);
    q.SetSQLText(std::string("UPDATE ") + kTabela + " SET " + ColunaCliente(n) +
                 " = :CODIGO_CLIENTE, " + ColunaQuantidade(n) + " = NULL" + kLinhasPedido);
    q.ParamByName("CODIGO_CLIENTE")->SetValue(cliente);
    q.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
    q.ExecSQL();
    return n;
  }
  return 0;
}

bool RemoveLoja(const rtl::Variant& pedido, const rtl::Variant& cliente) {
  std::vector<TLojaColuna> colunas = LocalizaColunas(pedido, cliente);
  for (const TLojaColuna& l : colunas) {
    data::TQuery q(&Database1());
    q.SetSQLText(std::string("UPDATE ") + kTabela + " SET " + ColunaCliente(l.coluna) + " = NULL" +
                 kLinhasPedido);
    q.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
    q.ExecSQL();
  }
  return !colunas.empty();
}

void ExcluiLinhas(const rtl::Variant& pedido) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("DELETE FROM ") + kTabela + kLinhasPedido);
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(pedido);
  q.ExecSQL();
}

double SomaQuantidades(const std::vector<rtl::Variant>& quantidades, const rtl::Variant& novoValor,
                       int coluna) {
  double novo = 0;
  if (novoValor.Type() == rtl::VarType::Text) {
    const std::string t = rtl::Trim(novoValor.AsString());
    if (!t.empty()) novo = rtl::StrToFloat(t);
  } else if (!novoValor.IsNull()) {
    novo = novoValor.AsFloat();
  }
  double total = 0;
  for (int n = 1; n <= kLojas; ++n) {
    if (n == coluna) {
      total += novo;
      continue;
    }
    const size_t i = static_cast<size_t>(n - 1);
    if (i < quantidades.size() && !quantidades[i].IsNull()) total += quantidades[i].AsFloat();
  }
  return total;
}

std::string TituloColuna(const rtl::Variant& cliente, const std::string& fantasia) {
  std::string codigo;
  if (!cliente.IsNull()) {
    const double c = cliente.AsFloat();
    codigo = c == std::floor(c) ? std::to_string(static_cast<std::int64_t>(c)) : cliente.AsString();
  }
  const std::u16string nome = rtl::Utf8ToUtf16(fantasia);
  return codigo + "\r" + rtl::Utf16ToUtf8(nome.substr(0, std::min<size_t>(11, nome.size())));
}

}  // namespace distribuicao
