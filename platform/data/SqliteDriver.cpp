#include "platform/data/SqliteDriver.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <cstdarg>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/data/ColumnStore.h"
#include "platform/data/ColumnTypes.h"
#include "platform/data/DB.h"
#include "platform/data/OracleDialect.h"
#include "platform/data/PlsqlBlock.h"
#include "platform/data/SessionTables.h"
#include "platform/data/SqliteOracleFunctions.h"
#include "platform/data/StatementCache.h"
#include "platform/data/Names.h"

namespace data {

rtl::Variant IStatement::ColumnValue(int i) const {
  switch (ColumnType(i)) {
    case ColumnKind::Null:
      return rtl::Variant();
    case ColumnKind::Integer:
      return rtl::Variant(static_cast<long long>(ColumnInteger(i)));
    case ColumnKind::Float:
      return rtl::Variant(ColumnFloat(i));
    case ColumnKind::Text:
      return rtl::Variant(ColumnText(i));
    case ColumnKind::Blob:
      return rtl::Variant(ColumnBlob(i));
  }
  return rtl::Variant();
}

namespace {

// "ZELTA_VEN__ROMANEIO.CODIGO" -> "ZELTA_VEN"."ROMANEIO"."CODIGO"
std::string OracleObjectName(const std::string& detail) {
  std::string out;
  size_t start = 0;
  while (start <= detail.size()) {
    size_t comma = detail.find(", ", start);
    std::string part =
        detail.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    std::string q;
    size_t p = 0;
    std::string rest = part;
    size_t dunder = rest.find("__");
    if (dunder != std::string::npos) {
      q += QuotedName(rest.substr(0, dunder)) + ".";
      rest = rest.substr(dunder + 2);
    }
    while ((p = rest.find('.')) != std::string::npos) {
      q += QuotedName(rest.substr(0, p)) + ".";
      rest = rest.substr(p + 1);
    }
    q += QuotedName(rest);
    if (!out.empty()) out += ", ";
    out += q;
    if (comma == std::string::npos) break;
    start = comma + 2;
  }
  return out;
}

// Blanks, ';' and comments only.
bool OnlyBlanks(const char* p) {
  while (*p) {
    if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';') {
      ++p;
    } else if (p[0] == '-' && p[1] == '-') {
      while (*p && *p != '\n') ++p;
    } else if (p[0] == '/' && p[1] == '*') {
      const char* e = std::strstr(p + 2, "*/");
      if (!e) return true;
      p = e + 2;
    } else {
      return false;
    }
  }
  return true;
}

class Core {
 public:
  explicit Core(sqlite3* db) : db(db) {}
  ~Core() {
    if (release) release();
    sqlite3_close_v2(db);
  }
  sqlite3* db;
  std::function<void()> release;  // of the statements the SQL functions keep
  int stepping = 0;               // statements of this connection being stepped
  bool utf8 = true;               // the database keeps its text as UTF-8
};

[[noreturn]] void Fail(sqlite3* db, int rc, const std::string& sql) {
  int ext = db ? sqlite3_extended_errcode(db) : rc;
  std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  throw EDatabaseError(OracleStyleMessage(msg, ext, sql));
}

class SqliteStatement : public IStatement {
 public:
  SqliteStatement(std::shared_ptr<Core> core, sqlite3_stmt* st, std::string sql)
      : core_(std::move(core)), st_(st), sql_(std::move(sql)) {
    int n = sqlite3_bind_parameter_count(st_);
    const std::string day = kDayModelBind;
    std::vector<std::pair<std::string, int>> companions;
    for (int i = 1; i <= n; ++i) {
      const char* name = sqlite3_bind_parameter_name(st_, i);
      std::string upper = name ? UpperName(name + 1) : std::string();
      if (upper.rfind(day, 0) == 0) {
        companions.emplace_back(upper.substr(day.size()), i);
        continue;
      }
      names_.push_back(upper);
      slots_.push_back(i);
    }
    dayModels_.resize(names_.size());
    for (const auto& [of, slot] : companions) {
      int k = IndexOfBind(names_, of);
      if (k >= 0) dayModels_[static_cast<size_t>(k)].push_back(slot);
    }
    int c = sqlite3_column_count(st_);
    for (int i = 0; i < c; ++i) {
      const char* n = sqlite3_column_name(st_, i);
      const char* d = sqlite3_column_decltype(st_, i);
      cols_.push_back(n ? n : "");
      decls_.push_back(d ? UpperName(d) : "");
    }
  }
  ~SqliteStatement() override { sqlite3_finalize(st_); }

  bool inUse = false;

