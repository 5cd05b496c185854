#pragma once
// The Oracle dialect as the session uses it. Until the translator is in the
// tree, a pass-through stands in with the same names.
#if __has_include("platform/data/OracleDialect.h")
#include "platform/data/OracleDialect.h"
#include "platform/data/PlsqlBlock.h"
#include "platform/data/SqliteOracleFunctions.h"
#else
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

struct sqlite3;

namespace data {
enum class StatementKind { Select, Dml, Block, Ddl, Commit, Rollback, SetRole, LockTable, Other };
struct Translation {
  StatementKind kind = StatementKind::Other;
  std::string sql;
  std::vector<std::string> params;
};
class OracleDialect {
 public:
  const Translation& Translate(const std::string& oracleSql);

 private:
  std::unordered_map<std::string, Translation> cache_;
};
std::vector<std::string> ScanParams(const std::string& sql);
struct BlockArg {
  enum class Kind { Bind, Expr } kind = Kind::Bind;
  std::string name;
  std::string bind;
  std::string expr;
};
struct BlockStep {
  enum class Kind { Call, Assign, Sql, Commit, Rollback, Null } kind = Kind::Null;
  std::string routine;
  std::vector<BlockArg> args;
  std::string target;
  std::string sql;
};
std::vector<BlockStep> ParseBlock(const std::string& blockText);
struct OracleHooks {
  std::function<rtl::Variant(const std::string&, const std::vector<rtl::Variant>&)> callFunction;
  std::function<std::string()> user;
  std::function<rtl::TDateTime()> now;
};
void PrepareOracleConnection(sqlite3* db, OracleHooks hooks);
}  // namespace data
#endif
