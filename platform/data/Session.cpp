#include "platform/data/Session.h"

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

namespace data {

class DialectCache {
 public:
  OracleDialect dialect;
};

namespace {

std::string UpperText(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

Session* Session::Create(const rtl::TStringList& params) {
  auto* s = new Session();
  s->params_ = params;
  s->registry_ = std::make_shared<StoredCodeRegistry>();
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
  conn_ = OpenSqliteConnection(location_, std::move(hooks));
  if (scratch_ || params_.Values("DATABASE NAME").empty() ||
      params_.Values("DATABASE NAME") == ":memory:")
    conn_->ExecScript("PRAGMA synchronous=OFF");
  ++generation_;
}

Session::~Session() {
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
  return UpperText(params_.Values("USER NAME"));
}

void Session::StartTransaction() {
  if (InTransaction()) throw EDatabaseError("Transaction already active");
  conn_->ExecScript("BEGIN");
  inTransaction_ = true;
}

void Session::Commit() {
  if (!conn_->AutoCommit()) conn_->ExecScript("COMMIT");
  inTransaction_ = false;
}

void Session::Rollback() {
  if (!conn_->AutoCommit()) conn_->ExecScript("ROLLBACK");
  inTransaction_ = false;
}

void Session::Savepoint(const std::string& name) {
  conn_->ExecScript("SAVEPOINT " + name);
}
void Session::ReleaseSavepoint(const std::string& name) {
  conn_->ExecScript("RELEASE SAVEPOINT " + name);
}
void Session::RollbackToSavepoint(const std::string& name) {
  conn_->ExecScript("ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name);
}

const Translation& Session::Translate(const std::string& oracleSql) {
  try {
    return dialect_->dialect.Translate(oracleSql);
  } catch (const EDatabaseError&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw EDatabaseError(e.Message());
  }
}

}  // namespace data
