#include "platform/data/Session.h"

#include "platform/data/ColumnTypes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "platform/data/DB.h"
#include "platform/data/DBTables.h"
#include "platform/data/OracleDialect.h"
#include "platform/data/PlsqlBlock.h"
#include "platform/data/SqliteOracleFunctions.h"
#include "platform/data/SqliteDriver.h"
#include "platform/data/Names.h"

namespace data {

class DialectCache {
 public:
  OracleDialect dialect;
};

struct SessionFamily {
  std::vector<Session*> members;
  std::uint64_t lastSerial = 0;
};

namespace {}  // namespace

Session* Session::Create(const rtl::TStringList& params, std::function<long long()> uid) {
  auto* s = new Session();
  s->params_ = params;
  s->uid_ = std::move(uid);
  s->registry_ = std::make_shared<StoredCodeRegistry>();
  s->family_ = std::make_shared<SessionFamily>();
  s->serial_ = ++s->family_->lastSerial;
  std::string name = params.Values("DATABASE NAME");
  if (name.empty() || name == ":memory:") {
    // A private scratch file on RAM-backed storage: second connections of this
    // session reach it, and readers see committed rows only (WAL), as on the server.
    std::error_code ec;
    std::filesystem::path dir = "/dev/shm";
    if (!std::filesystem::is_directory(dir, ec)) dir = std::filesystem::temp_directory_path();
    char buf[96];
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::snprintf(buf, sizeof buf, "zelta-mem-%d-%p-%lld.db", static_cast<int>(::getpid()),
                  static_cast<void*>(s), static_cast<long long>(ticks));
    s->location_ = (dir / buf).string();
    s->scratch_ = true;
  } else {
    s->location_ = name;
  }
  try {
    s->Connect();
  } catch (...) {
    delete s;
    throw;
  }
  return s;
}

Session* Session::CreateSibling(const rtl::TStringList& params) {
  auto* s = new Session();
  s->params_ = params;
  s->params_.SetValue("DATABASE NAME", params_.Values("DATABASE NAME"));
  s->location_ = location_;
  s->registry_ = registry_;
  s->Clock = Clock;
  s->Authenticate = Authenticate;
  s->family_ = family_;
  s->serial_ = ++family_->lastSerial;
  s->uid_ = uid_;
  try {
    s->Connect();
  } catch (...) {
    delete s;
    throw;
  }
  return s;
}

void Session::Connect() {
  dialect_ = std::make_unique<DialectCache>();
  SqliteHooks hooks;
  hooks.callFunction = [this](const std::string& routine, const std::vector<rtl::Variant>& args) {
    TDatabase db;
    db.SetHandle(this);
    std::vector<StoredArg> a;
    a.reserve(args.size());
    for (const auto& v : args) a.push_back(StoredArg{"", v, false});
    StoredCall call(db, routine, std::move(a));
    return registry_->Call(call);
  };
  hooks.user = [this] { return UserName(); };
  hooks.now = [this] { return Clock ? Clock() : rtl::Now(); };
  hooks.uid = uid_;
  std::string name = params_.Values("DATABASE NAME");
  conn_ = OpenSqliteConnection(location_, std::move(hooks),
                               scratch_ || name.empty() || name == ":memory:");
  family_->members.push_back(this);
  if (scratch_ || params_.Values("DATABASE NAME").empty() ||
      params_.Values("DATABASE NAME") == ":memory:")
    conn_->ExecScript("PRAGMA synchronous=OFF");
  ++generation_;
}

Session::~Session() {
  if (family_) {
    auto& m = family_->members;
    m.erase(std::remove(m.begin(), m.end(), this), m.end());
  }
  if (conn_ && !conn_->AutoCommit()) {
    try {
      conn_->ExecScript("ROLLBACK");
    } catch (...) {
    }
  }
  conn_.reset();
  if (scratch_) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      std::filesystem::remove(location_ + suffix, ec);
  }
}

void Session::Release() {
  if (refs_.fetch_sub(1) == 1) delete this;
}

std::string Session::UserName() const {
  return UpperName(params_.Values("USER NAME"));
}