  const std::vector<std::string>& ParamNames() const override { return names_; }
  int ParamIndex(const std::string& name) const override { return IndexOfBind(names_, name); }
  void Bind(int index, const rtl::Variant& v) override {
    int i = slots_.at(static_cast<size_t>(index));
    int rc = SQLITE_OK;
    for (int slot : dayModels_[static_cast<size_t>(index)]) {
      rc = v.Type() == rtl::VarType::DateTime ? sqlite3_bind_text(st_, slot, "DD", 2, SQLITE_STATIC)
                                              : sqlite3_bind_int64(st_, slot, 0);
      if (rc != SQLITE_OK) Fail(core_->db, rc, sql_);
    }
    switch (v.Type()) {
      case rtl::VarType::Null:
      case rtl::VarType::Empty:
        rc = sqlite3_bind_null(st_, i);
        break;
      case rtl::VarType::Integer:
        rc = sqlite3_bind_int64(st_, i, v.AsInteger());
        break;
      case rtl::VarType::Float:
        rc = sqlite3_bind_double(st_, i, v.AsFloat());
        break;
      case rtl::VarType::DateTime:
        rc = sqlite3_bind_double(st_, i, v.AsDateTime().Value);
        break;
      case rtl::VarType::Text: {
        std::string s = v.AsString();
        // Oracle keeps no empty strings: '' is NULL.
        if (s.empty())
          rc = sqlite3_bind_null(st_, i);
        else
          rc = sqlite3_bind_text(st_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
      }
      case rtl::VarType::Bytes: {
        const rtl::Bytes& b = v.AsBytes();
        rc = sqlite3_bind_blob(st_, i, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        break;
      }
    }
    if (rc != SQLITE_OK) Fail(core_->db, rc, sql_);
  }
  void ClearBindings() override { sqlite3_clear_bindings(st_); }
  bool Step() override {
    if (detail::statementHookSet.load(std::memory_order_relaxed)) return CountedStep();
    int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    std::string sql = sql_;
    sqlite3_reset(st_);
    Fail(core_->db, rc, sql);
  }
  // Seen by the statement hook: what a function of the connection runs while a statement steps
  // is the engine's own work, not one more statement.
  bool CountedStep() {
    if (core_->stepping == 0 && !sqlite3_stmt_busy(st_)) detail::RunStatementHook(sql_);
    ++core_->stepping;
    int rc = sqlite3_step(st_);
    --core_->stepping;
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    std::string sql = sql_;
    sqlite3_reset(st_);
    Fail(core_->db, rc, sql);
  }
  void Reset() override { sqlite3_reset(st_); }
  int ColumnCount() const override { return static_cast<int>(cols_.size()); }
  const std::string& ColumnName(int i) const override { return cols_[static_cast<size_t>(i)]; }
  const std::string& ColumnDeclType(int i) const override { return decls_[static_cast<size_t>(i)]; }
  ColumnKind ColumnType(int i) const override {
    switch (sqlite3_column_type(st_, i)) {
      case SQLITE_INTEGER:
        return ColumnKind::Integer;
      case SQLITE_FLOAT:
        return ColumnKind::Float;
      case SQLITE_TEXT:
        return ColumnKind::Text;
      case SQLITE_BLOB:
        return ColumnKind::Blob;
      default:
        return ColumnKind::Null;
    }
  }
  std::int64_t ColumnInteger(int i) const override { return sqlite3_column_int64(st_, i); }
  double ColumnFloat(int i) const override { return sqlite3_column_double(st_, i); }
  std::string ColumnText(int i) const override {
    const unsigned char* t = sqlite3_column_text(st_, i);
    int n = sqlite3_column_bytes(st_, i);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n))
             : std::string();
  }
  rtl::Bytes ColumnBlob(int i) const override {
    const auto* b = static_cast<const std::uint8_t*>(sqlite3_column_blob(st_, i));
    int n = sqlite3_column_bytes(st_, i);
    return b ? rtl::Bytes(b, b + n) : rtl::Bytes();
  }
  void ReadRow(const ColumnSink* sinks, int count, rtl::Variant* values) const override {
    ReadRowOwning(sinks, count, values);
  }
  bool ReadRowOwning(const ColumnSink* sinks, int count, rtl::Variant* values) const override {
    bool owning = false;
    // One value handle per cell: the column_* calls each re-check the
    // statement and the connection's error state.
    for (int i = 0; i < count; ++i) {
      if (sinks[i].slot < 0) continue;
      rtl::Variant& out = values[sinks[i].slot];
      auto t = static_cast<TFieldType>(sinks[i].fieldType);
      sqlite3_value* v = sqlite3_column_value(st_, i);
      switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
          StoreInteger(out, sqlite3_value_int64(v), t);
          break;
        case SQLITE_FLOAT: {
          double d = sqlite3_value_double(v);
          // A column declared whole holds a fraction only where its declaration is not the
          // value's own (a UNION is declared by its first member): the value stays as it came.
          if (IsIntegerType(t) && d != std::trunc(d))
            Put(out, d);
          else
            StoreFloat(out, d, t);
          break;
        }
        case SQLITE_TEXT: {
          // The bytes as stored: asking for text would first copy a value that an
          // expression made without a NUL at its end, only to end it with one.
          const void* p = core_->utf8 ? sqlite3_value_blob(v) : sqlite3_value_text(v);
          StoreText(out, static_cast<const char*>(p), static_cast<size_t>(sqlite3_value_bytes(v)),
                    t);
          owning = owning || OwnsMemory(out);
          break;
        }
        case SQLITE_BLOB:
          StoreBlob(out, ColumnBlob(i), t);
          owning = owning || OwnsMemory(out);
          break;
        default:
          break;
      }
    }
    return owning;
  }
  const std::string& Sql() const override { return sql_; }
  void Released() override {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
    inUse = false;
  }

