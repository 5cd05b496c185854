#pragma once
// The shared session behind TDatabase handles: connection, transaction,
// dialect cache, stored-code registry and hooks. Everything a session needs
// lives in this object, so a second copy of the library (a module loaded with
// dlopen) can use a session created by the host through the pointer alone.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/Driver.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"

namespace data {

struct Translation;
class DialectCache;
struct SessionFamily;
struct SqlFunctionPlan;

// Values bound by name (upper-case, without ':').
using NamedBinds = std::vector<std::pair<std::string, rtl::Variant>>;

class Session {
 public:
  // Opens a connection with the params (see TDatabase). Reference count 1.
  // uid, when given, answers UID in SQL for this session and its siblings.
  static Session* Create(const rtl::TStringList& params, std::function<long long()> uid = nullptr);
  // A new session on the same database with other params, sharing this
  // session's registry and hooks.
  Session* CreateSibling(const rtl::TStringList& params);

  void AddRef() { refs_.fetch_add(1); }
  void Release();

  // The connection; a lost server connection is replaced first.
  IConnection& Connection() {
    EnsureConnected();
    return *conn_;
  }
  // Opens a new connection when the server's was lost (its transaction is
  // gone): the next action after a lost connection works again.
  void EnsureConnected();
  // The statement of a translation, lent by the connection's cache (on the
  // server, stored functions inside it are run first: ServerCalls.h).
  StatementLease Prepare(const Translation& t);
  const rtl::TStringList& Params() const { return params_; }
  // ":memory:" resolves to a scratch file that lives as long as this session.
  const std::string& Location() const { return location_; }
  StoredCodeRegistry& StoredCode() { return *registry_; }
  // Never reused among the sessions that share this registry (an address
  // may be): per-session state of stored code is kept under it.
  std::uint64_t Serial() const { return serial_; }
  std::string UserName() const;

  std::function<rtl::TDateTime()> Clock;
  // The bind names of each SQL text, for every TDatabase on this session: the stand-ins called
  // inside SQL get a TDatabase of their own per call and would scan their texts each time.
  std::unordered_map<std::string, std::vector<std::string>> ParamNames;
  std::function<void(const std::string&, const std::string&)> Authenticate;

  // Also false once the engine ended the transaction on its own after an error.
  bool InTransaction() const { return inTransaction_ && !conn_->AutoCommit(); }
  void StartTransaction();
  void Commit();
  void Rollback();
  // Nested savepoints (ApplyUpdates, blocks); work inside and outside a
  // transaction. A COMMIT or ROLLBACK in between ends them all; releasing or
  // rolling back to an ended savepoint then does nothing.
  void Savepoint(const std::string& name);
  void ReleaseSavepoint(const std::string& name);
  void RollbackToSavepoint(const std::string& name);

  // Oracle text to engine text, cached by exact text. Inside a master scope
  // every schema-qualified name is read through the MASTER link.
  Translation Translate(const std::string& oracleSql);
  // A block's expression, run as SELECT <expression> FROM DUAL: its texts may grow to a
  // block's length, not only to SQL's.
  Translation TranslateBlockExpression(const std::string& oracleExpr);

  // The server: makes the host's query-written function a function of the server's own
  // (ServerFunctions.h), unless the server has it already from the same text; the statements
  // of every session then call it there. Nothing on the embedded engine, whose connections
  // run the query themselves.
  void CreateServerFunction(const std::string& routine, const SqlFunction& f);

  // The MASTER database link: set by the param MASTER DATABASE. On the
  // embedded engine it names the master's file (":memory:" a scratch file
  // that lives as long as this session), attached to the connection as
  // MASTER with a rollback journal on both files, so that one commit covers
  // both. On the server the master is the set of schemas MASTER_<schema> of
  // the same database (one transaction covers both without two-phase commit).
  bool HasMasterLink() const { return !masterLocation_.empty(); }
  const std::string& MasterLocation() const { return masterLocation_; }
  bool Embedded() const;
  // Statements run between these read their names through the link (a
  // routine called as SCHEMA.PKG.FN@MASTER runs so). Nested.
  void EnterMaster() { ++masterDepth_; }
  void LeaveMaster() { --masterDepth_; }
  bool InMaster() const { return masterDepth_ > 0; }
  // Session tables (SessionTables.h) the connection has its copies of.
  bool IsSessionTable(const std::string& table) const { return sessionTables_.count(table) > 0; }
  // Runs DDL (run runs the translation t of oracleSql) and keeps the
  // session tables it creates, alters or drops, and this connection's copies
  // of them, in step.
  void RunDdl(const std::string& oracleSql, const Translation& t, const std::function<void()>& run);
  // Makes the copies of session tables listed since the connection opened
  // (a master database prepared through a connection of its own).
  void RefreshSessionTables();
  // Bumped each time the connection is replaced, its session tables change
  // or it runs DDL; prepared statements from an older generation are dropped.
  std::uint64_t Generation() const { return generation_; }
  // Drawn anew, unique in the process, whenever this connection's view of the tables'
  // definitions may change (a new connection, DDL it runs): what was learnt of a table's
  // columns under one stamp holds while the stamp stays.
  std::uint64_t DefinitionsStamp() const { return definitions_; }

