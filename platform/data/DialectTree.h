#pragma once
// The dialect's statement tree, shared by the translation passes of each
// engine (OracleDialect.cpp, OracleDialectPostgres.cpp). Internal to
// platform/data.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/data/OracleDialect.h"

namespace data::dialect {

// A token, or a parenthesised group of nodes.
struct Node {
  SqlToken tok;
  bool group = false;  // "(" kids ")"
  std::vector<Node> kids;
  bool translated = false;  // names pass done on kids
  explicit Node(SqlToken t) : tok(std::move(t)) {}
};
using Level = std::vector<Node>;

std::string Upper(std::string s);
bool IsSchema(const std::string& upper);
bool IsKeyword(const std::string& upper);

Node MakeIdent(const std::string& name);
Node MakeOp(const std::string& op);
Node MakeNumber(const std::string& n);
Node MakeString(const std::string& value);
Node MakeGroup(Level kids);
bool IsIdent(const Node& n, const char* upper);
bool IsIdent(const Node& n);
bool IsOp(const Node& n, const char* op);

void Emit(const Level& lv, std::string& out);
Level Call(const std::string& fn, Level args);
std::vector<Level> SplitAt(const Level& lv, const char* op);
std::vector<Level> SplitAt(Level&& lv, const char* op);
Level JoinWith(const std::vector<Level>& parts, const Node& sep);
Level JoinWith(std::vector<Level>&& parts, const Node& sep);
// Moves more's nodes to the end of out.
void Append(Level& out, Level&& more);
size_t FindIdent(const Level& lv, size_t from, std::initializer_list<const char*> words);
// A condition split at its top-level ANDs (the AND of BETWEEN stays).
std::vector<Level> SplitConditions(const Level& cond);

// The calls of query-written functions replaced by their queries (InlineFunctions.cpp); server:
// the arguments cast to their parameters' types. uniqueKeys, when given, tells the columns that
// find one row: a function reading its table by such a key for the caller's own row of that
// table becomes the expression over the caller's row.
std::vector<SqlToken> InlineSqlFunctions(const std::vector<SqlToken>& toks,
                                         const InlineFunctions& fns, bool server,
                                         const UniqueKeyLookup& uniqueKeys = nullptr);

// The passes that make PostgreSQL text of a tree the engine-neutral passes
// already went through (OracleDialectPostgres.cpp). kind is the statement's.
// server: the routines the server has as functions of its own, called there by name.
void PostgresStatement(Level& lv, StatementKind kind, Translation& t,
                       const ServerFunctionNames* server);
// A CREATE TABLE or ALTER TABLE ... ADD: Oracle column types to the server's,
// the declared ones noted in t.columnTypes.
void PostgresColumnTypes(Level& lv, Translation& t);
// CREATE SEQUENCE in the server's form; false when lv is no CREATE SEQUENCE.
bool PostgresSequence(const Level& lv, std::string& sql);
// LOCK TABLE name IN mode MODE [NOWAIT] in the server's form.
std::string PostgresLock(const Level& lv, const std::string& table);

}  // namespace data::dialect
