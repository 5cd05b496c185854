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
#include "platform/data/PgDriver.h"
#include "platform/data/PlsqlBlock.h"
#include "platform/data/ScratchSeeds.h"
#include "platform/data/ServerCalls.h"
#include "platform/data/ServerFunctions.h"
#include "platform/data/SessionTables.h"
#include "platform/data/SqliteOracleFunctions.h"
#include "platform/data/SqliteDriver.h"
#include "platform/data/Names.h"

namespace data {

class DialectCache {
 public:
  explicit DialectCache(DialectTarget target) : dialect(target) {}
  OracleDialect dialect;
};

struct SessionFamily {
  std::vector<Session*> members;
  std::uint64_t lastSerial = 0;
};

namespace {

std::string ScratchPath(const void* owner, const char* kind) {
  std::error_code ec;
  std::filesystem::path dir = "/dev/shm";
  if (!std::filesystem::is_directory(dir, ec)) dir = std::filesystem::temp_directory_path();
  char buf[112];
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::snprintf(buf, sizeof buf, "zelta-%s-%d-%p-%lld.db", kind, static_cast<int>(::getpid()),
                owner, static_cast<long long>(ticks));
  return (dir / buf).string();
}

}  // namespace

void Session::NewDefinitionsStamp() {
  static std::atomic<std::uint64_t> last{0};
  definitions_ = ++last;
}

Session* Session::Create(const rtl::TStringList& params, std::function<long long()> uid) {
  auto* s = new Session();
  s->params_ = params;
  s->uid_ = std::move(uid);
  s->registry_ = std::make_shared<StoredCodeRegistry>();
  s->family_ = std::make_shared<SessionFamily>();
  s->serial_ = ++s->family_->lastSerial;
  std::string name = params.Values("DATABASE NAME");
  if (IsServerUri(name)) {
    std::string scratch = UpperName(params.Values("SCRATCH"));
    if (scratch == "1" || scratch == "TRUE") {
      try {
        s->location_ = CreateScratchDatabase(name, params.Values("SCRATCH SEED"));
      } catch (...) {
        delete s;
        throw;
      }
      s->server_ = name;
      s->scratch_ = true;
    } else {
      s->location_ = name;
    }
  } else if (name.empty() || name == ":memory:") {
    // A private scratch file on RAM-backed storage: second connections of this
    // session reach it, and readers see committed rows only (WAL), as on the server.
    s->location_ = ScratchPath(s, "mem");
    s->scratch_ = true;
    std::string seed = params.Values("SCRATCH SEED");
    if (!seed.empty()) {
      try {
        CopyScratchSeedFile(seed, s->location_);
      } catch (...) {
        delete s;
        throw;
      }
    }
  } else {
    s->location_ = name;
  }
  std::string master = params.Values("MASTER DATABASE");
  if (!master.empty()) {
    if (IsServerUri(s->location_)) {
      s->masterLocation_ = s->location_;
    } else if (master == ":memory:") {
      s->masterLocation_ = ScratchPath(s, "master");
      s->masterScratch_ = true;
    } else {
      s->masterLocation_ = master;
    }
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
  // The same link, so that no connection of the family turns a file back to WAL.
  s->masterLocation_ = masterLocation_;
  try {
    s->Connect();
  } catch (...) {
    delete s;
    throw;
  }
  return s;
}

void Session::Connect() {
  bool server = IsServerUri(location_);
  // A new connection to the same database keeps the translations.
  if (!dialect_) {
    dialect_ =
        std::make_unique<DialectCache>(server ? DialectTarget::Postgres : DialectTarget::Sqlite);
    if (!server)
      dialect_->dialect.SetColumnCatalogue([this](const std::string& table) {
        ColumnTypesOf cols;
        if (!conn_) return cols;
        size_t dot = table.find('.');
        StatementLease st = conn_->Prepare(
            dot == std::string::npos
                ? "SELECT upper(name), upper(type), \"notnull\" FROM pragma_table_info(:T)"
                : "SELECT upper(name), upper(type), \"notnull\" FROM pragma_table_info(:T, :S)");
        st->Bind(0, rtl::Variant(dot == std::string::npos ? table : table.substr(dot + 1)));
        if (dot != std::string::npos) st->Bind(1, rtl::Variant(table.substr(0, dot)));
        while (st->Step())
          cols[st->ColumnText(0)] = st->ColumnText(1) + (st->ColumnInteger(2) ? " NOT NULL" : "");
        return cols;
      });
    else
      dialect_->dialect.SetUniqueKeys([this](const std::string& table, const std::string& column) {
        return conn_ && conn_->IsUniqueColumn(table, column);
      });
  }
  bool first = !conn_;
  conn_.reset();
  tableModules_.clear();
  if (server) {
    ServerHooks hooks;
    hooks.user = [this] { return UserName(); };
    hooks.uid = uid_;
    hooks.fixedClock = [this]() -> std::optional<rtl::TDateTime> {
      if (Clock) return Clock();
      return std::nullopt;
    };
    hooks.today = [this] { return Clock ? Clock() : rtl::Now(); };
    conn_ = OpenPostgresConnection(location_, std::move(hooks));
    if (first) family_->members.push_back(this);
    ++generation_;
    NewDefinitionsStamp();
    RefreshSessionTables();
    return;
  }
  SqliteHooks hooks;
  hooks.callFunction = [this](const std::string& routine, const std::vector<rtl::Variant>& args) {
    return CallStored(routine, args);
  };
  hooks.user = [this] { return UserName(); };
  hooks.now = [this] { return Clock ? Clock() : rtl::Now(); };
  hooks.uid = uid_;
  hooks.master = masterLocation_;
  hooks.rollbackJournal = UpperName(params_.Values("JOURNAL MODE")) == "DELETE";
  std::string name = params_.Values("DATABASE NAME");
  conn_ = OpenSqliteConnection(location_, std::move(hooks),
                               scratch_ || name.empty() || name == ":memory:");
  if (first) family_->members.push_back(this);
  NewDefinitionsStamp();
  if (scratch_ || params_.Values("DATABASE NAME").empty() ||
      params_.Values("DATABASE NAME") == ":memory:")
    conn_->ExecScript("PRAGMA synchronous=OFF");
  ++generation_;
  RefreshSessionTables();
}

void Session::RefreshSessionTables() {
  std::vector<std::string> tables = conn_->OpenSessionTables();
  SetSessionTables({tables.begin(), tables.end()});
}

void Session::SetSessionTables(std::set<std::string> tables) {
  if (tables == sessionTables_) return;
  sessionTables_ = std::move(tables);
  dialect_->dialect.SetSessionTables(sessionTables_);
  ++generation_;
  NewDefinitionsStamp();
}

// A statement prepared before would read a changed table or view by its old columns.
void Session::ForgetStatements() {
  conn_->DropStatements();
  ++generation_;
  NewDefinitionsStamp();
}

void Session::RunDdl(const std::string& oracleSql, const Translation& t,
                     const std::function<void()>& run) {
  // Before and after: nothing learnt while it runs outlives it.
  NewDefinitionsStamp();
  struct Restamp {
    Session* s;
    ~Restamp() { s->NewDefinitionsStamp(); }
  } after{this};
  IConnection& c = Connection();
  auto ddl = [&] {
    if (t.typedTable.empty())
      run();
    else
      c.RunTableDdl(TableDdlOf(t), run);
    ForgetStatements();
    // Undoing the transaction changes the definitions back.
    ddlToUndo_ = ddlToUndo_ || !c.AutoCommit();
  };
  using Kind = TableChange::Kind;
  const TableChange change = TableChangeOf(oracleSql, InMaster());
  if (change.kind == Kind::CreateSession) {
    ddl();
    c.DeclareSessionTable(change.table);
    std::set<std::string> tables = sessionTables_;
    tables.insert(change.table);
    SetSessionTables(std::move(tables));
    return;
  }
  if (change.kind == Kind::None || change.kind == Kind::Create || !IsSessionTable(change.table))
    return ddl();
  // The template changes: the embedded engine's copy, which hides it, goes first.
  c.DropSessionCopy(change.table, false);
  try {
    ddl();
  } catch (...) {
    try {
      c.RemakeSessionCopy(change.table);
    } catch (const std::exception&) {
      // The DDL's own error is the one to report.
    }
    throw;
  }
  if (change.kind != Kind::Drop) return c.RemakeSessionCopy(change.table);
  c.DropSessionCopy(change.table, true);
  std::set<std::string> tables = sessionTables_;
  tables.erase(change.table);
  SetSessionTables(std::move(tables));
}

Session::~Session() {
  if (family_) {
    auto& m = family_->members;
    m.erase(std::remove(m.begin(), m.end(), this), m.end());
  }
  if (conn_ && !conn_->AutoCommit()) {
    try {
      conn_->Rollback();
    } catch (...) {
    }
  }
  conn_.reset();
  if (scratch_ && !server_.empty()) {
    DropScratchDatabase(server_, location_);
  } else if (scratch_) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      std::filesystem::remove(location_ + suffix, ec);
  }
  if (masterScratch_) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      std::filesystem::remove(masterLocation_ + suffix, ec);
  }
}

