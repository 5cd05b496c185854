#pragma once
// The database session and the SQL datasets (Delphi's DBTables unit), on the
// Oracle dialect the modules write. Accessor style: see DB.h.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/DB.h"
#include "platform/data/Driver.h"
#include "platform/data/StoredCode.h"
#include "platform/rtl/StringList.h"

namespace data {

class Session;
class IConnection;
class TQuery;

// Whether a DATABASE NAME names a database server (a connection URI) rather
// than a file.
bool IsServerDatabaseName(const std::string& name);
// The DATABASE NAME as it may be shown, logged or stored: a URI's password
// masked.
std::string DatabaseDisplayName(const std::string& name);
// Whether a DATABASE NAME is a "file:" URI of the embedded engine, and the file it names
// (nullopt when it names no plain file: parameters, another host, memory).
bool IsEmbeddedUri(const std::string& name);
std::optional<std::string> EmbeddedUriFile(const std::string& name);

// One session on the database. Params (name=value):
//   DATABASE NAME  a file path: the embedded database (SQLite);
//                  ":memory:": a private scratch database (RAM-backed file,
//                  gone with the session) that second connections of this
//                  session still reach;
//                  a postgresql:// URI: the server database (PgDriver.h;
//                  the password comes from PGPASSWORD or a pass file)
//   SCRATCH        1 with a server URI: a private database made on that
//                  server for this session and dropped with it (tests)
//   USER NAME      the session user (USER in SQL, upper-case)
//   PASSWORD       checked by the session's Authenticate hook when set
// Outside StartTransaction every statement commits on its own. On the
// server a connection it drops surfaces as kConnectionLostMessage (error
// code 3113) and the next action opens a new one.
class TDatabase {
 public:
  TDatabase();
  ~TDatabase();
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

  const std::string& DatabaseName() const { return databaseName_; }
  void SetDatabaseName(const std::string& v) { databaseName_ = v; }
  rtl::TStringList& Params() { return params_; }
  const rtl::TStringList& Params() const { return params_; }
  void SetParams(const rtl::TStringList& v) { params_ = v; }
  bool LoginPrompt = false;
  // Runs when Open makes a connection of its own (not when a handle is taken
  // over); if it raises, the connection is dropped and Open raises.
  std::function<void(TDatabase&)> AfterConnect;

  void Open();
  void Close();
  bool Connected() const { return session_ != nullptr; }
  void SetConnected(bool v) { v ? Open() : Close(); }

  // Transactions of the whole session, shared by every TDatabase on it.
  void StartTransaction();
  void Commit();
  void Rollback();
  bool InTransaction() const;
  // While a unit of work holds the open transaction (a billing run and the windows it opens),
  // the record editors save as nested steps: a save point released instead of a commit, and a
  // refusal undoes only its own step. The holder's commit or rollback decides for all.
  void HoldTransaction(bool hold) { held_ += hold ? 1 : -1; }
  bool TransactionHeld() const { return held_ > 0 && InTransaction(); }

  // The session as an opaque pointer (reference-counted). Another TDatabase
  // (another copy of this library too, across dlopen) takes it over with
  // SetHandle and then works in the same session and transaction. Routines,
  // clocks and checks a module puts into the session must be taken out again
  // before the module is unloaded: the session keeps them.
  void* Handle() const;
  void SetHandle(void* handle);

  // An independent connection to the same database, with these Params or
  // the given ones (typed user and password); it shares the stored-code
  // registry and hooks but not the transaction, and each statement commits on
  // its own. The embedded database has one write lock: while this session
  // holds it, a write of the second connection runs inside this session's
  // transaction and is done again on its own if this session rolls back (log
  // rows survive). On the server it is simply another connection.
  // Raises ORA-01017 when the Authenticate hook refuses the user and password.
  std::unique_ptr<TDatabase> OpenSecondConnection(const rtl::TStringList* params = nullptr) const;

  // Runs one statement (Oracle dialect) with optional params; returns rows affected.
  std::int64_t Execute(const std::string& sql, TParams* params = nullptr);

