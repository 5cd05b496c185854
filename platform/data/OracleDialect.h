#pragma once
// Translation of the Oracle SQL the modules write into the SQL of the
// engine: SQLite (the embedded default) or PostgreSQL. Pure text to text: the
// run-time half (Oracle built-ins, sequences, stored functions) lives in
// SqliteOracleFunctions and in the server's zelta_ora schema (PgOracleSchema).
//
// What a reader of translated SQLite SQL should know:
// What a reader of translated SQL should know:
//   - SCHEMA.TABLE is the table SCHEMA__TABLE; in FROM, UPDATE and DELETE it
//     keeps TABLE as alias when it has none, so TABLE.COL still works.
//   - A session table outside DDL is the connection's copy (SessionTables.h):
//     SCHEMA__TABLE, on the server pg_temp.SCHEMA__TABLE, aliased the same way.
//   - Stored functions become ORA_CALL('SCHEMA.PKG.FN', args...); SYSDATE,
//     USER, UID, seq.NEXTVAL/CURRVAL, a || b, EXTRACT, LISTAGG and
//     TABLE(pkg.fn(...)) become ORA_* functions; a / b never divides in integers.
//   - ROWNUM limits become LIMIT (placed after ORDER BY); other ROWNUM uses
//     number the rows as they come. (+) comma joins become LEFT JOIN, each
//     joined right after the tables its (+) conditions read.
//   - ORDER BY puts NULL last going up and first going down, as Oracle (a
//     column that refuses NULL, of a table no outer join leaves empty, as it is).
//   - '' is NULL; a 'DD/MM/YYYY[ HH24:MI[:SS]]' literal beside a comparison is
//     read as a date, as the session's date format does on Oracle.
//   - Comments (hints, program tags) are dropped; FOR UPDATE is dropped.
//   - SCHEMA.OBJECT@MASTER is the master database's object: in SQLite the
//     attached database MASTER (MASTER.SCHEMA__OBJECT), on the server the
//     schema MASTER_SCHEMA of the same database; other links are dropped.
//     A routine called through the link is ORA_CALL('MASTER_SCHEMA.PKG.FN').
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/Driver.h"
#include "platform/data/StoredCode.h"

namespace data {

enum class DialectTarget { Sqlite, Postgres };

enum class StatementKind { Select, Dml, Block, Ddl, Commit, Rollback, SetRole, LockTable, Other };

// sql by kind:
//   Select, Dml, Ddl, Other: SQLite text; binds kept as :NAME, upper-cased.
//   Block: the Oracle text as given (run it through ParseBlock).
//   Commit, Rollback: "COMMIT" / "ROLLBACK".
//   SetRole: the Oracle text as given.
//   LockTable: SQLite: the name of the locked table (e.g. ZELTA__PEDIDO);
//              PostgreSQL: the LOCK TABLE statement.
struct Translation {
  StatementKind kind = StatementKind::Other;
  std::string sql;
  std::vector<std::string> params;  // upper-case, order of first appearance
  // CREATE TABLE / ALTER TABLE: the engine's name of the table whose column
  // types are to be (re)applied once the statement ran (see ColumnTypes.h),
  // and the Oracle types of the columns it declares (server only).
  std::string typedTable;
  bool alterTable = false;
  std::vector<std::pair<std::string, std::string>> columnTypes;
  // PostgreSQL: stored functions called inside the statement. The server
  // cannot call back into this process, so each call stands in sql (and in
  // the texts of later calls) as the bind :ORA$C<k>$, k its index here, to be
  // replaced by the results before the statement runs (ServerCalls.h).
  struct Call {
    std::string routine;            // upper-case dotted
    std::vector<std::string> args;  // engine text of each argument
    // Where the arguments read their columns: " FROM ... [WHERE ...]" of
    // the query holding the call, then of that query joined with the one
    // around it, and so on; empty when the arguments read no column.
    std::vector<std::string> sources;
    // TABLE(routine(args)) in FROM: the placeholder stands for the rows of
    // the pipelined function (its arguments read no column).
    bool table = false;
  };
  std::vector<Call> calls;
  // The pipelined functions read with TABLE() (upper-case dotted, each once):
  // the embedded engine makes them readable on the connection first.
  std::vector<std::string> tableFunctions;
};

inline TableDdl TableDdlOf(const Translation& t) {
  return TableDdl{t.typedTable, t.alterTable, t.columnTypes};
}

// Routine (upper-case dotted) -> the server function that runs it (ServerFunctions.h).
using ServerFunctionNames = std::map<std::string, std::string>;
// Routine (upper-case dotted) -> its query, written into the statements that call it
// (InlineFunctions.cpp) where the call's arguments allow.
using InlineFunctions = std::map<std::string, SqlFunction>;
// Whether a column (upper case) of a table (SCHEMA.TABLE, upper case) is never NULL and holds a
// value once at most: a primary key, or a unique index of that column alone.
using UniqueKeyLookup = std::function<bool(const std::string& table, const std::string& column)>;

// Upper-case column name -> upper-case declared type, " NOT NULL" after it where the column
// refuses NULL.
using ColumnTypesOf = std::map<std::string, std::string>;
// The columns of a table; empty when the engine has no such table.
using ColumnCatalogue = std::function<ColumnTypesOf(const std::string& table)>;
// A table's columns for the translator; nullptr when unknown.
using ColumnLookup = std::function<const ColumnTypesOf*(const std::string& table)>;

class OracleDialect {
 public:
  explicit OracleDialect(DialectTarget target = DialectTarget::Sqlite);
  // Cached by exact text, at most kMaxCached texts (SQL built at run time
  // would otherwise grow the cache for the session's life). A copy: the
  // session is shared with modules that may be unloaded before it, so nothing
  // of theirs may stay behind in it.
  // Throws rtl::Exception on a construct that cannot be translated.
  // throughMaster: the statement runs in the master database (a routine
  // called through the MASTER link), so every schema-qualified name is the
  // master's.
  // blockExpression: a block's expression as SELECT <expression> FROM DUAL, whose texts may
  // be as long as a block's (32,767 characters) instead of SQL's (4,000).
  Translation Translate(const std::string& oracleSql, bool throughMaster = false,
                        bool blockExpression = false);
  size_t CachedCount() const { return cache_.size(); }
  static constexpr size_t kMaxCached = 400;
  // The session tables of the connection (SessionTables.h: SCHEMA.TABLE,
  // upper case), whose names are read as the connection's copies.
  void SetSessionTables(std::set<std::string> tables);
  // The embedded engine's declared column types of a table (engine name, or
  // MASTER.name), so that a one-argument TRUNC or ROUND of a DATE column goes
  // to the day and ORDER BY a column that refuses NULL says nothing of NULLs.
  // Read once per table until a DDL statement is translated.
  void SetColumnCatalogue(ColumnCatalogue catalogue);
  // The server: the routines called by name as functions of the server's own instead of
  // being worked out before the statement runs.
  void SetServerFunctions(ServerFunctionNames names);
  // The query-written functions, and a number that changes whenever they do.
  void SetInlineFunctions(InlineFunctions functions, std::uint64_t version);
  // The server's unique columns, asked once per column: a query-written function that reads
  // one row by such a key, called with the caller's own row's key, reads the caller's row.
  void SetUniqueKeys(UniqueKeyLookup lookup);

