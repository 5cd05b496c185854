// ">>" of the load-building window over 1,000 closed orders of the day: the free orders read, a
// new load made, the company's overdue titles read once and each order's client looked up in
// them, all attached in one transaction, the load renumbered, its weight summed and both lists
// read again. The company holds as many orders again already on loads (then twice as many), with
// their receivables and cheques, paid but for a few clients' overdue ones, so that the cost
// should follow the orders added, not the history. Goal: under 1 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchDatabase.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "orders/entry/MontagemRomaneioPedido.h"
#include "platform/data/DBTables.h"

namespace {

constexpr int kPedidos = 1000;
// A year of a distributor's receivables beside each history's orders; the cheques a tenth of them.
constexpr int kTitulosPorPedido = 20;
constexpr int kClientes = 300;
constexpr int kClientesEmAtraso = 10;
const rtl::TDateTime kHoje = rtl::EncodeDate(2026, 12, 31);

class Base {
 public:
  explicit Base(int historico) {
    benchdb::AbreHost(db, kHoje + 0.4);
    db.StartTransaction();
    const int total = kPedidos * (1 + historico);
    const int titulos = kTitulosPorPedido * kPedidos * historico;
    benchdb::Numeros(db, std::max(total * 2, titulos));
    db.Execute("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIG')");
    db.Execute("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, VALIDA_CLIENTE_DEV_ROMANEIO)"
               " VALUES (1, 1)");
    db.Execute("INSERT INTO ZELTA.CONFIG_ZELTA (ATIVA_LOG_AUDITORIA) VALUES (0)");
    db.Execute(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ALTERAR_PEDIDOS)"
        " VALUES (1, 'MARIANA', 'MSILVA', 0)");
    db.Execute(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO)"
        " VALUES (1, '1', 'PICANHA', 1.2)");
    db.Execute(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) SELECT I,"
        " 'CLIENTE ' || I, I FROM BENCH_NUMERO WHERE I <= " +
        std::to_string(kClientes + kClientesEmAtraso));
    db.Execute(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (1, 'COBRANCA', 'CO')");
    db.Execute(
        "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES"
        " (1, 'VENDA')");
    db.Execute(
        "INSERT INTO ZELTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO) VALUES"
        " (1, 'CENTRO')");
    // The first kPedidos orders are today's, free; the others are on loads of earlier days.
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, FECHADO, SEQUENCIAL_CATEGORIA_PEDIDO,"
        " SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO)"
        " SELECT I, 1, I, CASE WHEN I <= :N THEN :HOJE ELSE :HOJE - 1 - MOD(I, 60) END,"
        " MOD(I, 300) + 1, 'A', 1, 1, 1,"
        " CASE WHEN I <= :N THEN NULL ELSE 100000 + TRUNC(I / 20) END,"
        " CASE WHEN I <= :N THEN 0 ELSE MOD(I, 20) + 1 END"
        " FROM BENCH_NUMERO WHERE I <= :TOTAL");
    q.ParamByName("N")->SetAsInteger(kPedidos);
    q.ParamByName("HOJE")->SetAsDateTime(kHoje);
    q.ParamByName("TOTAL")->SetAsInteger(total);
    q.ExecSQL();
    // The earlier days' loads those orders are on, twenty orders each.
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO)"
        " SELECT 100000 + I, 1, :HOJE - 1 - MOD(I, 60), 'A' FROM BENCH_NUMERO"
        " WHERE I BETWEEN TRUNC((:N + 1) / 20) AND TRUNC(:TOTAL / 20)");
    q.ParamByName("N")->SetAsInteger(kPedidos);
    q.ParamByName("HOJE")->SetAsDateTime(kHoje);
    q.ParamByName("TOTAL")->SetAsInteger(total);
    q.ExecSQL();
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, EXPEDIDO)"
        " SELECT I, TRUNC((I - 1) / 2) + 1, 1, 10, 20.5, 'P', 0 FROM BENCH_NUMERO");
    q.ExecSQL();
    // The history's titles and cheques, all paid; the clients with none of today's orders each
    // hold one overdue title, so that the check finds some and skips no order.
    q.SetSQLText(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
        " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA,"
        " DATA_EMISSAO, DATA_VENCIMENTO, VALOR, VALOR_RECEBIDO, DATA_BAIXA)"
        " SELECT I, 1, 1, 'T-' || I, MOD(I, :CLIENTES) + 1, 1, :HOJE - 30 - MOD(I, 365),"
        " :HOJE - MOD(I, 365), 100, 100, :HOJE - MOD(I, 365) FROM BENCH_NUMERO WHERE I <= :N");
    q.ParamByName("CLIENTES")->SetAsInteger(kClientes);
    q.ParamByName("HOJE")->SetAsDateTime(kHoje);
    q.ParamByName("N")->SetAsInteger(titulos);
    q.ExecSQL();
    q.SetSQLText(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
        " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA,"
        " DATA_EMISSAO, DATA_VENCIMENTO, VALOR, VALOR_RECEBIDO)"
        " SELECT :N + I, 1, 1, 'T-' || (:N + I), :CLIENTES + I, 1, :HOJE - 40, :HOJE - 10, 100, 0"
        " FROM BENCH_NUMERO WHERE I <= :ATRASO");
    q.ParamByName("N")->SetAsInteger(titulos);
    q.ParamByName("CLIENTES")->SetAsInteger(kClientes);
    q.ParamByName("HOJE")->SetAsDateTime(kHoje);
    q.ParamByName("ATRASO")->SetAsInteger(kClientesEmAtraso);
    q.ExecSQL();
    q.SetSQLText(
        "INSERT INTO ZELTA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
        " NUMERO_CHEQUE, VALOR, VENCIMENTO, DATA_BAIXA) SELECT I, 1, MOD(I, :CLIENTES) + 1,"
        " 'CH-' || I, 100, :HOJE - MOD(I, 365), :HOJE - MOD(I, 365) FROM BENCH_NUMERO"
        " WHERE I <= :N");
    q.ParamByName("CLIENTES")->SetAsInteger(kClientes);
    q.ParamByName("HOJE")->SetAsDateTime(kHoje);
    q.ParamByName("N")->SetAsInteger(titulos / 10);
    q.ExecSQL();
    db.Commit();
    benchdb::Manutencao(db);
    SetDatabase1(&db);
  }
  data::TDatabase db;
};