void Session::Release() {
  if (refs_.fetch_sub(1) == 1) delete this;
}

std::string Session::UserName() const {
  return UpperName(params_.Values("USER NAME"));
}

void Session::EnsureConnected() {
  if (!conn_->Lost()) return;
  // The server undid the transaction; a new connection takes its place.
  inTransaction_ = false;
  savepoints_.clear();
  borrowed_.clear();
  Connect();
}

namespace {

std::vector<StoredArg> PositionalArgs(const std::vector<rtl::Variant>& args) {
  std::vector<StoredArg> a;
  a.reserve(args.size());
  for (const auto& v : args) a.push_back(StoredArg{"", v, false});
  return a;
}

}  // namespace

StatementLease Session::Prepare(const Translation& t) {
  EnsureConnected();
  if (!t.tableFunctions.empty() && t.calls.empty()) EnsureTableFunctions(t);
  if (t.calls.empty()) return conn_->Prepare(t.sql);
  return PrepareWithCalls(
      *conn_, t,
      [this](const std::string& routine, const std::vector<rtl::Variant>& args) {
        return CallStored(routine, args);
      },
      [this](const std::string& routine, const std::vector<rtl::Variant>* args) {
        const PipelinedRoutine* r = registry_->FindPipelined(routine);
        if (!r) throw EDatabaseError("ORA-00904: \"" + routine + "\": invalid identifier");
        TableRows out;
        for (PipelinedColumn& c : PipelinedColumns(routine, *r)) {
          out.columns.push_back(std::move(c.name));
          out.types.push_back(std::move(c.type));
        }
        if (args) out.rows = CallPipelined(routine, *args);
        return out;
      });
}

