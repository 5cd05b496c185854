// TQuery against the raw engine on the same statements: walking a large
// result and re-opening a small parameterised one. SQLite always; with
// ZELTA_BENCH_DATABASE naming a PostgreSQL server (postgresql://...), also
// TQuery against raw libpq on a scratch database of that server.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/data/OracleDialect.h"
#include "platform/data/Session.h"

namespace {

constexpr int kRows = 100000;
const char* kWalkSql = "SELECT ID, NOME, VALOR FROM ITEM ORDER BY ID";
const char* kOneSql = "SELECT ID, NOME, VALOR FROM ITEM WHERE ID = :ID";

struct Fixture {
  Fixture() {
    db.Params().SetValue("DATABASE NAME", ":memory:");
    db.Open();
    db.Execute(
        "CREATE TABLE ITEM (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(15,2))");
    db.StartTransaction();
    data::TQuery ins(&db);
    ins.SQL().Add("INSERT INTO ITEM (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)");
    for (int i = 1; i <= kRows; ++i) {
      ins.ParamByName("ID")->SetAsInteger(i);
      ins.ParamByName("NOME")->SetAsString("Produto numero " + std::to_string(i));
      ins.ParamByName("VALOR")->SetAsFloat(i * 1.25);
      ins.ExecSQL();
    }
    db.Commit();
    location = static_cast<data::Session*>(db.Handle())->Location();
    sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~Fixture() { sqlite3_close_v2(raw); }
  data::TDatabase db;
  std::string location;
  sqlite3* raw = nullptr;
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

// Reads every row's three fields, as a list does.
void ReadAllRows(data::TQuery& q) {
  data::TField* id = q.FieldByName("ID");
  data::TField* nome = q.FieldByName("NOME");
  data::TField* valor = q.FieldByName("VALOR");
  long long sumId = 0;
  double sumValor = 0;
  size_t chars = 0;
  for (q.First(); !q.Eof(); q.Next()) {
    sumId += id->AsInteger();
    chars += nome->AsString().size();
    sumValor += valor->AsFloat();
  }
  benchmark::DoNotOptimize(sumId);
  benchmark::DoNotOptimize(sumValor);
  benchmark::DoNotOptimize(chars);
}

// Opens the walk query and reads every row's three fields, as a list does.
void WalkWithTQuery(benchmark::State& state, data::TDatabase& db) {
  data::TQuery q(&db);
  q.SQL().Add(kWalkSql);
  for (auto _ : state) {
    q.Close();
    q.Open();
    ReadAllRows(q);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// Re-opens the one-row query for another key, 10,000 times.
void ReopenWithTQuery(benchmark::State& state, data::TDatabase& db) {
  data::TQuery q(&db);
  q.SQL().Add(kOneSql);
  data::TParam* p = q.ParamByName("ID");
  int i = 0;
  for (auto _ : state) {
    q.Close();
    p->SetAsInteger((i++ % kRows) + 1);
    q.Open();
    long long id = q.FieldByName("ID")->AsInteger();
    std::string nome = q.FieldByName("NOME")->AsString();
    double valor = q.FieldByName("VALOR")->AsFloat();
    benchmark::DoNotOptimize(id);
    benchmark::DoNotOptimize(nome);
    benchmark::DoNotOptimize(valor);
  }
}

void BM_WalkRawSqlite(benchmark::State& state) {
  Fixture& f = Shared();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(f.raw, kWalkSql, -1, &st, nullptr);
  for (auto _ : state) {
    long long sumId = 0;
    double sumValor = 0;
    size_t chars = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      sumId += sqlite3_column_int64(st, 0);
      const unsigned char* t = sqlite3_column_text(st, 1);
      std::string nome(reinterpret_cast<const char*>(t),
                       static_cast<size_t>(sqlite3_column_bytes(st, 1)));
      chars += nome.size();
      sumValor += sqlite3_column_double(st, 2);
    }
    sqlite3_reset(st);
    benchmark::DoNotOptimize(sumId);
    benchmark::DoNotOptimize(sumValor);
    benchmark::DoNotOptimize(chars);
  }
  sqlite3_finalize(st);
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkRawSqlite)->Unit(benchmark::kMillisecond);

void BM_WalkTQuery(benchmark::State& state) {
  WalkWithTQuery(state, Shared().db);
}
BENCHMARK(BM_WalkTQuery)->Unit(benchmark::kMillisecond);

// The open alone (rows read into memory), to tell it from the walk.
void BM_OpenOnlyTQuery(benchmark::State& state) {
  Fixture& f = Shared();
  data::TQuery q(&f.db);
  q.SQL().Add(kWalkSql);
  for (auto _ : state) {
    q.Close();
    q.Open();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenOnlyTQuery)->Unit(benchmark::kMillisecond);

// The walk alone over rows already in memory.
void BM_WalkOnlyTQuery(benchmark::State& state) {
  Fixture& f = Shared();
  data::TQuery q(&f.db);
  q.SQL().Add(kWalkSql);
  q.Open();
  for (auto _ : state) ReadAllRows(q);
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkOnlyTQuery)->Unit(benchmark::kMillisecond);

void BM_ReopenRawSqlite(benchmark::State& state) {
  Fixture& f = Shared();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(f.raw, "SELECT ID, NOME, VALOR FROM ITEM WHERE ID = ?", -1, &st, nullptr);
  int i = 0;
  for (auto _ : state) {
    sqlite3_reset(st);
    sqlite3_bind_int64(st, 1, (i++ % kRows) + 1);
    while (sqlite3_step(st) == SQLITE_ROW) {
      long long id = sqlite3_column_int64(st, 0);
      const unsigned char* t = sqlite3_column_text(st, 1);
      std::string nome(reinterpret_cast<const char*>(t),
                       static_cast<size_t>(sqlite3_column_bytes(st, 1)));
      double valor = sqlite3_column_double(st, 2);
      benchmark::DoNotOptimize(id);
      benchmark::DoNotOptimize(nome);
      benchmark::DoNotOptimize(valor);
    }
  }
  sqlite3_finalize(st);
}
BENCHMARK(BM_ReopenRawSqlite)->Iterations(10000)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReopenTQuery(benchmark::State& state) {
  ReopenWithTQuery(state, Shared().db);
}
BENCHMARK(BM_ReopenTQuery)->Iterations(10000)->Repetitions(5)->ReportAggregatesOnly(true);

// ---------------------------------------------------------------- wide rows

// A list's rows are wide: many columns of every kind, a fifth of the cells NULL. What the data
// layer adds per cell shows here, beside the same rows read raw.
constexpr int kWideRows = 10000;
constexpr int kWideColumns = 180;

struct WideFixture {
  WideFixture() {
    db.Params().SetValue("DATABASE NAME", ":memory:");
    db.Open();
    ddl = "CREATE TABLE LARGA (ID NUMBER(10) PRIMARY KEY";
    std::string insert = "INSERT INTO LARGA SELECT ID";
    for (int k = 1; k < kWideColumns; ++k) {
      const std::string col = "C" + std::to_string(k);
      const std::string n = std::to_string(k);
      const std::string nulo = "CASE WHEN MOD(ID + " + n + ", 5) = 0 THEN NULL ELSE ";
      switch (k % 4) {
        case 0:
          ddl += ", " + col + " NUMBER(10)";
          insert += ", " + nulo + "ID * " + n + " END";
          break;
        case 1:
          ddl += ", " + col + " NUMBER(15,2)";
          insert += ", " + nulo + "ID * 1.25 + " + n + " END";
          break;
        case 2:
          ddl += ", " + col + " VARCHAR2(40)";
          insert += ", " + nulo + "'Texto ' || ID || ' ' || " + n + " END";
          break;
        default:
          ddl += ", " + col + " DATE";
          insert += ", " + nulo + "45000.5 + MOD(ID, 700) END";
          break;
      }
    }
    ddl += ")";
    db.Execute(ddl);
    db.Execute(
        "CREATE TABLE ITEM (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(15,2))");
    db.StartTransaction();
    data::TQuery ids(&db);
    ids.SQL().Add("INSERT INTO ITEM (ID) VALUES (:ID)");
    for (int i = 1; i <= kWideRows; ++i) {
      ids.ParamByName("ID")->SetAsInteger(i);
      ids.ExecSQL();
    }
    db.Commit();
    db.Execute(insert + " FROM ITEM");
    sql = "SELECT * FROM LARGA ORDER BY ID";
    location = static_cast<data::Session*>(db.Handle())->Location();
    sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~WideFixture() { sqlite3_close_v2(raw); }
  data::TDatabase db;
  std::string ddl, sql, location;
  sqlite3* raw = nullptr;
};

WideFixture& Wide() {
  static WideFixture f;
  return f;
}

// Every cell taken as its kind: numbers as they are, text copied out.
void BM_WideRawSqlite(benchmark::State& state) {
  WideFixture& f = Wide();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(f.raw, f.sql.c_str(), -1, &st, nullptr);
  const int n = sqlite3_column_count(st);
  for (auto _ : state) {
    long long sum = 0;
    double sumFloat = 0;
    size_t chars = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < n; ++c) {
        switch (sqlite3_column_type(st, c)) {
          case SQLITE_INTEGER:
            sum += sqlite3_column_int64(st, c);
            break;
          case SQLITE_FLOAT:
            sumFloat += sqlite3_column_double(st, c);
            break;
          case SQLITE_TEXT: {
            std::string t(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                          static_cast<size_t>(sqlite3_column_bytes(st, c)));
            chars += t.size();
            break;
          }
          default:
            break;
        }
      }
    }
    sqlite3_reset(st);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(sumFloat);
    benchmark::DoNotOptimize(chars);
  }
  sqlite3_finalize(st);
  state.SetItemsProcessed(state.iterations() * kWideRows);
}
BENCHMARK(BM_WideRawSqlite)->Unit(benchmark::kMillisecond);

// The same rows opened (read into memory) and closed again.
void BM_WideOpenTQuery(benchmark::State& state) {
  WideFixture& f = Wide();
  data::TQuery q(&f.db);
  q.SQL().Add(f.sql);
  for (auto _ : state) {
    q.Close();
    q.Open();
  }
  state.SetItemsProcessed(state.iterations() * kWideRows);
}
BENCHMARK(BM_WideOpenTQuery)->Unit(benchmark::kMillisecond);

// A month's order keys marked in a key table, a few hundred keys a statement, and dropped
// again: every row written pays for bringing its values to the column types.
void BM_MarcaChaves(benchmark::State& state) {
  WideFixture& f = Wide();
  f.db.Execute(
      "CREATE TABLE MARCA (CHAVE NUMBER(10) NOT NULL, NUMERO NUMBER, DATA DATE, CARACTER "
      "VARCHAR2(4000))");
  data::TQuery marca(&f.db);
  marca.SQL().Add(
      "INSERT INTO MARCA (CHAVE, NUMERO) SELECT :CHAVE, ID FROM ITEM WHERE ID >= :DE"
      " AND ID < :ATE");
  constexpr int kPorVez = 512;
  for (auto _ : state) {
    for (int volta = 0; volta < 3; ++volta)
      for (int de = 1; de <= kWideRows; de += kPorVez) {
        marca.ParamByName("CHAVE")->SetAsInteger(2);
        marca.ParamByName("DE")->SetAsInteger(de);
        marca.ParamByName("ATE")->SetAsInteger(de + kPorVez);
        marca.ExecSQL();
      }
    f.db.Execute("DELETE FROM MARCA");
  }
  f.db.Execute("DROP TABLE MARCA");
  state.SetItemsProcessed(state.iterations() * 3 * kWideRows);
}
BENCHMARK(BM_MarcaChaves)->Unit(benchmark::kMillisecond);

// The wide rows copied into a table of the same columns: the types of every column of every
// row written are looked at.
void BM_CopiaLarga(benchmark::State& state) {
  WideFixture& f = Wide();
  std::string copia = f.ddl;
  copia.replace(copia.find("LARGA"), 5, "LARGA_COPIA");
  f.db.Execute(copia);
  for (auto _ : state) {
    f.db.Execute("INSERT INTO LARGA_COPIA SELECT * FROM LARGA");
    f.db.Execute("DELETE FROM LARGA_COPIA");
  }
  f.db.Execute("DROP TABLE LARGA_COPIA");
  state.SetItemsProcessed(state.iterations() * kWideRows);
}
BENCHMARK(BM_CopiaLarga)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- server

struct ServerFixture {
  explicit ServerFixture(const std::string& uri) {
    db.Params().SetValue("DATABASE NAME", uri);
    db.Params().SetValue("SCRATCH", "1");
    db.Open();
    db.Execute(
        "CREATE TABLE ITEM (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(15,2))");
    raw = PQconnectdb(db.GetSession().Location().c_str());
    // The rows go in with one statement: loading them is not what is measured.
    PGresult* r = PQexec(raw,
                         "INSERT INTO item SELECT g, 'Produto numero ' || g, g * 1.25 "
                         "FROM generate_series(1, 100000) g; ANALYZE item");
    PQclear(r);
    // Raw libpq runs the very statements the data layer sends.
    Prepare("walk", kWalkSql, 0);
    Prepare("one", kOneSql, 1);
  }
  ~ServerFixture() { PQfinish(raw); }
  void Prepare(const char* name, const char* oracleSql, int params) {
    std::string sql = db.GetSession().Translate(oracleSql).sql;
    size_t p = sql.find(":ID");
    if (p != std::string::npos) sql.replace(p, 3, "$1");
    PGresult* r = PQprepare(raw, name, sql.c_str(), params, nullptr);
    PQclear(r);
  }
  data::TDatabase db;
  PGconn* raw = nullptr;
};

// Made on first use and dropped by main before the process exits: libpq's TLS library tears
// itself down in the exit handlers, and a static's destructor would drop the scratch database
// through it afterwards (a crash that left the database behind).
std::unique_ptr<ServerFixture>& ServerHolder() {
  static std::unique_ptr<ServerFixture> f;
  return f;
}

ServerFixture* Server() {
  std::unique_ptr<ServerFixture>& f = ServerHolder();
  if (!f) f = std::make_unique<ServerFixture>(std::getenv("ZELTA_BENCH_DATABASE"));
  return f.get();
}

void BM_WalkRawLibpq(benchmark::State& state) {
  ServerFixture& f = *Server();
  for (auto _ : state) {
    PGresult* r = PQexecPrepared(f.raw, "walk", 0, nullptr, nullptr, nullptr, 0);
    long long sumId = 0;
    double sumValor = 0;
    size_t chars = 0;
    int n = PQntuples(r);
    for (int i = 0; i < n; ++i) {
      long long id = 0;
      const char* s = PQgetvalue(r, i, 0);
      std::from_chars(s, s + PQgetlength(r, i, 0), id);
      sumId += id;
      std::string nome(PQgetvalue(r, i, 1), static_cast<size_t>(PQgetlength(r, i, 1)));
      chars += nome.size();
      double valor = 0;
      const char* v = PQgetvalue(r, i, 2);
      std::from_chars(v, v + PQgetlength(r, i, 2), valor);
      sumValor += valor;
    }
    PQclear(r);
    benchmark::DoNotOptimize(sumId);
    benchmark::DoNotOptimize(sumValor);
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_WalkTQueryServer(benchmark::State& state) {
  WalkWithTQuery(state, Server()->db);
}

void BM_ReopenRawLibpq(benchmark::State& state) {
  ServerFixture& f = *Server();
  int i = 0;
  for (auto _ : state) {
    std::string id = std::to_string((i++ % kRows) + 1);
    const char* values[1] = {id.c_str()};
    PGresult* r = PQexecPrepared(f.raw, "one", 1, values, nullptr, nullptr, 0);
    if (PQntuples(r) > 0) {
      long long v = 0;
      const char* s = PQgetvalue(r, 0, 0);
      std::from_chars(s, s + PQgetlength(r, 0, 0), v);
      std::string nome(PQgetvalue(r, 0, 1), static_cast<size_t>(PQgetlength(r, 0, 1)));
      double valor = 0;
      const char* t = PQgetvalue(r, 0, 2);
      std::from_chars(t, t + PQgetlength(r, 0, 2), valor);
      benchmark::DoNotOptimize(v);
      benchmark::DoNotOptimize(nome);
      benchmark::DoNotOptimize(valor);
    }
    PQclear(r);
  }
}

void BM_ReopenTQueryServer(benchmark::State& state) {
  ReopenWithTQuery(state, Server()->db);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("ZELTA_BENCH_DATABASE")) {
    benchmark::RegisterBenchmark("BM_WalkRawLibpq", BM_WalkRawLibpq)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_WalkTQueryServer", BM_WalkTQueryServer)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ReopenRawLibpq", BM_ReopenRawLibpq)
        ->Iterations(10000)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_ReopenTQueryServer", BM_ReopenTQueryServer)
        ->Iterations(10000)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ServerHolder().reset();
  return 0;
}
