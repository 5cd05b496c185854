#pragma once
// The driver interface under the session: one connection, prepared statements
// bound by name, rows stepped one at a time. Only the driver knows the engine.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Variant.h"

namespace data {

// Storage class of one column value as the engine returned it.
enum class ColumnKind { Null, Integer, Float, Text, Blob };

// Where a row reader puts column i: the slot in the row (-1: nowhere) and the
// field type (a data::TFieldType) the value is converted to.
struct ColumnSink {
  int slot = -1;
  int fieldType = 0;
};

// What an existing database holds, found out without writing to it
// (opened read-only; nothing is created or converted).
enum class DatabaseFileState {
  Missing,        // no such file
  Unreadable,     // exists but cannot be read
  Empty,          // zero bytes
  NotADatabase,   // not a file of this engine
  Damaged,        // a file of this engine that cannot be read as one
  WithoutTables,  // a sound database without the tables asked for
  WithTables,     // every table asked for is there
};

// What shows a database to be one of ours, not merely to have tables of the
// same names: the tables (Oracle names), and a row the first of them holds,
// column = value.
struct DatabaseSignature {
  std::vector<std::string> tables;
  std::string column;
  std::string value;
};

// Called (on the waiting thread) when a connection finds the database's write
// lock held by another connection and starts to wait for it. Tests use it to
// hold a second connection on the lock instead of sleeping. Returns the hook replaced.
std::function<void()> SetLockWaitHook(std::function<void()> hook);
void NotifyLockWait();

// Called with the path whenever a connection opens an embedded database file
// (a session's scratch database aside). The tests' server pass uses it to
// catch a fixture that never reaches the server. Returns the hook replaced.
using EmbeddedFileHook = std::function<void(const std::string& path)>;
EmbeddedFileHook SetEmbeddedFileHook(EmbeddedFileHook hook);
void NotifyEmbeddedFile(const std::string& path);

// Called with the text of each command a connection hands its engine: on the server each one
// sent (a statement's preparation, description and run, the clock and transaction commands),
// on the embedded engine each run of a statement from its start that is not the work of a
// function inside another statement. Tests count what one action asks of the engine. Returns
// the hook replaced.
using StatementHook = std::function<void(const std::string& sql)>;
StatementHook SetStatementHook(StatementHook hook);
namespace detail {
extern std::atomic<bool> statementHookSet;
void RunStatementHook(const std::string& sql);
}  // namespace detail
// The drivers' call; nothing but a load when no hook is set.
inline void NotifyStatement(const std::string& sql) {
  if (detail::statementHookSet.load(std::memory_order_relaxed)) detail::RunStatementHook(sql);
}

class IStatement {
 public:
  virtual ~IStatement() = default;

  // Bind names as written after ':' in upper case, in the engine's order.
  virtual const std::vector<std::string>& ParamNames() const = 0;
  // -1 when the statement has no such bind (name without ':', any case).
  virtual int ParamIndex(const std::string& name) const = 0;
  // Index from ParamIndex. Empty text binds as NULL, dates as day numbers.
  virtual void Bind(int index, const rtl::Variant& value) = 0;
  virtual void ClearBindings() = 0;

  // Runs to the next row: true while a row is there. Throws EDatabaseError.
  virtual bool Step() = 0;
  virtual void Reset() = 0;

  virtual int ColumnCount() const = 0;
  virtual const std::string& ColumnName(int i) const = 0;
  virtual const std::string& ColumnDeclType(int i) const = 0;  // "" for expressions
  virtual ColumnKind ColumnType(int i) const = 0;
  virtual std::int64_t ColumnInteger(int i) const = 0;
  virtual double ColumnFloat(int i) const = 0;
  virtual std::string ColumnText(int i) const = 0;
  virtual rtl::Bytes ColumnBlob(int i) const = 0;
  rtl::Variant ColumnValue(int i) const;
  // The current row into values[sink.slot], one sink per column; the slots are a fresh
  // row's nulls and each is written once at most.
  virtual void ReadRow(const ColumnSink* sinks, int count, rtl::Variant* values) const = 0;
  // ReadRow, telling whether a value it wrote owns memory of its own (long text, bytes): a row
  // whose values own none needs no destruction. A driver that does not tell says it may.
  virtual bool ReadRowOwning(const ColumnSink* sinks, int count, rtl::Variant* values) const {
    ReadRow(sinks, count, values);
    return true;
  }

  virtual const std::string& Sql() const = 0;
  // Back to the cache: reset, bindings cleared.
  virtual void Released() = 0;
};

// A statement lent by the connection's cache; it goes back (reset) when released.
class StatementLease {
 public:
  StatementLease() = default;
  explicit StatementLease(std::shared_ptr<IStatement> st) : st_(std::move(st)) {}
  StatementLease(StatementLease&& o) noexcept : st_(std::move(o.st_)) {}
  StatementLease& operator=(StatementLease&& o) noexcept {
    if (this != &o) {
      Release();
      st_ = std::move(o.st_);
    }
    return *this;
  }
  ~StatementLease() { Release(); }