void Session::EnsureTableFunctions(const Translation& t) {
  for (const std::string& routine : t.tableFunctions) {
    const PipelinedRoutine* r = registry_->FindPipelined(routine);
    if (!r) throw EDatabaseError("ORA-00904: \"" + routine + "\": invalid identifier");
    std::vector<PipelinedColumn> cols = PipelinedColumns(routine, *r);
    std::string shape = std::to_string(r->argCount);
    for (const PipelinedColumn& c : cols) shape += "|" + c.name + " " + c.type;
    auto it = tableModules_.find(routine);
    if (it != tableModules_.end()) {
      if (it->second == shape) continue;
      // Statements prepared on the connection read the columns it was made with.
      throw EDatabaseError("Pipelined function " + routine +
                           " was registered again with other columns after this connection "
                           "read it");
    }
    OracleTableFunction fn;
    for (PipelinedColumn& c : cols) {
      fn.columns.push_back(std::move(c.name));
      fn.types.push_back(std::move(c.type));
    }
    fn.argCount = r->argCount;
    // The registry is read on every call: registering the name again replaces its rows.
    fn.rows = [this, routine](const std::vector<rtl::Variant>& args) {
      return CallPipelined(routine, args);
    };
    try {
      RegisterOracleTableFunction(static_cast<sqlite3*>(conn_->NativeHandle()), routine,
                                  std::move(fn));
    } catch (const rtl::Exception& e) {
      throw EDatabaseError(e.Message());
    }
    tableModules_[routine] = shape;
  }
}

std::vector<std::vector<rtl::Variant>> Session::CallPipelined(
    const std::string& routine, const std::vector<rtl::Variant>& args) {
  TDatabase db;
  db.SetHandle(this);
  StoredCall call(db, routine, PositionalArgs(args));
  return registry_->CallPipelined(call);
}

