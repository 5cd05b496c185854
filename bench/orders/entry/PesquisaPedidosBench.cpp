// The order list's search over a month of a busy company: 30,000 orders of three items each in
// the month searched ("Este Mês"), with as many orders in each earlier month of history (one
// month, then two), so that the cost follows the month shown, not the history; one order in
// twenty of the history is an export order with its container, which the list leaves out order
// by order. The search builds the list query, opens it and fills the grid model with the orders
// and their items. The month's orders carry the history's first keys, or, as a plant numbers them,
// its last (BM_PesquisaDoMesDeChavesNovas): a pass that finds the month by walking the keys reads
// the whole history in that case only. BM_PesquisaDoMesNaJanela runs the same search in the order
// window itself, which also marks every listed order for its items and shows the row it is on;
// BM_PercorreListaNaJanela moves along the listed rows there, as a clerk reading them does.
// Goal: under 300 ms for the month on the embedded engine, at most 1.5 times that on the server.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "orders/entry/PesquisaPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/cxGrid.h"

namespace {

constexpr int kPedidosMes = 30000;
constexpr int kItens = 3;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 12, 31);

class Base {
 public:
  // mesNasUltimasChaves: the month searched holds the highest keys instead of the lowest.
  explicit Base(int mesesHistorico, bool mesNasUltimasChaves = false) {
    benchdb::AbreHost(db, kHoje + 0.4);
    db.StartTransaction();
    const int total = kPedidosMes * (1 + mesesHistorico);
    benchdb::Numeros(db, total * kItens);
    db.Execute("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIG')");
    db.Execute("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    db.Execute("INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_LOG_AUDITORIA) VALUES (0)");
    db.Execute(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_PEDIDOS)"
        " VALUES (1, 'MARIANA', 'MSILVA', 1)");
    db.Execute(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1,"
        " '1', 'PICANHA')");
    db.Execute(
        "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES"
        " (1, 'VENDA')");
    db.Execute(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) SELECT I, 'CLIENTE ' || I"
        " FROM BENCH_NUMERO WHERE I <= 2000");
    // Each month holds kPedidosMes orders, the last one being December, whose keys come first
    // or last.
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, FECHADO, SEQUENCIAL_CATEGORIA_PEDIDO)"
        " SELECT I, 1, I, :FIM - MOD(I, 28) - 31 * TRUNC(DECODE(:NO_FIM, 1, :TOTAL - I, I - 1) /"
        " :MES), MOD(I, 2000) + 1, 'A', MOD(I, 2), 1 FROM BENCH_NUMERO WHERE I <= :TOTAL");
    q.ParamByName("FIM")->SetAsDateTime(kHoje);
    q.ParamByName("NO_FIM")->SetAsInteger(mesNasUltimasChaves ? 1 : 0);
    q.ParamByName("MES")->SetAsInteger(kPedidosMes);
    q.ParamByName("TOTAL")->SetAsInteger(total);
    q.ExecSQL();
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, EXPEDIDO)"
        " SELECT I, TRUNC((I - 1) / 3) + 1, 1, 10, 20.5, 'P', 0 FROM BENCH_NUMERO");
    q.ExecSQL();
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER)"
        " SELECT I, I, 'MSKU' || I FROM BENCH_NUMERO WHERE I > :PRIMEIRO AND I <= :ULTIMO"
        " AND MOD(I, 20) = 0");
    // The history's orders only.
    q.ParamByName("PRIMEIRO")->SetAsInteger(mesNasUltimasChaves ? 0 : kPedidosMes);
    q.ParamByName("ULTIMO")->SetAsInteger(mesNasUltimasChaves ? total - kPedidosMes : total);
    q.ExecSQL();
    db.Commit();
    benchdb::Manutencao(db);
    // The session's company, as the host sets it before it opens the order window.
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); END;", {{"EMPRESA", 1}});
  }
  data::TDatabase db;
};

struct BaseDeChavesNovas : Base {
  explicit BaseDeChavesNovas(int mesesHistorico) : Base(mesesHistorico, true) {}
};

benchdb::PorTamanho<Base> bases;
benchdb::PorTamanho<BaseDeChavesNovas> basesDeChavesNovas;