  // Independent connections of one process share the database's single
  // write lock. While another session of this family (this session and the
  // ones opened from it with CreateSibling) holds it, a write of this session
  // runs on that session's connection instead of waiting for a lock the same
  // thread holds; if that session then rolls back, the write is done again on
  // its own, so it stays as an auto-commit write would (log rows).
  Session* WriteTarget();
  // The same for one statement: a write of a session table only reaches the
  // connection's own copy, which no lock of the database guards.
  Session* WriteTarget(const std::string& oracleSql);
  // Runs a translated statement (no block) on this connection for another
  // session of the family; returns rows affected.
  std::int64_t RunBorrowed(const std::string& oracleSql, const NamedBinds& binds);

  ~Session();

 private:
  Session() = default;
  void Connect();
  rtl::Variant CallStored(const std::string& routine, const std::vector<rtl::Variant>& args);
  // The embedded engine: a query-written function called inside a statement, its query
  // prepared once on the connection and run with the call's arguments.
  rtl::Variant CallSqlFunction(const std::string& routine, const SqlFunction& f,
                               const std::vector<rtl::Variant>& args);
  // The server: the dialect calls by name the registered query-written functions the server
  // holds from the same text; the server's list is read once.
  void SyncServerFunctions();
  void ReadServerFunctions();
  // The rows of a registered pipelined function for one call on this session.
  std::vector<std::vector<rtl::Variant>> CallPipelined(const std::string& routine,
                                                       const std::vector<rtl::Variant>& args);
  // Embedded engine: the pipelined functions t reads, made readable on the
  // connection the first time a statement names them (stand-ins are often
  // registered after the connection opened).
  void EnsureTableFunctions(const Translation& t);
  std::int64_t RunPlain(const std::string& oracleSql, const NamedBinds& binds);
  void ReplayBorrowed(bool all, size_t fromDepth);
  void KeepSequences();
  void SetSessionTables(std::set<std::string> tables);

  struct Borrowed {
    std::string sql;
    NamedBinds binds;
    size_t depth;  // savepoints open when it ran
  };
  std::vector<Borrowed> borrowed_;
  std::shared_ptr<SessionFamily> family_;
  std::function<long long()> uid_;

  std::atomic<int> refs_{1};
  rtl::TStringList params_;
  std::string location_;
  std::unique_ptr<IConnection> conn_;
  std::shared_ptr<StoredCodeRegistry> registry_;
  std::unique_ptr<DialectCache> dialect_;
  bool inTransaction_ = false;
  std::vector<std::string> savepoints_;
  bool scratch_ = false;  // private scratch database, removed with the session
  std::string masterLocation_;
  bool masterScratch_ = false;
  int masterDepth_ = 0;
  std::string server_;  // the server URI a scratch database was made on
  std::uint64_t generation_ = 0;
  std::uint64_t definitions_ = 0;
  void NewDefinitionsStamp();
  // Drops this connection's prepared statements and what was learnt of the definitions.
  void ForgetStatements();
  // DDL ran inside the open transaction, which a rollback would undo.
  bool ddlToUndo_ = false;
  std::set<std::string> sessionTables_;
  std::uint64_t serial_ = 0;
  // Pipelined functions made readable on conn_: name -> the columns and
  // argument count it was made with.
  std::map<std::string, std::string> tableModules_;
  // Embedded: the query of each query-written function called inside SQL, as prepared.
  std::unordered_map<std::string, std::unique_ptr<SqlFunctionPlan>> sqlPlans_;
  // Server: routine -> mark of the text of the server's function, once read.
  std::map<std::string, std::string> serverMarks_;
  bool serverMarksRead_ = false;
  std::uint64_t serverMarksVersion_ = 1;
  std::uint64_t syncedRegistry_ = 0;
  std::uint64_t syncedMarks_ = 0;
  std::uint64_t syncedSql_ = 0;  // the registry's query-written functions the dialect has
};

}  // namespace data