// A stored function called inside SQL, run by its stand-in on this session.
rtl::Variant Session::CallStored(const std::string& routine,
                                 const std::vector<rtl::Variant>& args) {
  if (const SqlFunction* f = registry_->FindSql(routine); f && Embedded())
    return CallSqlFunction(routine, *f, args);
  TDatabase db;
  db.SetHandle(this);
  StoredCall call(db, routine, PositionalArgs(args));
  return registry_->Call(call);
}

// What a query-written function's query became on this connection: its statement, and for
// each of the statement's binds the argument it takes (-1: none).
struct SqlFunctionPlan {
  std::uint64_t registry = 0;    // the registry's generation it was made for
  std::uint64_t connection = 0;  // and the connection's
  Translation translation;
  std::vector<int> binds;
  int required = 0;
  int count = 0;
};

rtl::Variant Session::CallSqlFunction(const std::string& routine, const SqlFunction& f,
                                      const std::vector<rtl::Variant>& args) {
  if (registry_->OnCall) {
    TDatabase db;
    db.SetHandle(this);
    StoredCall call(db, routine, PositionalArgs(args));
    registry_->OnCall(call);
  }
  std::unique_ptr<SqlFunctionPlan>& plan = sqlPlans_[routine];
  if (!plan || plan->registry != registry_->Generation() || plan->connection != generation_) {
    auto p = std::make_unique<SqlFunctionPlan>();
    p->registry = registry_->Generation();
    p->connection = generation_;
    std::vector<std::string> names;
    for (const std::string& param : f.params)
      names.push_back(SqlFunctionParam(routine, param).first);
    p->count = static_cast<int>(names.size());
    p->required = f.required < 0 ? p->count : f.required;
    p->translation = Translate(f.sql);
    StatementLease st = Prepare(p->translation);
    for (const std::string& bind : st->ParamNames()) p->binds.push_back(IndexOfBind(names, bind));
    plan = std::move(p);
  }
  const int given = static_cast<int>(args.size());
  if (given < plan->required || given > plan->count)
    throw EDatabaseError("ORA-06553: PLS-00306: wrong number or types of arguments in call to '" +
                         UpperName(routine) + "'");
  StatementLease st = Prepare(plan->translation);
  for (size_t i = 0; i < plan->binds.size(); ++i) {
    const int k = plan->binds[i];
    st->Bind(static_cast<int>(i),
             k >= 0 && k < given ? args[static_cast<size_t>(k)] : rtl::Variant());
  }
  return st->Step() ? st->ColumnValue(0) : rtl::Variant();
}

void Session::ReadServerFunctions() {
  std::map<std::string, std::string> marks;
  try {
    StatementLease st = conn_->Prepare(kServerFunctionsSql);
    while (st->Step()) {
      std::string routine, mark;
      if (ServerFunctionComment(st->ColumnText(0), routine, mark)) marks[routine] = mark;
    }
  } catch (const EDatabaseError&) {
    return;  // read again at the next statement; until then the calls run as before
  }
  serverMarksRead_ = true;
  if (marks != serverMarks_) {
    serverMarks_ = std::move(marks);
    ++serverMarksVersion_;
  }
}

void Session::SyncServerFunctions() {
  if (syncedRegistry_ == registry_->Generation() && syncedMarks_ == serverMarksVersion_) return;
  ServerFunctionNames names;
  if (!registry_->SqlFunctions().empty()) {
    if (!serverMarksRead_) ReadServerFunctions();
    if (!serverMarksRead_) return;
    for (const auto& [routine, f] : registry_->SqlFunctions()) {
      auto it = serverMarks_.find(routine);
      if (it != serverMarks_.end() && it->second == SqlFunctionMark(f))
        names[routine] = ServerFunctionName(routine);
    }
  }
  syncedRegistry_ = registry_->Generation();
  syncedMarks_ = serverMarksVersion_;
  dialect_->dialect.SetServerFunctions(std::move(names));
}

void Session::CreateServerFunction(const std::string& routine, const SqlFunction& f) {
  // The master's schemas are read through the link by statements, not by functions of their own.
  if (Embedded() || InMaster()) return;
  EnsureConnected();
  const std::string name = UpperName(routine);
  if (!serverMarksRead_) ReadServerFunctions();
  const std::string mark = SqlFunctionMark(f);
  auto it = serverMarks_.find(name);
  if (serverMarksRead_ && it != serverMarks_.end() && it->second == mark) return;
  const Translation body = Translate(f.sql);
  if (body.kind != StatementKind::Select || !body.calls.empty() || !body.tableFunctions.empty())
    throw EDatabaseError("Function " + name + ": its query cannot be a function of the server");
  StatementLease st = conn_->Prepare(ServerFunctionDdl(name, f, body.sql));
  st->Step();
  serverMarks_[name] = mark;
  ++serverMarksVersion_;
}