void Session::StartTransaction() {
  if (InTransaction()) throw EDatabaseError("Transaction already active");
  conn_->BeginTransaction();
  inTransaction_ = true;
}

void Session::Commit() {
  if (!conn_->AutoCommit()) conn_->ExecScript("COMMIT");
  inTransaction_ = false;
  savepoints_.clear();
  borrowed_.clear();
}

void Session::Rollback() {
  if (!conn_->AutoCommit()) conn_->ExecScript("ROLLBACK");
  inTransaction_ = false;
  savepoints_.clear();
  KeepSequences();
  ReplayBorrowed(true, 0);
}

// Sequence values taken in undone work stay used, as on the server.
void Session::KeepSequences() {
  try {
    conn_->ExecScript("SELECT ORA_KEEP_SEQUENCES()");
  } catch (const std::exception&) {
    // A rollback must not fail on it.
  }
}

void Session::Savepoint(const std::string& name) {
  conn_->ExecScript("SAVEPOINT " + name);
  savepoints_.push_back(name);
}

void Session::ReleaseSavepoint(const std::string& name) {
  auto it = std::find(savepoints_.rbegin(), savepoints_.rend(), name);
  if (it == savepoints_.rend() || conn_->AutoCommit()) {
    savepoints_.clear();
    return;
  }
  savepoints_.erase(std::next(it).base(), savepoints_.end());
  conn_->ExecScript("RELEASE SAVEPOINT " + name);
  for (Borrowed& b : borrowed_) b.depth = std::min(b.depth, savepoints_.size());
  if (conn_->AutoCommit()) borrowed_.clear();
}

void Session::RollbackToSavepoint(const std::string& name) {
  auto it = std::find(savepoints_.rbegin(), savepoints_.rend(), name);
  if (it == savepoints_.rend() || conn_->AutoCommit()) {
    savepoints_.clear();
    return;
  }
  savepoints_.erase(std::next(it).base(), savepoints_.end());
  conn_->ExecScript("ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name);
  KeepSequences();
  ReplayBorrowed(false, savepoints_.size());
}

Session* Session::WriteTarget() {
  if (conn_ && !conn_->AutoCommit()) return this;
  for (Session* m : family_->members)
    if (m != this && m->conn_ && !m->conn_->AutoCommit()) return m;
  return this;
}

std::int64_t Session::RunPlain(const std::string& oracleSql, const NamedBinds& binds) {
  const Translation t = Translate(oracleSql);
  auto run = [&] {
    StatementLease st = conn_->Prepare(t.sql);
    const auto& names = st->ParamNames();
    for (size_t i = 0; i < names.size(); ++i) {
      rtl::Variant v;
      for (const auto& [n, value] : binds)
        if (n == names[i]) v = value;
      st->Bind(static_cast<int>(i), v);
    }
    while (st->Step()) {
    }
  };
  if (t.typedTable.empty())
    run();
  else
    RunTableDdl(*conn_, t.sql, t.typedTable, run);
  std::int64_t rows = conn_->Changes();
  return rows;
}

std::int64_t Session::RunBorrowed(const std::string& oracleSql, const NamedBinds& binds) {
  std::int64_t rows = RunPlain(oracleSql, binds);
  if (!conn_->AutoCommit()) borrowed_.push_back(Borrowed{oracleSql, binds, savepoints_.size()});
  return rows;
}

// Writes of other sessions undone by a rollback are done again: they belong
// to no transaction of this session.
void Session::ReplayBorrowed(bool all, size_t fromDepth) {
  std::vector<Borrowed> again;
  for (auto it = borrowed_.begin(); it != borrowed_.end();) {
    if (all || it->depth > fromDepth) {
      again.push_back(std::move(*it));
      it = borrowed_.erase(it);
    } else {
      ++it;
    }
  }
  for (Borrowed& b : again) {
    try {
      RunBorrowed(b.sql, b.binds);
    } catch (const std::exception&) {
      // A rollback must not fail on another session's write.
    }
  }
}

Translation Session::Translate(const std::string& oracleSql) {
  try {
    return dialect_->dialect.Translate(oracleSql);
  } catch (const EDatabaseError&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw EDatabaseError(e.Message());
  }
}

}  // namespace data
