#pragma once
// Translation of the Oracle SQL the modules write into SQLite SQL. Pure text
// to text: the run-time half (Oracle built-ins, sequences, stored functions)
// lives in SqliteOracleFunctions.
//
// What a reader of translated SQL should know:
//   - SCHEMA.TABLE is the table SCHEMA__TABLE; in FROM, UPDATE and DELETE it
//     keeps TABLE as alias when it has none, so TABLE.COL still works.
//   - Stored functions become ORA_CALL('SCHEMA.PKG.FN', args...); SYSDATE,
//     USER, UID, seq.NEXTVAL/CURRVAL, a || b, EXTRACT, LISTAGG and
//     TABLE(pkg.fn(...)) become ORA_* functions; a / b never divides in integers.
//   - ROWNUM limits become LIMIT (placed after ORDER BY); other ROWNUM uses
//     number the rows as they come. (+) comma joins become LEFT JOIN.
//   - ORDER BY puts NULL last going up and first going down, as Oracle.
//   - '' is NULL; a 'DD/MM/YYYY[ HH24:MI[:SS]]' literal beside a comparison is
//     read as a date, as the session's date format does on Oracle.
//   - Comments (hints, program tags) are dropped; FOR UPDATE is dropped.
#include <string>
#include <unordered_map>
#include <vector>

namespace data {

enum class StatementKind { Select, Dml, Block, Ddl, Commit, Rollback, SetRole, LockTable, Other };

// sql by kind:
//   Select, Dml, Ddl, Other: SQLite text; binds kept as :NAME, upper-cased.
//   Block: the Oracle text as given (run it through ParseBlock).
//   Commit, Rollback: "COMMIT" / "ROLLBACK".
//   SetRole: the Oracle text as given.
//   LockTable: the SQLite name of the locked table (e.g. ZELTA__PEDIDO).
struct Translation {
  StatementKind kind = StatementKind::Other;
  std::string sql;
  std::vector<std::string> params;  // upper-case, order of first appearance
  // CREATE TABLE / ALTER TABLE: the SQLite name of the table whose column
  // types are to be (re)applied once the statement ran (see ColumnTypes.h).
  std::string typedTable;
};

class OracleDialect {
 public:
  // Cached by exact text, at most kMaxCached texts (SQL built at run time
  // would otherwise grow the cache for the session's life). A copy: the
  // session is shared with modules that may be unloaded before it, so nothing
  // of theirs may stay behind in it.
  // Throws rtl::Exception on a construct that cannot be translated.
  Translation Translate(const std::string& oracleSql);
  size_t CachedCount() const { return cache_.size(); }
  static constexpr size_t kMaxCached = 400;

 private:
  std::unordered_map<std::string, Translation> cache_;
};

// Parentheses nested deeper than this are refused: the translator walks the
// nesting recursively, and no statement the modules write comes near it.
constexpr int kMaxNesting = 200;

// Uncached translation.
Translation TranslateStatement(const std::string& oracleSql);

// Bind names of a statement or block, upper-case, each once, in order of first
// appearance. Literals, comments, ':=' and '::' (a literal colon) are skipped.
std::vector<std::string> ScanParams(const std::string& sql);

// A plain Oracle identifier, optionally schema-dotted (ZELTA.SQ_PEDIDO). Names
// read from tables must pass this before they are written into SQL text.
bool IsValidIdentifier(const std::string& name);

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

}  // namespace data