 private:
  std::shared_ptr<Core> core_;
  sqlite3_stmt* st_;
  std::string sql_;
  std::vector<std::string> names_, cols_, decls_;
  std::vector<int> slots_;                   // engine index of each of names_
  std::vector<std::vector<int>> dayModels_;  // its companions (kDayModelBind)
};

// ---------------------------------------------------------------- session tables

// The rows of a query, each column as text (NULL as ""); binds are texts.
std::vector<std::vector<std::string>> Rows(sqlite3* db, const std::string& sql,
                                           const std::vector<std::string>& binds = {}) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
  if (rc != SQLITE_OK) Fail(db, rc, sql);
  struct Finalizer {
    sqlite3_stmt* st;
    ~Finalizer() { sqlite3_finalize(st); }
  } finalizer{st};
  for (size_t i = 0; i < binds.size(); ++i)
    sqlite3_bind_text(st, static_cast<int>(i + 1), binds[i].c_str(), -1, SQLITE_TRANSIENT);
  std::vector<std::vector<std::string>> rows;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
      const unsigned char* t = sqlite3_column_text(st, c);
      row.push_back(t ? reinterpret_cast<const char*>(t) : "");
    }
    rows.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) Fail(db, rc, sql);
  return rows;
}

bool HasTable(sqlite3* db, const std::string& schema, const std::string& table) {
  return !Rows(db, "SELECT 1 FROM " + schema + ".sqlite_schema WHERE type = 'table' AND name = ?1",
               {table})
              .empty();
}

bool Attached(sqlite3* db, const std::string& schema) {
  return !Rows(db, "SELECT 1 FROM pragma_database_list WHERE name = ?1", {schema}).empty();
}

// Where a session table's template and the list naming it live: the file
// of the connection, or the master's attached as MASTER (then the table's
// schema is read as MASTER_<schema>); the name is that file's own.
struct SessionPlace {
  std::string db;
  std::string local;
};

SessionPlace PlaceOf(const std::string& table) {
  if (table.rfind("MASTER_", 0) == 0) return {"MASTER", table.substr(7)};
  return {"main", table};
}

constexpr const char* kSessionList = "ORA_SESSION_TABLE";

// The copy as its template is made, TEMP: its columns, their types, indexes
// and type triggers. False when the template is not there.
bool MakeSessionCopy(IConnection& conn, sqlite3* db, const std::string& table) {
  SessionPlace p = PlaceOf(table);
  const std::string tpl = SqliteObjectName(p.local), copy = QuotedName(SessionCopyName(table));
  auto made = Rows(
      db, "SELECT sql FROM " + p.db + ".sqlite_schema WHERE type = 'table' AND name = ?1", {tpl});
  if (made.empty()) return false;
  const std::string& ddl = made[0][0];
  std::string script = "CREATE TEMP TABLE " + copy + " " + ddl.substr(ddl.find('(')) + ";";
  for (const auto& index : Rows(db,
                                "SELECT name, sql FROM " + p.db +
                                    ".sqlite_schema WHERE type = 'index' AND tbl_name = ?1 "
                                    "AND sql IS NOT NULL",
                                {tpl})) {
    const std::string& sql = index[1];
    bool unique = sql.rfind("CREATE UNIQUE", 0) == 0;
    script += std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX temp." +
              QuotedName(SessionCopyName(table) + "$" + index[0]) + " ON " + copy + " " +
              sql.substr(sql.find('(')) + ";";
  }
  conn.ExecScript(script);
  ApplyColumnTypes(conn, SessionCopyName(table), true);
  return true;
}

class SqliteConnection : public IConnection {
 public:
  explicit SqliteConnection(std::shared_ptr<Core> core) : core_(std::move(core)) {}
  ~SqliteConnection() override { cache_.Clear(); }