benchdb::PorTamanho<Base> bases;

void AbreListas(data::TQuery& pedidos, data::TQuery& carga, std::int64_t romaneio) {
  pedidos.Close();
  pedidos.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  pedidos.ParamByName("REGIAO")->SetAsInteger(0);
  pedidos.ParamByName("FILTRAR_DATA")->SetAsInteger(1);
  pedidos.ParamByName("VISUALIZA_PEDIDOS_USUARIO")->SetAsInteger(0);
  pedidos.ParamByName("DATA_INICIAL")->SetAsDateTime(kHoje);
  pedidos.ParamByName("DATA_FINAL")->SetAsDateTime(kHoje);
  pedidos.Open();
  if (romaneio == 0) return;
  carga.Close();
  carga.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  carga.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  carga.Open();
}

void BM_AdicionaTodos(benchmark::State& state) {
  Base& b = bases.De(static_cast<int>(state.range(0)));
  SetDatabase1(&b.db);
  data::TQuery pedidos(&b.db), carga(&b.db);
  pedidos.SetSQLText(montagem::SqlPedidosDisponiveis(montagem::TCriterio::Regiao, false, false));
  carga.SetSQLText(montagem::SqlPedidosRomaneio(false));
  int anexados = 0;
  double peso = 0;
  for (auto _ : state) {
    state.PauseTiming();
    AbreListas(pedidos, carga, 0);
    state.ResumeTiming();
    std::vector<montagem::TPedidoIncluir> incluir;
    // As the window does: the overdue titles read once for the add, then looked up per order.
    const std::map<std::int64_t, rtl::TDateTime> vencidos = montagem::VencimentosMaisAntigos(1);
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
      montagem::TPedidoIncluir p;
      p.pedido = pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
      p.numero = pedidos.FieldByName("NUMERO_PEDIDO")->AsString();
      p.ordem = static_cast<int>(incluir.size()) + 1;
      if (vencidos.count(pedidos.FieldByName("CODIGO_CLIENTE")->AsInteger())) continue;
      p.usuario = "MSILVA";
      p.data = kHoje;
      incluir.push_back(p);
    }
    const std::int64_t romaneio = montagem::CriaRomaneio(incluir.front().pedido);
    montagem::IncluiPedidos(romaneio, incluir);
    montagem::RenumeraRomaneio(romaneio, false);
    peso = montagem::PesoRomaneio(romaneio);
    AbreListas(pedidos, carga, romaneio);
    anexados = montagem::QuantidadePedidosRomaneio(romaneio);
    state.PauseTiming();
    b.db.Execute("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0"
                 " WHERE SEQUENCIAL_ROMANEIO = " +
                 std::to_string(romaneio));
    b.db.Execute("DELETE FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = " +
                 std::to_string(romaneio));
    state.ResumeTiming();
  }
  state.counters["pedidos"] = anexados;
  state.counters["peso"] = peso;
}
BENCHMARK(BM_AdicionaTodos)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The clients with overdue titles or returned cheques alone, read once for each add.
void BM_ClientesEmAtraso(benchmark::State& state) {
  Base& b = bases.De(static_cast<int>(state.range(0)));
  SetDatabase1(&b.db);
  std::size_t clientes = 0;
  for (auto _ : state) clientes = montagem::VencimentosMaisAntigos(1).size();
  state.counters["clientes"] = static_cast<double>(clientes);
}
BENCHMARK(BM_ClientesEmAtraso)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SetDatabase1(nullptr);
  bases.Fecha();
  return 0;
}
