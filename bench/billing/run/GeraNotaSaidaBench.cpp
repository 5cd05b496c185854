// Saving one line of a hand-built invoice on a load with 20,000 free weighed batches: the
// weight queries (by order item and by product over the whole load) and tying the batches, in
// one transaction rolled back after each run.
#include <benchmark/benchmark.h>

#include "billing/run/GeraNotaSaida.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"

namespace {

constexpr int kPedidos = 20;
constexpr int kLotesPorItem = 1000;

struct Cenario {
  Cenario() {
    db.Params().SetValue("DATABASE NAME", ":memory:");
    db.Params().SetValue("USER NAME", "MSILVA");
    db.Open();
    hostdb::CreateSchema(db);
    hostdb::RegisterStandIns(db);
    SetDatabase1(&db);
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO)"
                 " VALUES (1, '1001', 'PICANHA')");
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA)"
                 " VALUES (1, 1, SYSDATE)");
    db.StartTransaction();
    for (int p = 1; p <= kPedidos; ++p) {
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
                   " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO)"
                   " VALUES (:P, 1, :P, SYSDATE, 1, 'F', 1)",
                   {{"P", p}});
      hostdb::Exec(
          db,
          "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
          " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_EXPEDIDO) VALUES (:P, :P, 1, :N, :N)",
          {{"P", p}, {"N", kLotesPorItem}});
      for (int l = 0; l < kLotesPorItem; ++l)
        hostdb::Exec(db,
                     "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE,"
                     " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO, PESO_EMBALAGEM)"
                     " VALUES (:ID, :P, 1, :PESO, 0.4)",
                     {{"ID", p * kLotesPorItem + l}, {"P", p}, {"PESO", 10 + l % 7}});
    }
    hostdb::Exec(db,
                 "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA,"
                 " SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (1, 1, 'G', 1)");
    db.Commit();
  }
  ~Cenario() { SetDatabase1(nullptr); }
  data::TDatabase db;
};

// One line: its weight from the first free batches, the item written and the batches tied.
void Linha(Cenario& c, std::int64_t itemPedido, benchmark::State& state) {
  c.db.StartTransaction();
  TLotes lotes = PesoDaLinha(c.db, 1, 1, itemPedido, 12);
  hostdb::Exec(c.db,
               "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO,"
               " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO)"
               " VALUES (1, 1, 1, 12, :PESO)",
               {{"PESO", lotes.Peso - lotes.PesoEmbalagem}});
  MarcaLotesDistribuidos(c.db, lotes, 1);
  state.PauseTiming();
  c.db.Rollback();
  if (lotes.Chaves.size() != 12) state.SkipWithError("batches missing");
  state.ResumeTiming();
}

void BM_LinhaPorItem(benchmark::State& state) {
  static Cenario c;
  for (auto _ : state) Linha(c, kPedidos / 2, state);
}
BENCHMARK(BM_LinhaPorItem)->Unit(benchmark::kMillisecond);

void BM_LinhaPorProdutoNoRomaneio(benchmark::State& state) {
  static Cenario c;
  for (auto _ : state) Linha(c, 0, state);
}
BENCHMARK(BM_LinhaPorProdutoNoRomaneio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