  StatementLease Prepare(const std::string& sql) override {
    return cache_.Lend(sql, [&] {
      sqlite3_stmt* raw = nullptr;
      const char* tail = nullptr;
      int rc = sqlite3_prepare_v3(core_->db, sql.c_str(), static_cast<int>(sql.size() + 1),
                                  SQLITE_PREPARE_PERSISTENT, &raw, &tail);
      if (rc != SQLITE_OK) Fail(core_->db, rc, sql);
      if (!raw) throw EDatabaseError("Empty SQL statement");
      if (tail && !OnlyBlanks(tail)) {
        // A second statement in one text would be dropped without a word.
        sqlite3_finalize(raw);
        throw EDatabaseError("ORA-00911: invalid character (more than one statement)");
      }
      return std::make_shared<SqliteStatement>(core_, raw, sql);
    });
  }
  void DropStatements() override { cache_.Clear(); }
  void ExecScript(const std::string& sql) override {
    char* err = nullptr;
    int rc = sqlite3_exec(core_->db, sql.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
      std::string msg = err ? err : sqlite3_errstr(rc);
      sqlite3_free(err);
      throw EDatabaseError(OracleStyleMessage(msg, sqlite3_extended_errcode(core_->db), sql));
    }
  }
  void BeginTransaction() override {
    // Takes the write lock at once: a transaction that read first could
    // otherwise fail on its first write when another connection wrote meanwhile.
    ExecScript("BEGIN IMMEDIATE");
  }
  void Commit() override {
    if (!AutoCommit()) ExecScript("COMMIT");
  }
  void Rollback() override {
    if (!AutoCommit()) ExecScript("ROLLBACK");
  }
  void Savepoint(const std::string& name) override { ExecScript("SAVEPOINT " + name); }
  void ReleaseSavepoint(const std::string& name) override {
    ExecScript("RELEASE SAVEPOINT " + name);
  }
  void RollbackToSavepoint(const std::string& name) override {
    ExecScript("ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name);
  }
  void KeepSequences() override { ExecScript("SELECT ORA_KEEP_SEQUENCES()"); }
  void BeginReadOnly() override {
    if (readOnlyDepth_ == 0) ExecScript("PRAGMA query_only = 1");
    ++readOnlyDepth_;
  }
  void EndReadOnly() override {
    if (readOnlyDepth_ > 0 && --readOnlyDepth_ == 0) ExecScript("PRAGMA query_only = 0");
  }
  // The database's single write lock already keeps every other writer out.
  void LockTable(const std::string&) override {}
  void RunTableDdl(const TableDdl& ddl, const std::function<void()>& run) override {
    data::RunTableDdl(*this, ddl.alter, ddl.table, run);
    PrepareDictionaryViews(core_->db);
  }
  bool SharesWriteLock() const override { return true; }

  std::vector<std::string> OpenSessionTables() override {
    sqlite3* db = core_->db;
    std::vector<std::string> tables;
    for (const char* schema : {"main", "MASTER"}) {
      if (!Attached(db, schema) || !HasTable(db, schema, kSessionList)) continue;
      const std::string prefix = std::string(schema) == "main" ? "" : "MASTER_";
      for (const auto& row : Rows(db, std::string("SELECT NAME FROM ") + schema + "." +
                                          kSessionList + " ORDER BY 1")) {
        const std::string table = prefix + row[0];
        if (HasTable(db, "temp", SessionCopyName(table)) || MakeSessionCopy(*this, db, table))
          tables.push_back(table);
      }
    }
    return tables;
  }
  void DeclareSessionTable(const std::string& table) override {
    SessionPlace p = PlaceOf(table);
    ExecScript("CREATE TABLE IF NOT EXISTS " + p.db + "." + kSessionList +
               " (NAME VARCHAR2(128) PRIMARY KEY)");
    Rows(core_->db, "INSERT OR IGNORE INTO " + p.db + "." + kSessionList + " (NAME) VALUES (?1)",
         {p.local});
    RemakeSessionCopy(table);
  }
  void RemakeSessionCopy(const std::string& table) override {
    DropSessionCopy(table, false);
    MakeSessionCopy(*this, core_->db, table);
  }
  void DropSessionCopy(const std::string& table, bool forget) override {
    ExecScript("DROP TABLE IF EXISTS temp." + QuotedName(SessionCopyName(table)));
    SessionPlace p = PlaceOf(table);
    if (forget && HasTable(core_->db, p.db, kSessionList))
      Rows(core_->db, "DELETE FROM " + p.db + "." + kSessionList + " WHERE NAME = ?1", {p.local});
  }

  std::int64_t Changes() const override { return sqlite3_changes64(core_->db); }
  std::string LastError() const override { return sqlite3_errmsg(core_->db); }
  bool AutoCommit() const override { return sqlite3_get_autocommit(core_->db) != 0; }
  bool WriteInProgress() const override {
    for (sqlite3_stmt* st = sqlite3_next_stmt(core_->db, nullptr); st;
         st = sqlite3_next_stmt(core_->db, st))
      if (sqlite3_stmt_busy(st) && !sqlite3_stmt_readonly(st)) return true;
    return false;
  }
  void* NativeHandle() const override { return core_->db; }

 private:
  int readOnlyDepth_ = 0;
  std::shared_ptr<Core> core_;
  StatementCache<SqliteStatement> cache_;
};

}  // namespace