  // Stand-ins of the host's stored code; held by the session.
  StoredCodeRegistry& StoredCode() const;
  // A query-written function of the host made a function of the server, where the statements
  // that call it then run it (Session::CreateServerFunction); nothing on the embedded engine.
  void CreateServerFunction(const std::string& name, const SqlFunction& function);
  // Session user, upper-case (USER in SQL).
  std::string UserName() const;
  // The clock behind SYSDATE (tests fix it); held by the session.
  void SetClock(std::function<rtl::TDateTime()> clock);
  rtl::TDateTime Now() const;
  // Gives UID in SQL (the host's user ids); set before Open, kept by the
  // session and its second connections.
  void SetUidSource(std::function<long long()> uid);
  // Checks a user and password for OpenSecondConnection; raise to refuse.
  void SetAuthenticator(std::function<void(const std::string& user, const std::string& password)>);

  // The MASTER database link (names followed by @MASTER), set by the param
  // MASTER DATABASE before Open (see Session::HasMasterLink).
  bool HasMasterLink() const;
  // Runs prepare on the master database, outside any transaction: with a
  // connection of its own to the master's file on the embedded engine, on
  // the server with this connection reading every name through the link
  // (its schemas are created first). For creating its objects and rows.
  void PrepareMasterDatabase(const std::function<void(TDatabase& master)>& prepare);
  // Whether this database itself holds the table (an Oracle name, "ZELTA.X"): on the embedded
  // engine a name the file lacks is read from the attached master, so a query tells nothing.
  bool OwnsTable(const std::string& oracleName);

  Session& GetSession() const;  // throws when not connected
  IConnection& Connection() const;

 private:
  std::string databaseName_;
  friend class TQuery;
  void CloseDataSets();
  rtl::TStringList params_;
  Session* session_ = nullptr;
  std::vector<TQuery*> queries_;
  std::function<long long()> uid_;
  int held_ = 0;
  // Names of the binds of each SQL text a query was given, as a query is
  // given the same texts over and over.
  std::vector<std::string> ParamNames(const std::string& sql);
  std::unordered_map<std::string, std::vector<std::string>> paramNames_;
};

// Runs work as one step: in a transaction of its own when none is open, otherwise as a save
// point of the open one (a held run's), so that a failure undoes only this step and the
// transaction's owner decides, by its commit or rollback, for everything else.
void EmPasso(TDatabase& db, const std::function<void()>& work);

// Insert/modify/delete statements applied for each cached change. ":FIELD"
// takes the new value, ":OLD_FIELD" the value read from the database. A
// statement with nothing but comments applies nothing.
enum TUpdateKind { ukModify, ukInsert, ukDelete };

class TUpdateSQL {
 public:
  rtl::TStringList& InsertSQL() { return insert_; }
  rtl::TStringList& ModifySQL() { return modify_; }
  rtl::TStringList& DeleteSQL() { return delete_; }
  rtl::TStringList& SQL(TUpdateKind kind);
  void SetInsertSQL(const rtl::TStringList& v) { insert_ = v; }
  void SetModifySQL(const rtl::TStringList& v) { modify_ = v; }
  void SetDeleteSQL(const rtl::TStringList& v) { delete_ = v; }
  // What the clerk is told when the modify statement finds no row to change (its conditions
  // re-check the row's state); empty: the generic failure.
  void SetModifyNoRowMessage(const std::string& v) { modifyNoRow_ = v; }
  // The same for the delete statement.
  void SetDeleteNoRowMessage(const std::string& v) { deleteNoRow_ = v; }

  // Runs the statement of kind for the dataset's current record.
  void Apply(TDataSet& dataSet, TDatabase& db, TUpdateKind kind);
  void Apply(TDataSet& dataSet, TDatabase& db, TUpdateKind kind, const TRecordBuffer& rec);

 private:
  rtl::TStringList insert_, modify_, delete_;
  std::string modifyNoRow_;
  std::string deleteNoRow_;
};

class TPreparedSql;  // translation and prepared statement kept by a query

// SQL held line by line; ":NAME" parameters are scanned from the text.
// Changing SQL closes the query and re-scans the params, keeping the values
// of params whose names remain. Rows are all read into memory on Open.
class TQuery : public TDataSet {
 public:
  TQuery();
  explicit TQuery(TDatabase* db) : TQuery() { SetDatabase(db); }
  ~TQuery() override;

  TDatabase* Database() const { return db_; }
  void SetDatabase(TDatabase* db);

  // The lines may be edited in place; the change is seen on the next Open,
  // ExecSQL, Prepare or param access. SetSQL closes the query at once.
  rtl::TStringList& SQL() { return sql_; }
  const rtl::TStringList& SQL() const { return sql_; }
  void SetSQL(const rtl::TStringList& v);
  void SetSQLText(const std::string& text);

