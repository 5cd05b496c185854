// The billing run's slips of a load of 100 invoices with two titles each (200 slips): numbers
// drawn, engine titles filled, PDFs written and stored with their typeable lines, as the
// billing run calls the slip window. Each iteration starts from titles without slips.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "finance/slips/U_EdocImpressaoBoleto.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

namespace {

constexpr int kNotas = 100;

struct Banco {
  Banco() {
    db.Params().SetValue("DATABASE NAME", ":memory:");
    db.Params().SetValue("USER NAME", "MSILVA");
    db.Open();
    hostdb::CreateSchema(db);
    hostdb::RegisterStandIns(db);
    hostdb::LoadDemoData(db, "bench-demo");
    db.StartTransaction();
    for (int i = 0; i < kNotas; ++i)
      notas.push_back(hostdb::CriaNotaBoletoDemo(db, 341, 5000 + i, 2).Nota);
    db.Commit();
    SetDatabase1(&db);
  }
  data::TDatabase db;
  std::vector<std::int64_t> notas;
};

void BM_BoletosFaturamento200(benchmark::State& state) {
  static Banco banco;
  char modelo[] = "/tmp/zelta-bench-boletos-XXXXXX";
  const std::string pasta = ::mkdtemp(modelo);
  ::setenv("TMPDIR", pasta.c_str(), 1);
  long long boletos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    hostdb::Exec(banco.db, "DELETE FROM ZELTA_FIN.TITULO_RECEBER_BOLETO");
    hostdb::Exec(banco.db,
                 "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL,"
                 " LINHA_DIGITAVEL_BOLETO = NULL");
    LimpaClausulaIn(9);
    for (auto n : banco.notas) InsereClausulaIn(9, rtl::Variant(static_cast<long long>(n)));
    state.ResumeTiming();
    auto* janela = vcl::Create<TF_eDocImpressaoBoleto>(nullptr);
    janela->Faturamento = 1;
    janela->Empresa = hostdb::kEmpresaBoletos;
    if (!janela->GerenciarGeracaoBoleto(opVisualizar, false, false))
      state.SkipWithError("a geração falhou");
    janela->Free();
    state.PauseTiming();
    boletos = hostdb::Scalar(banco.db, "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_BOLETO")
                  .AsInteger();
    state.ResumeTiming();
  }
  state.counters["boletos"] = static_cast<double>(boletos);
  std::error_code erro;
  std::filesystem::remove_all(pasta, erro);
}
BENCHMARK(BM_BoletosFaturamento200)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