std::string OracleStyleMessage(const std::string& msg, int ext, const std::string& sql) {
  auto detail = [&](const char* prefix) {
    size_t n = std::char_traits<char>::length(prefix);
    return msg.compare(0, n, prefix) == 0 ? msg.substr(n) : msg;
  };
  switch (ext) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
      return "ORA-00001: unique constraint (" +
             OracleObjectName(detail("UNIQUE constraint failed: ")) + ") violated";
    case SQLITE_CONSTRAINT_NOTNULL:
      return "ORA-01400: cannot insert NULL into (" +
             OracleObjectName(detail("NOT NULL constraint failed: ")) + ")";
    case SQLITE_CONSTRAINT_CHECK:
      return "ORA-02290: check constraint (" + detail("CHECK constraint failed: ") + ") violated";
    case SQLITE_CONSTRAINT_FOREIGNKEY: {
      std::string head;
      for (char c : sql) {
        if (std::isalpha(static_cast<unsigned char>(c)))
          head += UpperChar(c);
        else if (!head.empty())
          break;
      }
      if (head == "DELETE") return "ORA-02292: integrity constraint violated - child record found";
      return "ORA-02291: integrity constraint violated - parent key not found";
    }
    default:
      break;
  }
  // Errors raised as Oracle errors (stored-code stand-ins, triggers) keep their wording.
  if (msg.compare(0, 4, "ORA-") == 0) return msg;
  auto prefixed = [&](const char* prefix) {
    return msg.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
  };
  switch (ext & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired (" +
             msg + ")";
    case SQLITE_READONLY:
      return "ORA-16000: database open for read-only access (" + msg + ")";
    case SQLITE_CORRUPT:
      return "ORA-01578: ORACLE data block corrupted (" + msg + ")";
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
      return "ORA-01157: cannot identify/lock data file (" + msg + ")";
    case SQLITE_FULL:
      return "ORA-01653: unable to extend table (" + msg + ")";
    case SQLITE_IOERR:
      return "ORA-01115: IO error reading block from file (" + msg + ")";
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "ORA-01031: insufficient privileges (" + msg + ")";
    case SQLITE_NOMEM:
      return "ORA-04030: out of process memory (" + msg + ")";
    case SQLITE_INTERRUPT:
      return "ORA-01013: user requested cancel of current operation";
    case SQLITE_TOOBIG:
      return "ORA-12899: value too large for column (" + msg + ")";
    case SQLITE_MISMATCH:
      return "ORA-00932: inconsistent datatypes (" + msg + ")";
    case SQLITE_ERROR:
      if (prefixed("no such table: "))
        return "ORA-00942: table or view does not exist (" +
               OracleObjectName(detail("no such table: ")) + ")";
      if (prefixed("no such column: "))
        return "ORA-00904: " + OracleObjectName(detail("no such column: ")) +
               ": invalid identifier";
      if (prefixed("no such function: "))
        return "ORA-00904: \"" + detail("no such function: ") + "\": invalid identifier";
      if (msg.find("syntax error") != std::string::npos)
        return "ORA-00900: invalid SQL statement (" + msg + ")";
      if (prefixed("Expression tree is too large") || prefixed("parser stack overflow"))
        return kTooNested;
      break;
    default:
      break;
  }
  // Whatever else the engine reports still reaches the error handling as a database error.
  return "ORA-00600: internal error code, arguments: [" + std::to_string(ext) + "], [" + msg + "]";
}

namespace {

// Waits for another connection's write lock up to five seconds, telling the
// lock-wait hook once when the wait begins.
int EsperaTrava(void*, int tentativas) {
  constexpr int kPassoMs = 5, kLimiteMs = 5000;
  if (tentativas == 0) NotifyLockWait();
  if (tentativas * kPassoMs >= kLimiteMs) return 0;
  sqlite3_sleep(kPassoMs);
  return 1;
}

// Puts one file of the connection in rollback-journal mode; a file another
// connection holds in WAL mode cannot leave it, and is refused.
void RequireJournal(sqlite3* db, const char* schema, const std::string& location) {
  std::string sql = std::string("PRAGMA ") + schema + ".journal_mode=DELETE";
  sqlite3_stmt* st = nullptr;
  std::string mode;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    mode = t ? reinterpret_cast<const char*>(t) : "";
  }
  sqlite3_finalize(st);
  if (mode != "delete") {
    throw EDatabaseError("ORA-12154: could not open database '" + location +
                         "' with a rollback journal (it is in use in mode " + mode + ")");
  }
}

#if defined(__SANITIZE_ADDRESS__)
}  // namespace
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);
extern "C" void __libc_free(void*);
namespace {

// Under the address sanitizer every allocation records its stack, and reading the schema of a
// connection makes tens of thousands of them: the schema read at open comes from the C
// library's own heap. Each block is tagged with its heap, so it goes back where it came from.
thread_local bool schemaHeap = false;

struct BlockHeader {
  sqlite3_uint64 size;
  sqlite3_uint64 fromLibc;
};
static_assert(sizeof(BlockHeader) == 16, "keeps the block aligned as malloc's");

BlockHeader* HeaderOf(void* p) {
  return static_cast<BlockHeader*>(p) - 1;
}

void* SchemaHeapMalloc(int n) {
  std::size_t total = sizeof(BlockHeader) + static_cast<std::size_t>(n);
  void* raw = schemaHeap ? __libc_malloc(total) : std::malloc(total);
  if (!raw) return nullptr;
  auto* h = static_cast<BlockHeader*>(raw);
  h->size = static_cast<sqlite3_uint64>(n);
  h->fromLibc = schemaHeap ? 1 : 0;
  return h + 1;
}

void SchemaHeapFree(void* p) {
  if (!p) return;
  BlockHeader* h = HeaderOf(p);
  if (h->fromLibc)
    __libc_free(h);
  else
    std::free(h);
}

void* SchemaHeapRealloc(void* p, int n) {
  BlockHeader* h = HeaderOf(p);
  std::size_t total = sizeof(BlockHeader) + static_cast<std::size_t>(n);
  void* raw = h->fromLibc ? __libc_realloc(h, total) : std::realloc(h, total);
  if (!raw) return nullptr;
  auto* moved = static_cast<BlockHeader*>(raw);
  moved->size = static_cast<sqlite3_uint64>(n);
  return moved + 1;
}

int HeapSize(void* p) {
  return p ? static_cast<int>(HeaderOf(p)->size) : 0;
}
int HeapRoundup(int n) {
  return (n + 7) & ~7;
}
int HeapInit(void*) {
  return SQLITE_OK;
}
void HeapShutdown(void*) {}

void InstallSchemaHeap() {
  static const bool installed = [] {
    static const sqlite3_mem_methods methods{SchemaHeapMalloc, SchemaHeapFree, SchemaHeapRealloc,
                                             HeapSize,         HeapRoundup,    HeapInit,
                                             HeapShutdown,     nullptr};
    // Refused once the library is in use (a caller opened it first): the default heap stays.
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
  }();
  (void)installed;
}

struct SchemaHeapScope {
  SchemaHeapScope() { schemaHeap = true; }
  ~SchemaHeapScope() { schemaHeap = false; }
};
#else
void InstallSchemaHeap() {}
struct SchemaHeapScope {};
#endif

// The engine counts every block it takes and gives back under a lock of the whole process,
// for statistics nothing here reads; a list whose rows copy text into the engine's own blocks
// pays that lock twice a cell. Refused once the library is in use: the count then stays.
void DropMemoryStatistics() {
  static const bool dropped = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)dropped;
}