  TParams& Params();
  TParam* ParamByName(const std::string& name);
  int ParamCount() { return Params().Count(); }

  void ExecSQL();
  std::int64_t RowsAffected() const { return rowsAffected_; }
  void Prepare();
  void UnPrepare();
  bool Prepared() const { return prepared_ != nullptr; }

  // Open runs in a read-only transaction: whatever the text reaches (a sequence, a routine),
  // the engine refuses to write. For SQL that carries a condition the clerk wrote.
  bool ReadOnlyTransaction() const { return readOnlyTransaction_; }
  void SetReadOnlyTransaction(bool v) { readOnlyTransaction_ = v; }

  // Master-detail: the detail's params take the values of the master's
  // same-named fields, and the detail reopens when the master scrolls.
  TDataSource* DataSource() const { return masterSource_; }
  void SetDataSource(TDataSource* source);

  // Cached updates
  bool CachedUpdates() const { return cachedUpdates_; }
  void SetCachedUpdates(bool v);
  TUpdateSQL* UpdateObject() const { return updateObject_; }
  void SetUpdateObject(TUpdateSQL* u) { updateObject_ = u; }
  // Writes every pending change through the update object, inside a
  // savepoint: on failure the database and the cache stay as they were.
  void ApplyUpdates();
  // Forgets the pending changes (after ApplyUpdates).
  void CommitUpdates();
  // Undoes the pending changes in memory.
  void CancelUpdates();
  bool UpdatesPending() const;
  // Undoes the pending change of the current record.
  void RevertRecord();

 protected:
  void InternalOpen() override;
  void InternalClose() override;
  void InternalPost(TRecordBuffer& rec, bool inserted) override;
  void InternalDelete(TRecordBuffer& rec) override;
  bool InternalCanModify() const override;

 private:
  class MasterLink;
  friend class TDatabase;
  void SyncSql();  // notices in-place edits of SQL
  void SqlChanged();
  TPreparedSql& PrepareInternal();
  void BindQueryParams(TPreparedSql& p);
  void CopyMasterParams();

  TDatabase* db_ = nullptr;
  rtl::TStringList sql_;
  std::vector<std::string> scannedLines_;
  std::string sqlText_;
  TParams params_;
  std::unique_ptr<TPreparedSql> prepared_;
  std::vector<ColumnInfo> cols_;
  std::vector<ColumnSink> sinks_;
  std::int64_t rowsAffected_ = -1;
  bool cachedUpdates_ = false;
  bool readOnlyTransaction_ = false;
  TUpdateSQL* updateObject_ = nullptr;
  TDataSource* masterSource_ = nullptr;
  std::unique_ptr<MasterLink> masterLink_;
};

// While it lives, statements of the database read every schema-qualified
// name through the MASTER link, as a routine running in the master does.
class TMasterScope {
 public:
  explicit TMasterScope(TDatabase& db);
  ~TMasterScope();
  TMasterScope(const TMasterScope&) = delete;
  TMasterScope& operator=(const TMasterScope&) = delete;

 private:
  TDatabase& db_;
};

// A stored procedure or function of the host, run through the session's
// registry. Params are declared by the caller (CreateParam) in call order;
// out params are written back, a ptResult param takes a function's result.
class TStoredProc {
 public:
  TStoredProc() = default;
  explicit TStoredProc(TDatabase* db) : db_(db) {}

  TDatabase* Database() const { return db_; }
  void SetDatabase(TDatabase* db) { db_ = db; }
  const std::string& StoredProcName() const { return name_; }
  void SetStoredProcName(const std::string& v) { name_ = v; }
  TParams& Params() { return params_; }
  TParam* ParamByName(const std::string& name) { return params_.ParamByName(name); }
  void Prepare() {}
  void ExecProc();

 private:
  TDatabase* db_ = nullptr;
  std::string name_;
  TParams params_;
};

// The state of the database file that DATABASE NAME names, looked at before anything opens it
// for writing; tables are Oracle names that a database of the caller's own has. A server
// database (IsServerDatabaseName) is no file: ask it for its tables once connected.
DatabaseFileState InspectDatabase(const std::string& databaseName,
                                  const std::vector<std::string>& tables);
// By a signature, on either engine, read-only: a file as above; a server
// database as InspectServerDatabase tells (Empty: nothing of anyone's yet).
DatabaseFileState InspectDatabase(const std::string& databaseName,
                                  const DatabaseSignature& signature);

}  // namespace data
