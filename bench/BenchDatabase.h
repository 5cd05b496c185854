#pragma once
// The engine a benchmark's fixture opens. ZELTA_BENCH_DATABASE, when set, names a PostgreSQL
// server (postgresql://...) on which the fixture gets a scratch database of its own, dropped when
// the fixture closes; unset, the embedded engine in memory.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "hostdb/ChaveSegredos.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Scrambler.h"

namespace benchdb {

// The program's benchmarks, windows without a screen of their own, then `aoFim` (the fixtures
// dropped while their connections can still be opened); main's exit status.
template <class Fim>
int Executa(int argc, char** argv, Fim aoFim) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The demo stores its secrets under the installation's key: a run given none makes a key of
  // its own, as the host does beside a new database, and removes it at its end.
  std::string pastaChave;
  if (!std::getenv(rtl::kSecretsKeyVariable)) {
    char modelo[] = "/tmp/zelta-bench-XXXXXX";
    if (::mkdtemp(modelo)) {
      pastaChave = modelo;
      hostdb::PreparaChaveSegredos(pastaChave + "/chave");
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  aoFim();
  std::error_code ec;
  if (!pastaChave.empty()) std::filesystem::remove_all(pastaChave, ec);
  return 0;
}

inline std::string Servidor() {
  const char* v = std::getenv("ZELTA_BENCH_DATABASE");
  return v ? v : "";
}

inline bool NoServidor() {
  return !Servidor().empty();
}

// Points the session at a fresh database of the benchmark's engine (before Open).
inline void UsaBanco(data::TDatabase& db) {
  std::string servidor = Servidor();
  if (servidor.empty()) {
    db.Params().SetValue("DATABASE NAME", ":memory:");
    return;
  }
  db.Params().SetValue("DATABASE NAME", servidor);
  db.Params().SetValue("SCRATCH", "1");
}

// A fresh host database of the benchmark's engine, opened as MSILVA with its clock fixed at
// `agora`, the schema made and the stand-ins registered.
inline void AbreHost(data::TDatabase& db, rtl::TDateTime agora) {
  UsaBanco(db);
  db.Params().SetValue("USER NAME", "MSILVA");
  db.Open();
  db.SetClock([agora] { return agora; });
  hostdb::CreateSchema(db);
  hostdb::RegisterStandIns(db);
}

// BENCH_NUMERO holds 1 to n: the fixtures write their many rows from it in a few statements,
// which a server takes as fast as the embedded engine does.
inline void Numeros(data::TDatabase& db, int n) {
  db.Execute("CREATE TABLE BENCH_NUMERO (I NUMBER(10) PRIMARY KEY)");
  db.Execute("INSERT INTO BENCH_NUMERO (I) VALUES (1)");
  data::TQuery q(&db);
  q.SetSQLText("INSERT INTO BENCH_NUMERO (I) SELECT I + :N FROM BENCH_NUMERO WHERE I + :N <= :MAX");
  for (int tem = 1; tem < n; tem *= 2) {
    q.ParamByName("N")->SetAsInteger(tem);
    q.ParamByName("MAX")->SetAsInteger(n);
    q.ExecSQL();
  }
}

// The tables as a server's routine maintenance leaves them once a fixture's rows are in:
// analysed, for the planner, and vacuumed, so that the visibility map lets an index-only read
// skip the table and the figures do not hang on when autovacuum happens to run.
inline void Manutencao(data::TDatabase& db) {
  if (NoServidor()) db.Execute("VACUUM ANALYZE");
}

// Runs a list's open a few times before the timed loop. The first opens in a process prepare
// the statements, translate them and fill the engine's and the allocator's caches, so a list
// that happened to run first in its program took half as long again as the same list run after
// another; warmed, a pair of history sizes compares like with like whatever the order.
template <class Abre>
void Aquece(Abre abre) {
  for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(abre());
}

// A program's fixtures, one per size, made on first use and kept for the run. main drops them
// (Fecha) before it returns: on a server each drops its scratch database as it closes, which
// cannot wait for the exit handlers, when the connection can no longer be opened.
template <class Fixture>
class PorTamanho {
 public:
  Fixture& De(int tamanho) {
    std::unique_ptr<Fixture>& f = fixtures_[tamanho];
    if (!f) f = std::make_unique<Fixture>(tamanho);
    return *f;
  }
  void Fecha() { fixtures_.clear(); }

 private:
  std::map<int, std::unique_ptr<Fixture>> fixtures_;
};

}  // namespace benchdb