// ---------------------------------------------------------------- locks of the files

// A POSIX record lock belongs to the process and the file: closing any descriptor of the file,
// whoever opened it (a look at its header, a copy, a file dialog reading it to name its type,
// a second copy of the library), drops every lock the process holds on it. Another process
// then takes the database for unused and deletes its log under the open connection, whose
// next commits go to a deleted file. So the engine's locks are taken on one open file
// description per file, of this unit's own, kept while the engine has the file open: those
// stay through any other close, and conflict with other processes' locks as before.
namespace travas {

using Arquivo = std::pair<dev_t, ino_t>;
struct Descricao {
  int fd;
  int usos;  // descriptors of the engine's on the file
};

std::mutex& Guarda() {
  static std::mutex m;
  return m;
}
std::map<Arquivo, Descricao>& Descricoes() {
  static std::map<Arquivo, Descricao> d;
  return d;
}
std::unordered_map<int, Arquivo>& DoEngine() {
  static std::unordered_map<int, Arquivo> d;
  return d;
}
sqlite3_syscall_ptr realOpen = nullptr, realClose = nullptr, realFcntl = nullptr;

int Abre(const char* caminho, int flags, int modo) {
  const int fd = reinterpret_cast<int (*)(const char*, int, int)>(realOpen)(caminho, flags, modo);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fd;
  std::lock_guard<std::mutex> g(Guarda());
  const Arquivo arquivo{st.st_dev, st.st_ino};
  auto it = Descricoes().find(arquivo);
  if (it == Descricoes().end()) {
    // Opened again, not duplicated: a description of its own, writable where the file is.
    const std::string proprio = "/proc/self/fd/" + std::to_string(fd);
    int dela = ::open(proprio.c_str(), O_RDWR | O_CLOEXEC);
    if (dela < 0) dela = ::open(proprio.c_str(), O_RDONLY | O_CLOEXEC);
    if (dela < 0) return fd;
    it = Descricoes().emplace(arquivo, Descricao{dela, 0}).first;
  }
  ++it->second.usos;
  DoEngine()[fd] = arquivo;
  return fd;
}

int Fecha(int fd) {
  {
    std::lock_guard<std::mutex> g(Guarda());
    auto f = DoEngine().find(fd);
    if (f != DoEngine().end()) {
      auto it = Descricoes().find(f->second);
      DoEngine().erase(f);
      // The engine closes its last descriptor of a file only with no lock left on it.
      if (it != Descricoes().end() && --it->second.usos == 0) {
        ::close(it->second.fd);
        Descricoes().erase(it);
      }
    }
  }
  return reinterpret_cast<int (*)(int)>(realClose)(fd);
}

int Controla(int fd, int cmd, ...) {
  va_list ap;
  va_start(ap, cmd);
  void* arg = va_arg(ap, void*);
  va_end(ap);
  if (cmd == F_SETLK || cmd == F_SETLKW || cmd == F_GETLK) {
    int dela = -1;
    {
      std::lock_guard<std::mutex> g(Guarda());
      auto f = DoEngine().find(fd);
      if (f != DoEngine().end()) dela = Descricoes().at(f->second).fd;
    }
    if (dela >= 0) {
      auto* trava = static_cast<struct flock*>(arg);
      trava->l_pid = 0;
      const int ofd = cmd == F_SETLK ? F_OFD_SETLK : cmd == F_SETLKW ? F_OFD_SETLKW : F_OFD_GETLK;
      return ::fcntl(dela, ofd, trava);
    }
  }
  return reinterpret_cast<int (*)(int, int, ...)>(realFcntl)(fd, cmd, arg);
}

}  // namespace travas

