// 100 invoices of 30 items through the Tormax form (three sheets each, carried
// over) to the recording printer, marked printed in their own transactions.
// The engine is the tests' (ZELTA_TEST_DATABASE set: the PostgreSQL server).
// Each iteration starts from invoices not yet printed.
#include <benchmark/benchmark.h>

#include <vector>

#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "platform/print/RDprint.h"
#include "printouts/saida/Layouts.h"
#include "tests/printouts/NotaFaturadaDupla.h"
#include "tests/support/HostDatabase.h"

namespace {

constexpr int kNotas = 100;
constexpr int kItens = 30;

struct Banco {
  Banco() : host(Opcoes()) {
    for (int i = 0; i < kNotas; ++i) {
      hostdb::TNotaDemo n;
      n.Itens = hostdb::ItensDemo(kItens);
      n.NumeroNota = 90000 + i;
      notas.push_back(hostdb::CriaNotaDemo(host.Db(), n).Sequencial);
    }
  }
  static testsupport::HostDatabase::Options Opcoes() {
    testsupport::HostDatabase::Options o;
    o.demoData = true;
    return o;
  }
  testsupport::HostDatabase host;
  std::vector<std::int64_t> notas;
};

void BM_Tormax100Notas30Itens(benchmark::State& state) {
  static Banco banco;
  data::TDatabase& db = banco.host.Db();
  long long paginas = 0;
  auto saida = print::SetTextPrinterOutput([&](const print::TTextPrintJob& job) {
    paginas += static_cast<long long>(job.Paginas->size());
  });
  auto setup = print::SetTextPrinterSetupDialog([](print::TPrinterSetup& s) {
    s.Preview = false;
    return true;
  });
  NotaFaturadaDupla janela(db);
  for (auto _ : state) {
    state.PauseTiming();
    hostdb::Exec(db, "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE NOTA_SAIDA >= 90000");
    janela.Seleciona(banco.notas);
    state.ResumeTiming();
    TF_Nota_Faturada* f = &janela;
    ImprimeNotaSaidaTormax(f);
  }
  print::SetTextPrinterOutput(saida);
  print::SetTextPrinterSetupDialog(setup);
  state.counters["paginas"] =
      benchmark::Counter(static_cast<double>(paginas), benchmark::Counter::kAvgIterations);
  state.counters["notas"] = kNotas;
}
BENCHMARK(BM_Tormax100Notas30Itens)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
