// TQuery on the demo database: any statement text opened or executed, inside
// a transaction that is rolled back, so every input meets the same data.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Scrambler.h"

namespace {

int& Steps() {
  static int steps = 0;
  return steps;
}

// A statement that ends the transaction would let one input's changes reach the next.
bool EndsTheTransaction(const std::string& sql) {
  std::string upper;
  for (char c : sql) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return upper.find("COMMIT") != std::string::npos || upper.find("ROLLBACK") != std::string::npos;
}

data::TDatabase& Demo() {
  static std::unique_ptr<data::TDatabase> db = [] {
    auto d = std::make_unique<data::TDatabase>();
    d->Params().SetValue("DATABASE NAME", ":memory:");
    d->Params().SetValue("USER NAME", "MSILVA");
    d->Params().SetValue("PASSWORD", "fuzz-demo-password");
    d->Open();
    d->SetClock([] { return rtl::EncodeDateTime(2026, 3, 16, 9, 30, 0); });
    hostdb::CreateSchema(*d);
    hostdb::RegisterStandIns(*d);
    // The demo keeps its secrets under an installation's key: one of the run's own.
    static char pasta[] = "/tmp/fuzz-query-XXXXXX";
    if (!mkdtemp(pasta)) std::abort();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(pasta, ec);
    });
    const std::string chave = std::string(pasta) + "/zelta.chave";
    rtl::CreateSecretsKeyFile(chave);
    rtl::UseSecretsKeyFile(chave);
    hostdb::LoadDemoData(*d, "fuzz-demo-password");
    // Nothing outside the in-memory database (no other file attached), and no statement that
    // runs without end. The engine's own limit on a value stays far above the 4,000 characters
    // a text function may make (and the 32,767 of a block): what stops a text growing without
    // bound must be the dialect's functions, never this limit; it only keeps the engine's own
    // blob functions within the run's memory.
    auto* handle = static_cast<sqlite3*>(d->GetSession().Connection().NativeHandle());
    sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, 1 << 27);
    sqlite3_progress_handler(
        handle, 1000, [](void* steps) { return ++*static_cast<int*>(steps) > 20000 ? 1 : 0; },
        &Steps());
    return d;
  }();
  return *db;
}

}  // namespace

// The demo database is built before the first input, so its set-up does not
// count against the time each input may take.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Demo();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string sql(reinterpret_cast<const char*>(data), size);
  if (EndsTheTransaction(sql)) return 0;
  data::TDatabase& db = Demo();
  Steps() = 0;
  try {
    db.StartTransaction();
  } catch (const std::exception&) {
    return 0;
  }
  try {
    data::TQuery q(&db);
    q.SetSQLText(sql);
    for (int i = 0; i < q.Params().Count(); ++i) q.Params()[i].SetValue(rtl::Variant(i + 1));
    try {
      q.Open();
      for (q.First(); !q.Eof(); q.Next())
        for (data::TField* f : q.Fields()) f->AsString();
    } catch (const rtl::Exception&) {
      q.ExecSQL();
    }
  } catch (const rtl::Exception&) {
  }
  try {
    if (db.InTransaction()) db.Rollback();
  } catch (const rtl::Exception&) {
  }
  return 0;
}
