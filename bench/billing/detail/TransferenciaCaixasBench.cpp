// 5,000 shipped boxes of a local order moved to an order of the master database behind the
// MASTER link: one block per box across both databases, the items recounted, the moved boxes'
// consistency rows deleted and a control row each. Rolled back after each run.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "billing/detail/TransferenciaCaixas.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"

namespace {

constexpr int kCaixas = 5000;

struct Cenario {
  Cenario() {
    db.Params().SetValue("DATABASE NAME", ":memory:");
    db.Params().SetValue("MASTER DATABASE", ":memory:");
    db.Params().SetValue("USER NAME", "MSILVA");
    db.Open();
    hostdb::CreateSchema(db);
    db.PrepareMasterDatabase([](data::TDatabase& m) { hostdb::CreateSchema(m); });
    hostdb::RegisterStandIns(db);
    db.StartTransaction();
    for (const std::string em : {"", "@MASTER"}) {
      hostdb::Exec(db, "INSERT INTO ZELTA_VEN.PRODUTO" + em +
                           " (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, '1',"
                           " 'PICANHA')");
      hostdb::Exec(db, "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO" + em +
                           " (SEQUENCIAL_CATEGORIA_PEDIDO, GERA_CONSISTENCIA_ENTRADA)"
                           " VALUES (1, 1)");
    }
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
                 " DATA_EMISSAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO)"
                 " VALUES (1, 1, 1, SYSDATE, 1, 1)");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.PEDIDO@MASTER (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
                 " NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO)"
                 " VALUES (2, 1, 2, SYSDATE, 1, 1)");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO,"
                 " SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (1, 1, 1)");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.ITEM_PEDIDO@MASTER (SEQUENCIAL_ITEM_PEDIDO,"
                 " SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (2, 2, 1)");
    for (int i = 1; i <= kCaixas; ++i) {
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE,"
                   " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO, NUMERO_CAIXA, QUANTIDADE)"
                   " VALUES (:I, 1, 1, 18.5, :C, 1)",
                   {{"I", i}, {"C", 100000 + i}});
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_VEN.CONSISTENCIA_ITEM_RECEPCAO"
                   " (ID_CONSISTENCIA_ITEM_RECEPCAO, SEQUENCIAL_PEDIDO, NUMERO_CAIXA)"
                   " VALUES (:I, 1, :C)",
                   {{"I", i}, {"C", 100000 + i}});
      caixas.push_back({static_cast<double>(i), 100000.0 + i, 1, "00000001 - PICANHA"});
    }
    db.Commit();
  }
  data::TDatabase db;
  std::vector<transferencia::Caixa> caixas;
};

transferencia::Movimento Move(double sai, double recebe, const std::string& linkSai,
                              const std::string& linkRecebe,
                              std::vector<transferencia::Caixa> caixas) {
  transferencia::Movimento m;
  m.pedidoSai = sai;
  m.pedidoRecebe = recebe;
  m.linkSai = linkSai;
  m.linkRecebe = linkRecebe;
  m.caixas = std::move(caixas);
  return m;
}

// The boxes an order holds now, as the window lists them.
std::vector<transferencia::Caixa> CaixasDoPedido(data::TDatabase& db, const std::string& link,
                                                 double pedido) {
  data::TQuery q(&db);
  q.SetSQLText(transferencia::SqlCaixas(link));
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
  q.ParamByName("CODIGO_PRODUTO")->SetAsFloat(0);
  q.Open();
  std::vector<transferencia::Caixa> caixas;
  for (; !q.Eof(); q.Next())
    caixas.push_back({q.FieldByName("ID_ITEM_PEDIDO_LOTE")->AsFloat(),
                      q.FieldByName("NUMERO_CAIXA")->AsFloat(), 1, ""});
  return caixas;
}

void BM_TransferirCaixasLocalParaRemoto(benchmark::State& state) {
  static Cenario c;
  const transferencia::Movimento m =
      Move(1, 2, transferencia::kLocal, transferencia::kRemoto, c.caixas);
  for (auto _ : state) {
    c.db.StartTransaction();
    transferencia::Resultado r = transferencia::TransferirCaixas(c.db, m);
    state.PauseTiming();
    if (r.movidas != kCaixas) state.SkipWithError("not every box moved");
    c.db.Rollback();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TransferirCaixasLocalParaRemoto)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same move in a transaction of its own, committed over both files; the boxes are moved
// back (untimed) after each run.
void BM_TransferirCaixasLocalParaRemotoComCommit(benchmark::State& state) {
  static Cenario c;
  transferencia::Movimento ida =
      Move(1, 2, transferencia::kLocal, transferencia::kRemoto, c.caixas);
  for (auto _ : state) {
    transferencia::Resultado r = transferencia::TransferirCaixas(c.db, ida);
    state.PauseTiming();
    if (r.movidas != kCaixas) state.SkipWithError("not every box moved");
    transferencia::TransferirCaixas(c.db, Move(2, 1, transferencia::kRemoto, transferencia::kLocal,
                                               CaixasDoPedido(c.db, transferencia::kRemoto, 2)));
    ida.caixas = CaixasDoPedido(c.db, transferencia::kLocal, 1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TransferirCaixasLocalParaRemotoComCommit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