  IStatement* operator->() const { return st_.get(); }
  IStatement& operator*() const { return *st_; }
  IStatement* get() const { return st_.get(); }
  explicit operator bool() const { return st_ != nullptr; }
  void Release() {
    if (st_) st_->Released();
    st_.reset();
  }

 private:
  std::shared_ptr<IStatement> st_;
};

// A CREATE TABLE or ALTER TABLE run through RunTableDdl: the table (as the
// dialect names it for this engine) and the columns it declares with their
// Oracle types ("NUMBER(15,2)"), in order; empty for CREATE TABLE AS SELECT.
struct TableDdl {
  std::string table;
  bool alter = false;
  std::vector<std::pair<std::string, std::string>> columns;
};

class IConnection {
 public:
  virtual ~IConnection() = default;

  // Prepared statements are kept by text and lent out; a statement in use
  // (nested call from a stored function) gets a fresh twin.
  virtual StatementLease Prepare(const std::string& sql) = 0;
  // Forgets every kept statement (one lent out lives until given back): after DDL a statement
  // prepared before it may still describe the old columns.
  virtual void DropStatements() = 0;
  // Runs statements of the engine's own text with no binds and no rows.
  virtual void ExecScript(const std::string& sql) = 0;

  // Transactions. Outside them every statement commits on its own.
  // BeginTransaction holds the write lock from the start where the engine
  // has one for the whole database.
  virtual void BeginTransaction() = 0;
  virtual void Commit() = 0;
  // Never fails on a connection that was lost: the server undid the work.
  virtual void Rollback() = 0;
  // A savepoint outside a transaction starts one, which releasing that
  // savepoint commits. Rolling back to a savepoint also releases it.
  virtual void Savepoint(const std::string& name) = 0;
  virtual void ReleaseSavepoint(const std::string& name) = 0;
  virtual void RollbackToSavepoint(const std::string& name) = 0;
  // Between these the connection refuses to write (sequence values included); inside a
  // transaction the transaction's own work is kept and its writes go on after EndReadOnly.
  // Pairs nest.
  virtual void BeginReadOnly() = 0;
  virtual void EndReadOnly() = 0;
  // After work was undone: sequence values it took stay used, as on the server.
  virtual void KeepSequences() {}

  // Whether a column (SCHEMA.TABLE and COLUMN, any case) is never NULL and holds each value
  // once at most: the primary key, or a unique index of that column alone. Read from the engine's catalogue
  // without the statement hook, which counts the clerk's own statements; false when unknown.
  virtual bool IsUniqueColumn(const std::string& /*table*/, const std::string& /*column*/) {
    return false;
  }

  // LOCK TABLE in the text the dialect made for this engine.
  virtual void LockTable(const std::string& sql) = 0;
  // Runs a table's DDL (run) and brings what the engine keeps about the
  // table's declared column types up to date.
  virtual void RunTableDdl(const TableDdl& ddl, const std::function<void()>& run) = 0;

  // Session tables (SessionTables.h), by their Oracle names (SCHEMA.TABLE,
  // upper case). Open: the tables the database lists, each with this
  // connection's copy made where it had none yet. Declare: lists a table
  // whose template was just made and makes the copy. Remake: the copy made
  // again, empty, from its template. Drop: the copy goes; forget: and the
  // database no longer lists the table.
  virtual std::vector<std::string> OpenSessionTables() = 0;
  virtual void DeclareSessionTable(const std::string& table) = 0;
  virtual void RemakeSessionCopy(const std::string& table) = 0;
  virtual void DropSessionCopy(const std::string& table, bool forget) = 0;

  virtual std::int64_t Changes() const = 0;
  virtual std::string LastError() const = 0;
  virtual bool AutoCommit() const = 0;  // false inside an explicit transaction
  // True while a statement that writes is running on this connection: a stored routine called
  // from inside it (the embedded engine calls them as the statement runs) can neither begin a
  // transaction nor open a savepoint, and works within that statement's own.
  virtual bool WriteInProgress() const { return false; }
  // True when all connections of the process share one write lock (an
  // embedded file): a second connection of the same thread must then write
  // through the connection that holds it.
  virtual bool SharesWriteLock() const = 0;
  // True once the server connection is gone; a new one must be opened.
  virtual bool Lost() const { return false; }
  // Engine handle (sqlite3* for SQLite, PGconn* for PostgreSQL).
  virtual void* NativeHandle() const = 0;
};

}  // namespace data