 private:
  bool IsUniqueKey(const std::string& table, const std::string& column);
  const ColumnTypesOf* ColumnsOf(const std::string& table);
  DialectTarget target_;
  std::set<std::string> sessionTables_;
  std::unordered_map<std::string, Translation> cache_;
  ColumnCatalogue catalogue_;
  std::map<std::string, ColumnTypesOf> columns_;
  ServerFunctionNames serverFunctions_;
  InlineFunctions inlineFunctions_;
  std::uint64_t inlineVersion_ = 0;
  UniqueKeyLookup uniqueKeys_;
  std::map<std::string, bool> unique_;
};

// Parentheses nested deeper than this are refused: the translator walks the
// nesting recursively, and no statement the modules write comes near it.
constexpr int kMaxNesting = 200;
// Nor may a translation build a statement higher than this: chains such as a || b + c || d
// nest one call in the next however flat their text is.
constexpr int kMaxTranslatedNesting = 3 * kMaxNesting;
// What either engine says of a statement nested deeper than it reads.
constexpr const char* kTooNested =
    "Comando SQL com expressões aninhadas demais para o banco de dados";

// On the embedded engine a one-argument TRUNC(:P) or ROUND(:P) is written
// TRUNC(:P, :ORA$DAY$P); the driver binds that companion itself from the value
// bound to P ('DD' for a date, 0 otherwise) and shows it to no caller.
constexpr const char* kDayModelBind = "ORA$DAY$";

// Uncached translation.
Translation TranslateStatement(const std::string& oracleSql,
                               DialectTarget target = DialectTarget::Sqlite,
                               bool throughMaster = false,
                               const std::set<std::string>* sessionTables = nullptr,
                               const ColumnLookup& columns = nullptr, bool blockExpression = false,
                               const ServerFunctionNames* serverFunctions = nullptr,
                               const InlineFunctions* inlineFunctions = nullptr,
                               const UniqueKeyLookup& uniqueKeys = nullptr);

// Bind names of a statement or block, upper-case, each once, in order of first
// appearance. Literals, comments, ':=' and '::' (a literal colon) are skipped.
std::vector<std::string> ScanParams(const std::string& sql);

// A plain Oracle identifier, optionally schema-dotted (ZELTA.SQ_PEDIDO). Names
// read from tables must pass this before they are written into SQL text.
bool IsValidIdentifier(const std::string& name);

// The host's schemas (upper-case), those a name may be qualified with.
std::vector<std::string> HostSchemas();

// The Oracle scalar functions both engines run (upper-case names): functions of the values
// they are given, which read no table and write nothing.
bool IsScalarFunction(const std::string& upper);

// SQLite table name of an Oracle object name: "zelta_ven.pedido" ->
// "ZELTA_VEN__PEDIDO"; names outside the known schemas come back upper-cased.
std::string SqliteObjectName(const std::string& oracleName);

// The lexer shared with the block parser.
enum class TokenKind { Space, Comment, String, QuotedIdent, Ident, Number, Bind, Op };
struct SqlToken {
  TokenKind kind;
  std::string text;   // as written (for Bind: with the colon)
  std::string upper;  // Ident: upper-case text; Bind: upper-case name without colon
};
// Throws rtl::Exception on an unterminated literal or comment.
std::vector<SqlToken> TokenizeSql(const std::string& sql);

// A query hinted /*+ USE_NL(...) */ reaches the server with this text in front: the driver
// plans it without hash joins (the server has no per-table hint).
extern const char kNestedLoopsMark[];

}  // namespace data