// Once, before the engine opens its first file. The host and each module it loads carry a
// copy of this unit over the one engine library: the first copy's routines serve them all,
// and the library that holds them stays loaded.
void KeepLocksThroughOtherCloses() {
  static const bool installed = [] {
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    if (!vfs || vfs->iVersion < 3 || !vfs->xSetSystemCall) return false;
    if (vfs->xGetSystemCall(vfs, "fcntl") != reinterpret_cast<sqlite3_syscall_ptr>(&::fcntl))
      return false;
    Dl_info onde{};
    if (dladdr(reinterpret_cast<void*>(&travas::Abre), &onde) && onde.dli_fname)
      dlopen(onde.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    travas::realOpen = vfs->xGetSystemCall(vfs, "open");
    travas::realClose = vfs->xGetSystemCall(vfs, "close");
    travas::realFcntl = vfs->xGetSystemCall(vfs, "fcntl");
    if (!travas::realOpen || !travas::realClose || !travas::realFcntl) return false;
    vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(travas::Abre));
    vfs->xSetSystemCall(vfs, "close", reinterpret_cast<sqlite3_syscall_ptr>(travas::Fecha));
    vfs->xSetSystemCall(vfs, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(travas::Controla));
    return true;
  }();
  (void)installed;
}

}  // namespace

std::unique_ptr<IConnection> OpenSqliteConnection(const std::string& location, SqliteHooks hooks,
                                                  bool scratch) {
  if (!scratch) NotifyEmbeddedFile(location);
  KeepLocksThroughOtherCloses();
  InstallSchemaHeap();
  DropMemoryStatistics();
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  bool uri = location.compare(0, 5, "file:") == 0;
  if (uri) flags |= SQLITE_OPEN_URI;
  int rc = sqlite3_open_v2(location.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    throw EDatabaseError("ORA-12154: could not open database '" + location + "' (" + msg + ")");
  }
  auto core = std::make_shared<Core>(db);
  std::optional<SchemaHeapScope> schemaRead;
  schemaRead.emplace();
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_handler(db, EsperaTrava, nullptr);
  // "X" is always a name, as on Oracle: a name that matches no column is an
  // error, not quietly read as the text 'X'.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  // Readers see the last committed state while a writer works, as on the server.
  // With the master attached a rollback journal instead: in WAL mode a commit
  // over two files is atomic in each file but not across them.
  bool rollbackJournal = hooks.rollbackJournal || !hooks.master.empty();
  if (!uri) {
    if (rollbackJournal)
      RequireJournal(db, "main", location);
    else
      sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  }
  if (!hooks.master.empty()) {
    sqlite3_stmt* st = nullptr;
    int arc = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS MASTER", -1, &st, nullptr);
    if (arc == SQLITE_OK) {
      sqlite3_bind_text(st, 1, hooks.master.c_str(), -1, SQLITE_TRANSIENT);
      arc = sqlite3_step(st) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    }
    std::string msg = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (arc != SQLITE_OK) {
      throw EDatabaseError("ORA-02019: connection description for remote database not found (" +
                           hooks.master + ": " + msg + ")");
    }
    RequireJournal(db, "MASTER", hooks.master);
  }
  if (scratch) sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
  // A list over a year reads more pages than the default 2 MB cache holds: each one would be
  // read again from the file for every sub-query that passes it.
  sqlite3_exec(db, "PRAGMA cache_size=-65536", nullptr, nullptr, nullptr);
  // A savepoint's journal and a large sort spill to temporary files past 64 KB: a run that
  // bills a load inside its savepoint wrote every page it changed twice, once to a file.
  sqlite3_exec(db, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
  // Reads the schema now, while its blocks come from the schema heap.
  sqlite3_exec(db, "SELECT 1 FROM sqlite_master LIMIT 0", nullptr, nullptr, nullptr);
  schemaRead.reset();
  sqlite3_exec(
      db, "PRAGMA encoding",
      [](void* c, int, char** values, char**) {
        static_cast<Core*>(c)->utf8 = values[0] && std::string_view(values[0]) == "UTF-8";
        return 0;
      },
      core.get(), nullptr);
  OracleHooks oh;
  oh.callFunction = std::move(hooks.callFunction);
  oh.user = std::move(hooks.user);
  oh.now = std::move(hooks.now);
  oh.uid = std::move(hooks.uid);
  core->release = PrepareOracleConnection(db, std::move(oh));
  return std::make_unique<SqliteConnection>(core);
}

namespace {

std::string FileUri(const std::string& path, const char* query) {
  std::error_code ec;
  std::string uri = "file:";
  for (unsigned char c : std::filesystem::absolute(path, ec).string()) {
    if (c == '%' || c == '?' || c == '#' || c < ' ') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + query;
}

// Looks at a database opened read-only.
DatabaseFileState InspectOpened(sqlite3* db, const DatabaseSignature& sig) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?",
                              -1, &st, nullptr);
  if (rc != SQLITE_OK) return DatabaseFileState::Damaged;
  struct Finalizer {
    sqlite3_stmt* st;
    ~Finalizer() { sqlite3_finalize(st); }
  } finalizer{st};
  bool all = true;
  for (const std::string& table : sig.tables) {
    std::string name = SqliteObjectName(table);
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc == SQLITE_DONE)
      all = false;
    else if (rc != SQLITE_ROW)
      return DatabaseFileState::Damaged;
  }
  if (!all) return DatabaseFileState::WithoutTables;
  // A damaged page further in shows only when read; a quick look finds most of them.
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr) != SQLITE_OK)
    return DatabaseFileState::Damaged;
  Finalizer checkFinalizer{check};
  if (sqlite3_step(check) != SQLITE_ROW) return DatabaseFileState::Damaged;
  const unsigned char* result = sqlite3_column_text(check, 0);
  if (!result || std::strcmp(reinterpret_cast<const char*>(result), "ok") != 0)
    return DatabaseFileState::Damaged;
  if (sig.column.empty() || sig.tables.empty()) return DatabaseFileState::WithTables;
  // Tables of the same names are not enough: ours holds its own row.
  std::string sql = "SELECT 1 FROM \"" + SqliteObjectName(sig.tables[0]) + "\" WHERE \"" +
                    sig.column + "\" = ? LIMIT 1";
  sqlite3_stmt* mark = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &mark, nullptr) != SQLITE_OK)
    return DatabaseFileState::WithoutTables;
  Finalizer markFinalizer{mark};
  sqlite3_bind_text(mark, 1, sig.value.c_str(), static_cast<int>(sig.value.size()),
                    SQLITE_TRANSIENT);
  rc = sqlite3_step(mark);
  if (rc == SQLITE_ROW) return DatabaseFileState::WithTables;
  return rc == SQLITE_DONE ? DatabaseFileState::WithoutTables : DatabaseFileState::Damaged;
}

