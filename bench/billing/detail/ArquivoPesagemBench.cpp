// Importing a load's weighing files: 30 orders, 2,000 weighed boxes each, read, checked and
// written in one transaction (rolled back after each run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "billing/detail/ArquivoPesagem.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"

namespace {

constexpr int kPedidos = 30;
constexpr int kLinhas = 2000;

struct Cenario {
  Cenario() {
    db.Params().SetValue("DATABASE NAME", ":memory:");
    db.Params().SetValue("USER NAME", "MSILVA");
    db.Open();
    hostdb::CreateSchema(db);
    hostdb::RegisterStandIns(db);
    SetDatabase1(&db);
    pasta = std::filesystem::temp_directory_path() / "zelta-bench-pesagem";
    std::filesystem::create_directories(pasta);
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
      std::ofstream f(pasta / NomeArquivoPesagem(p), std::ios::binary);
      char linha[96];
      for (int i = 0; i < kLinhas; ++i) {
        std::snprintf(linha, sizeof linha,
                      "%06d %08d 001"
                      "         "
                      "1001"
                      "      "
                      "%04d,%03d 000,450   1    20261215 0830\r\n",
                      p, i + 1, 10 + i % 20, i % 1000);
        f << linha;
      }
    }
  }
  ~Cenario() {
    SetDatabase1(nullptr);
    std::filesystem::remove_all(pasta);
  }
  data::TDatabase db;
  std::filesystem::path pasta;
};

void BM_ImportaPesos(benchmark::State& state) {
  static Cenario c;
  for (auto _ : state) {
    c.db.StartTransaction();
    int linhas = ImportaPesosRomaneio(c.db, 1, c.pasta.string() + "/");
    state.PauseTiming();
    c.db.Rollback();
    if (linhas != kPedidos * kLinhas) state.SkipWithError("lines missing");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPedidos * kLinhas);
}
BENCHMARK(BM_ImportaPesos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
