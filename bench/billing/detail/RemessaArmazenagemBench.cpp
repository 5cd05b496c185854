// A warehouse's return file of 50,000 boxes over 25 orders: every line checked, the orders'
// and products' totals checked and the import applied, in one transaction (rolled back after
// each run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "billing/detail/RemessaArmazenagem.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"

namespace {

constexpr int kPedidos = 25;
constexpr int kLinhas = 50000;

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
    for (int p = 1; p <= kPedidos; ++p) {
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
                   " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO)"
                   " VALUES (:P, 1, :P, SYSDATE, 1, 'A', 1)",
                   {{"P", p}});
      hostdb::Exec(db,
                   "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                   " SEQUENCIAL_PRODUTO, QUANTIDADE, MODO_EMBARQUE) VALUES (:P, :P, 1, 2000, 'B')",
                   {{"P", p}});
    }
    layout = {{"SEQUENCIAL_PEDIDO", 1, 6}, {"CODIGO_PRODUTO", 7, 6}, {"PESO", 13, 8},
              {"CODIGO_BARRA", 21, 20}};
    char linha[64];
    for (int i = 0; i < kLinhas; ++i) {
      std::snprintf(linha, sizeof linha, "%06d  1001%8.3f%020d\r\n", 1 + i % kPedidos,
                    10 + (i % 200) / 10.0, i + 1);
      arquivo.insert(arquivo.end(), linha, linha + std::char_traits<char>::length(linha));
    }
  }
  ~Cenario() { SetDatabase1(nullptr); }
  data::TDatabase db;
  std::vector<TCampoLayoutRemessa> layout;
  rtl::Bytes arquivo;
};

void BM_ImportaRemessaArmazenagem(benchmark::State& state) {
  static Cenario c;
  for (auto _ : state) {
    c.db.StartTransaction();
    TSituacaoRemessa s = ImportaRemessaArmazenagem(c.db, 1, c.layout, c.arquivo);
    state.PauseTiming();
    const int lotes = static_cast<int>(
        hostdb::Scalar(c.db, "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE").AsInteger());
    c.db.Rollback();
    if (!s.Importado || s.Obrigatorias > 0 || lotes != kLinhas)
      state.SkipWithError("import not applied");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_ImportaRemessaArmazenagem)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