DatabaseFileState InspectUri(const std::string& uri, const DatabaseSignature& sig) {
  KeepLocksThroughOtherCloses();
  InstallSchemaHeap();
  DropMemoryStatistics();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &db,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
  struct Closer {
    sqlite3* db;
    ~Closer() { sqlite3_close_v2(db); }
  } closer{db};
  if (rc != SQLITE_OK) return DatabaseFileState::Unreadable;
  return InspectOpened(db, sig);
}

}  // namespace

bool IsSqliteUri(const std::string& location) {
  return location.compare(0, 5, "file:") == 0;
}

std::optional<std::string> SqliteUriFile(const std::string& uri) {
  if (!IsSqliteUri(uri)) return std::nullopt;
  std::string rest = uri.substr(5);
  if (rest.find_first_of("?#") != std::string::npos) return std::nullopt;
  if (rest.compare(0, 2, "//") == 0) {
    size_t slash = rest.find('/', 2);
    if (slash == std::string::npos) return std::nullopt;
    std::string authority = rest.substr(2, slash - 2);
    if (!authority.empty() && authority != "localhost") return std::nullopt;
    rest = rest.substr(slash);
  }
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    auto hex = [](char c) {
      return std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
             : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
             : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                         : -1;
    };
    if (i + 2 >= rest.size() || hex(rest[i + 1]) < 0 || hex(rest[i + 2]) < 0) return std::nullopt;
    char c = static_cast<char>(hex(rest[i + 1]) * 16 + hex(rest[i + 2]));
    if (c == '\0') return std::nullopt;
    path += c;
    i += 2;
  }
  if (path.empty() || path == ":memory:") return std::nullopt;
  return path;
}

DatabaseFileState InspectSqliteFile(const std::string& location, const DatabaseSignature& sig) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string path = location;
  if (IsSqliteUri(location)) {
    std::optional<std::string> file = SqliteUriFile(location);
    if (!file) return DatabaseFileState::Unreadable;
    path = *file;
  }
  if (!fs::exists(path, ec)) return DatabaseFileState::Missing;
  std::ifstream in(path, std::ios::binary);
  if (!in) return DatabaseFileState::Unreadable;
  char header[16] = {};
  in.read(header, sizeof header);
  if (in.gcount() == 0) return DatabaseFileState::Empty;
  if (in.gcount() < static_cast<std::streamsize>(sizeof header) ||
      std::memcmp(header, "SQLite format 3", sizeof header) != 0)
    return DatabaseFileState::NotADatabase;
  in.close();
  // Without a WAL file there is nothing beyond the main file to read, and an
  // immutable reader writes nothing beside it.
  if (!fs::exists(path + "-wal", ec)) return InspectUri(FileUri(path, "?immutable=1"), sig);
  // A reader of a WAL file, read-only or not, makes the shared-memory file
  // beside it: the look is taken at a copy of the two.
  std::string tmpl = (fs::temp_directory_path(ec) / "zelta-inspect-XXXXXX").string();
  std::vector<char> dirName(tmpl.begin(), tmpl.end());
  dirName.push_back('\0');
  if (!::mkdtemp(dirName.data())) return DatabaseFileState::Unreadable;
  const fs::path dir(dirName.data());
  struct Remover {
    fs::path dir;
    ~Remover() {
      std::error_code e;
      fs::remove_all(dir, e);
    }
  } remover{dir};
  const std::string copy = (dir / "db").string();
  if (!fs::copy_file(path, copy, ec) || !fs::copy_file(path + "-wal", copy + "-wal", ec))
    return DatabaseFileState::Unreadable;
  return InspectUri(FileUri(copy, "?mode=ro"), sig);
}

DatabaseFileState InspectSqliteFile(const std::string& path,
                                    const std::vector<std::string>& tables) {
  return InspectSqliteFile(path, DatabaseSignature{tables, "", ""});
}

}  // namespace data