void PesquisaDoMes(benchmark::State& state, Base& b) {
  const std::string original = pedidos::SqlListaPedidos();
  pedidos::TFiltroPedidos f;
  f.empresa = 1;
  f.periodo = 4;  // "Este Mês"
  f.texto = "";
  // One search as the list runs it: its query, the items', the grid and its footer.
  auto pesquisa = [&] {
    data::TQuery lista(&b.db);
    data::TQuery itens(&b.db);
    data::TDataSource ds;
    ds.SetDataSet(&lista);
    vcl::TcxGridDBTableView view(nullptr);
    view.SetDataSource(&ds);
    view.CreateColumn()->FieldName = "NUMERO_PEDIDO";
    view.CreateColumn()->FieldName = "VALOR_TOTAL";
    view.AddFooterSummary(view.Columns(1), vcl::skSum);
    pedidos::MontaPesquisaPedidos(lista, original, f, kHoje);
    lista.Open();
    // The items of the listed orders in one query, as the list reads them.
    itens.SetSQLText(pedidos::SqlItensPedidos());
    std::string sql = itens.SQL().Text();
    const std::string marca = "/*FILTRO*/";
    sql.replace(sql.find(marca), marca.size(),
                " AND IT.SEQUENCIAL_PEDIDO IN (SELECT P.SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO P"
                " WHERE P.CODIGO_EMPRESA = 1 AND P.DATA_EMISSAO >= :DI) ");
    itens.SetSQLText(sql);
    itens.ParamByName("CODIGO_INDICE")->SetAsFloat(0);
    itens.ParamByName("DI")->SetAsDateTime(rtl::EncodeDate(2026, 12, 1));
    itens.Open();
    view.Invalidate();
    benchmark::DoNotOptimize(view.FooterSummaryValue(0));
    return view.ViewRowCount();
  };
  benchdb::Aquece(pesquisa);
  int linhas = 0;
  for (auto _ : state) linhas = pesquisa();
  state.counters["pedidos"] = linhas;
}

void BM_PesquisaDoMes(benchmark::State& state) {
  PesquisaDoMes(state, bases.De(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PesquisaDoMes)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PesquisaDoMesDeChavesNovas(benchmark::State& state) {
  PesquisaDoMes(state, basesDeChavesNovas.De(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PesquisaDoMesDeChavesNovas)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The order window shown on the base, its period "Este Mês".
TF_DigitacaoPedido* JanelaDoMes(Base& b) {
  IniciaModulo();
  SincronizaModulo(b.db.Handle());
  auto* lista = vcl::Create<TF_DigitacaoPedido>(nullptr);
  lista->Show();
  lista->ComboPeriodo->UserSelect(4);
  return lista;
}

void BM_PesquisaDoMesNaJanela(benchmark::State& state) {
  auto* lista = JanelaDoMes(basesDeChavesNovas.De(static_cast<int>(state.range(0))));
  auto localiza = [lista] {
    vcl::UserClick(lista->B_Localiza);
    return lista->MainTable->RecordCount();
  };
  benchdb::Aquece(localiza);
  for (auto _ : state) localiza();
  state.counters["pedidos"] = lista->MainTable->RecordCount();
  lista->Free();
  FinalizaModulo();
}
BENCHMARK(BM_PesquisaDoMesNaJanela)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The clerk goes down the month's list one row at a time, clicking each: the window asks, for
// the row it is on, whether the order was moved from another company.
void BM_PercorreListaNaJanela(benchmark::State& state) {
  auto* lista = JanelaDoMes(basesDeChavesNovas.De(static_cast<int>(state.range(0))));
  vcl::UserClick(lista->B_Localiza);
  const int linhas = lista->view_Pedido->ViewRowCount();
  int linha = 0;
  for (auto _ : state) {
    linha = (linha + 1) % linhas;
    lista->view_Pedido->UserClickCell(linha, 0);
  }
  state.counters["pedidos"] = linhas;
  lista->Free();
  FinalizaModulo();
}
BENCHMARK(BM_PercorreListaNaJanela)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return benchdb::Executa(argc, argv, [] {
    SetDatabase1(nullptr);
    bases.Fecha();
    basesDeChavesNovas.Fecha();
  });
}