void Session::StartTransaction() {
  EnsureConnected();
  if (InTransaction()) throw EDatabaseError("Transaction already active");
  conn_->BeginTransaction();
  inTransaction_ = true;
}

void Session::Commit() {
  conn_->Commit();
  ddlToUndo_ = false;
  inTransaction_ = false;
  savepoints_.clear();
  borrowed_.clear();
}

void Session::Rollback() {
  conn_->Rollback();
  if (ddlToUndo_) ForgetStatements();
  ddlToUndo_ = false;
  inTransaction_ = false;
  savepoints_.clear();
  KeepSequences();
  ReplayBorrowed(true, 0);
}

// Sequence values taken in undone work stay used, as on the server.
void Session::KeepSequences() {
  try {
    conn_->KeepSequences();
  } catch (const std::exception&) {
    // A rollback must not fail on it.
  }
}

void Session::Savepoint(const std::string& name) {
  EnsureConnected();
  conn_->Savepoint(name);
  savepoints_.push_back(name);
}

void Session::ReleaseSavepoint(const std::string& name) {
  auto it = std::find(savepoints_.rbegin(), savepoints_.rend(), name);
  if (it == savepoints_.rend() || conn_->AutoCommit()) {
    savepoints_.clear();
    return;
  }
  savepoints_.erase(std::next(it).base(), savepoints_.end());
  conn_->ReleaseSavepoint(name);
  for (Borrowed& b : borrowed_) b.depth = std::min(b.depth, savepoints_.size());
  if (conn_->AutoCommit()) {
    borrowed_.clear();
    ddlToUndo_ = false;
  }
}

void Session::RollbackToSavepoint(const std::string& name) {
  auto it = std::find(savepoints_.rbegin(), savepoints_.rend(), name);
  if (it == savepoints_.rend() || conn_->AutoCommit()) {
    savepoints_.clear();
    return;
  }
  savepoints_.erase(std::next(it).base(), savepoints_.end());
  conn_->RollbackToSavepoint(name);
  if (ddlToUndo_) ForgetStatements();
  KeepSequences();
  ReplayBorrowed(false, savepoints_.size());
}

Session* Session::WriteTarget() {
  if (!conn_ || !conn_->SharesWriteLock() || !conn_->AutoCommit()) return this;
  for (Session* m : family_->members)
    if (m != this && m->conn_ && !m->conn_->AutoCommit()) return m;
  return this;
}

Session* Session::WriteTarget(const std::string& oracleSql) {
  Session* target = WriteTarget();
  if (target != this && !sessionTables_.empty() &&
      IsSessionTable(WrittenTable(oracleSql, InMaster())))
    return this;
  return target;
}

std::int64_t Session::RunPlain(const std::string& oracleSql, const NamedBinds& binds) {
  const Translation t = Translate(oracleSql);
  auto run = [&] {
    StatementLease st = Prepare(t);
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
  if (t.kind == StatementKind::Ddl)
    RunDdl(oracleSql, t, run);
  else
    run();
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

bool Session::Embedded() const {
  return !IsServerUri(location_);
}

Translation Session::Translate(const std::string& oracleSql) {
  if (registry_->SqlGeneration() != syncedSql_) {
    syncedSql_ = registry_->SqlGeneration();
    dialect_->dialect.SetInlineFunctions(registry_->SqlFunctions(), syncedSql_);
  }
  if (!Embedded()) SyncServerFunctions();
  try {
    return dialect_->dialect.Translate(oracleSql, masterDepth_ > 0);
  } catch (const EDatabaseError&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw EDatabaseError(e.Message());
  }
}

Translation Session::TranslateBlockExpression(const std::string& oracleExpr) {
  try {
    return dialect_->dialect.Translate("SELECT " + oracleExpr + " FROM DUAL", masterDepth_ > 0,
                                       true);
  } catch (const EDatabaseError&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw EDatabaseError(e.Message());
  }
}

}  // namespace data
