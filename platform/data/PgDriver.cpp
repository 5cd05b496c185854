#include "platform/data/PgDriver.h"

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <poll.h>
#include <random>
#include <regex>
#include <unistd.h>
#include <unordered_map>

#include "platform/data/ColumnStore.h"
#include "platform/data/DB.h"
#include "platform/data/Names.h"
#include "platform/data/OracleDialect.h"
#include "platform/data/ScratchSeeds.h"
#include "platform/data/SqliteOracleFunctions.h"
#include "platform/data/StatementCache.h"

namespace data {

const char* const kConnectionLostMessage =
    "Conexão com o banco de dados perdida: o que não foi gravado foi desfeito. "
    "Repita a operação.";

namespace {

// The server schema's text (PgOracleSchema.sql), embedded by the build.
const char* const kSchemaSql =
#include "PgOracleSchema.inc"
    ;

// Type OIDs of the built-in types the driver reads and writes.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
              kFloat4 = 700, kFloat8 = 701, kUnknown = 705, kBpchar = 1042, kVarchar = 1043,
              kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700;

constexpr int kLostCode = 3113;

std::string SchemaVersion() {
  // FNV-1a of the schema text: a new text installs itself again.
  std::uint64_t h = 1469598103934665603ULL;
  for (const char* p = kSchemaSql; *p; ++p) {
    h ^= static_cast<unsigned char>(*p);
    h *= 1099511628211ULL;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

[[noreturn]] void Lost() {
  throw EDatabaseError(kConnectionLostMessage, kLostCode);
}

// ---------------------------------------------------------------- URIs

size_t UserInfoEnd(const std::string& uri, size_t& hostStart) {
  size_t scheme = uri.find("://");
  hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  size_t end = uri.find_first_of("/?", hostStart);
  size_t at = uri.rfind('@', end == std::string::npos ? std::string::npos : end);
  return at == std::string::npos || at < hostStart ? std::string::npos : at;
}

// ---------------------------------------------------------------- values

bool IsTextType(Oid t) {
  return t == kText || t == kVarchar || t == kBpchar || t == kUnknown || t == 19 /* name */;
}
bool IsIntType(Oid t) {
  return t == kInt2 || t == kInt4 || t == kInt8 || t == kOid;
}
bool IsNumberTypeName(const std::string& name) {
  return name == "bigint" || name == "integer" || name == "smallint" || name == "numeric" ||
         name == "real" || name == "double precision";
}

bool IsNumberType(Oid t) {
  return IsIntType(t) || t == kNumeric || t == kFloat4 || t == kFloat8;
}
bool IsDateType(Oid t) {
  return t == kTimestamp || t == kTimestampTz || t == kDate;
}

std::string DoubleText(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// A date as the server reads it; the day is the whole part of the day
// number, counted down for dates before 1899-12-30, as the dialect counts.
std::string DateText(rtl::TDateTime d) {
  long long ms = std::llround(d.Value * 86400000.0);
  long long days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  long long rest = ms - days * 86400000;
  int y, m, dd;
  rtl::DecodeDate(rtl::TDateTime(static_cast<double>(days)), y, m, dd);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02lld:%02lld:%02lld.%03lld", y, m, dd,
                rest / 3600000, rest / 60000 % 60, rest / 1000 % 60, rest % 1000);
  return buf;
}

// "2026-12-17 14:35:20.123456" (ISO output) to a day number, counted as
// EncodeDateTime counts, so that dates written by the modules come back equal.
double ParseDate(const char* s, size_t n) {
  int y = 0, m = 0, d = 0, hh = 0, mi = 0, ss = 0;
  double frac = 0;
  size_t i = 0;
  auto digits = [&](int& out) {
    out = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') out = out * 10 + (s[i++] - '0');
  };
  digits(y);
  ++i;
  digits(m);
  ++i;
  digits(d);
  if (i < n && s[i] == ' ') {
    ++i;
    digits(hh);
    ++i;
    digits(mi);
    ++i;
    digits(ss);
    if (i < n && s[i] == '.') {
      double scale = 0.1;
      for (++i; i < n && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10) frac += (s[i] - '0') * scale;
    }
  }
  if (n >= 3 && std::strncmp(s + n - 3, " BC", 3) == 0) y = 1 - y;
  double day = 0;
  try {
    day = rtl::EncodeDate(y, m, d).Value;
  } catch (const rtl::Exception&) {
    throw EDatabaseError("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  }
  return day + (hh * 3600000.0 + mi * 60000.0 + ss * 1000.0 + frac * 1000.0) / 86400000.0;
}

bool ParseInt(const char* s, size_t n, std::int64_t& out) {
  auto r = std::from_chars(s, s + n, out);
  return r.ec == std::errc() && r.ptr == s + n;
}

double ParseDouble(const char* s, size_t n) {
  double v = 0;
  auto r = std::from_chars(s, s + n, v);
  if (r.ec != std::errc()) v = std::strtod(std::string(s, n).c_str(), nullptr);
  return v;
}

// A numeric's text: integral values (also "12.00") read as integers, as the
// embedded engine keeps them.
bool NumericIsInteger(const char* s, size_t n, std::int64_t& out) {
  size_t dot = n;
  for (size_t i = 0; i < n; ++i)
    if (s[i] == '.') dot = i;
  for (size_t i = dot + 1; i < n; ++i)
    if (s[i] != '0') return false;
  return dot <= 19 && ParseInt(s, dot, out);
}

rtl::Bytes ParseBytea(const char* s, size_t n) {
  rtl::Bytes out;
  if (n >= 2 && s[0] == '\\' && s[1] == 'x') {
    auto hex = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    out.reserve((n - 2) / 2);
    for (size_t i = 2; i + 1 < n; i += 2)
      out.push_back(static_cast<std::uint8_t>(hex(s[i]) * 16 + hex(s[i + 1])));
    return out;
  }
  size_t len = 0;
  unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &len);
  if (raw) {
    out.assign(raw, raw + len);
    PQfreemem(raw);
  }
  return out;
}

// ---------------------------------------------------------------- errors

std::string Field(const PGresult* r, int code) {
  const char* v = r ? PQresultErrorField(r, code) : nullptr;
  return v ? v : "";
}

std::string OracleName(std::string schema, std::string table, const std::string& column) {
  // A session table's copy (SessionTables.h) is named as its table.
  size_t sep = table.find("__");
  if (schema.rfind("pg_temp", 0) == 0 && sep != std::string::npos) {
    schema = table.substr(0, sep);
    table.erase(0, sep + 2);
  }
  std::string out;
  if (!schema.empty() && schema != "public") out += "\"" + UpperName(schema) + "\".";
  out += "\"" + UpperName(table) + "\"";
  if (!column.empty()) out += ".\"" + UpperName(column) + "\"";
  return out;
}

// The server's error in the Oracle wording the modules expect.
std::string OracleMessage(const PGresult* r, const std::string& fallback) {
  std::string state = Field(r, PG_DIAG_SQLSTATE);
  std::string primary = Field(r, PG_DIAG_MESSAGE_PRIMARY);
  if (primary.empty()) primary = fallback;
  if (primary.rfind("ORA-", 0) == 0) return primary;
  std::string schema = Field(r, PG_DIAG_SCHEMA_NAME), table = Field(r, PG_DIAG_TABLE_NAME);
  std::string detail = Field(r, PG_DIAG_MESSAGE_DETAIL);
  if (state == "23505") {
    // DETAIL: Key (a, b)=(1, 2) already exists.
    std::string cols;
    size_t open = detail.find('('), close = detail.find(")=(");
    if (open != std::string::npos && close != std::string::npos) {
      std::string list = detail.substr(open + 1, close - open - 1);
      size_t start = 0;
      while (start <= list.size()) {
        size_t comma = list.find(", ", start);
        std::string c = list.substr(start, comma == std::string::npos ? comma : comma - start);
        if (!cols.empty()) cols += ", ";
        cols += OracleName(schema, table, c);
        if (comma == std::string::npos) break;
        start = comma + 2;
      }
    } else {
      cols = UpperName(Field(r, PG_DIAG_CONSTRAINT_NAME));
    }
    return "ORA-00001: unique constraint (" + cols + ") violated";
  }
  if (state == "23502")
    return "ORA-01400: cannot insert NULL into (" +
           OracleName(schema, table, Field(r, PG_DIAG_COLUMN_NAME)) + ")";
  // A text made longer than a text may be (the zelta_ora domains' check).
  if (state == "23514" && Field(r, PG_DIAG_CONSTRAINT_NAME) == "ora_01489")
    return "ORA-01489: result of string concatenation is too long";
  if (state == "23514" && Field(r, PG_DIAG_CONSTRAINT_NAME) == "ora_06502")
    return "ORA-06502: PL/SQL: numeric or value error: character string buffer too small";
  // A whole-number column's digits (its check is named so by the translation).
  if (state == "23514" && Field(r, PG_DIAG_CONSTRAINT_NAME).rfind("ora_01438", 0) == 0)
    return "ORA-01438: value larger than specified precision allowed for this column";
  if (state == "23514")
    return "ORA-02290: check constraint (" + UpperName(Field(r, PG_DIAG_CONSTRAINT_NAME)) +
           ") violated";
  if (state == "23503") {
    if (detail.find("is still referenced") != std::string::npos)
      return "ORA-02292: integrity constraint violated - child record found";
    return "ORA-02291: integrity constraint violated - parent key not found";
  }
  if (state == "55P03")
    return "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";
  if (state == "40P01") return "ORA-00060: deadlock detected while waiting for resource";
  if (state == "22012") return "ORA-01476: divisor is equal to zero";
  if (state == "22P02") return "ORA-01722: invalid number";
  if (state == "22003") {
    if (primary.find("numeric field overflow") != std::string::npos)
      return "ORA-01438: value larger than specified precision allowed for this column";
    return "ORA-01426: numeric overflow";
  }
  if (state == "22001") return "ORA-12899: value too large for column (" + primary + ")";
  if (state == "42P01") return "ORA-00942: table or view does not exist (" + primary + ")";
  if (state == "42703") return "ORA-00904: invalid identifier (" + primary + ")";
  if (state == "42883") return "ORA-00904: invalid identifier (" + primary + ")";
  if (state == "42601") return "ORA-00900: invalid SQL statement (" + primary + ")";
  if (state == "57014") return "ORA-01013: user requested cancel of current operation";
  if (state == "54001" || state == "54000") return kTooNested;
  return primary;
}

bool IsLostState(const std::string& state) {
  return state.rfind("08", 0) == 0 || state == "57P01" || state == "57P02" || state == "57P03";
}

// Errors of type resolution when a statement is prepared.
bool IsTypeError(const std::string& state) {
  return state == "42725" || state == "42883" || state == "42804" || state == "42P18" ||
         state == "42846" || state == "22P02" || state == "42P08";
}

// ---------------------------------------------------------------- connection core

struct PgCore {
  PGconn* conn = nullptr;
  bool lost = false;
  ServerHooks hooks;
  std::string shown;  // the URI, masked
  std::int64_t changes = 0;
  std::int64_t runs = 0;
  std::uint64_t names = 0;
  std::string clockSent;  // zelta.now as last set; "?" when unknown
  // Savepoints of the open transaction; implicit: opened by the first of them.
  std::vector<std::string> savepoints;
  bool implicit = false;
  // Declared column types by table OID, read once per table.
  std::unordered_map<Oid, std::unordered_map<int, std::string>> declared;

  ~PgCore() {
    if (conn) PQfinish(conn);
  }

  bool Idle() const { return lost || PQtransactionStatus(conn) == PQTRANS_IDLE; }

  // Checks a result; throws the Oracle-worded error (or the lost connection).
  void Check(PGresult* r, const std::string& what) {
    ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY ||
        st == PGRES_PIPELINE_SYNC)
      return;
    std::string state = Field(r, PG_DIAG_SQLSTATE);
    std::string fallback = PQerrorMessage(conn);
    std::string msg = OracleMessage(r, fallback.empty() ? what : fallback);
    PQclear(r);
    if (PQstatus(conn) == CONNECTION_BAD || IsLostState(state)) {
      lost = true;
      Lost();
    }
    throw EDatabaseError(msg);
  }

  void Exec(const std::string& sql) {
    if (lost) Lost();
    NotifyStatement(sql);
    PGresult* r = PQexec(conn, sql.c_str());
    Check(r, sql);
    PQclear(r);
  }

  // A utility statement (DDL, LOCK): inside a transaction its failure
  // undoes only itself, as a failed statement does on Oracle.
  void Utility(const std::string& sql) {
    if (Idle()) return Exec(sql);
    if (lost) Lost();
    NotifyStatement(sql);
    PGresult* r =
        PQexec(conn, ("SAVEPOINT ora$stmt; " + sql + "; RELEASE SAVEPOINT ora$stmt").c_str());
    ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) {
      PQclear(r);
      return;
    }
    try {
      Check(r, sql);
    } catch (...) {
      if (!lost) {
        PGresult* u = PQexec(conn, "ROLLBACK TO SAVEPOINT ora$stmt; RELEASE SAVEPOINT ora$stmt");
        PQclear(u);
        clockSent = "?";
      }
      throw;
    }
  }

  // SYSDATE follows the session's clock when the session fixed one.
  void SyncClock() {
    std::string want;
    if (hooks.fixedClock)
      if (auto now = hooks.fixedClock()) want = DateText(*now);
    if (want == clockSent) return;
    const char* values[1] = {want.c_str()};
    NotifyStatement("SELECT set_config('zelta.now', $1, false)");
    PGresult* r = PQexecParams(conn, "SELECT set_config('zelta.now', $1, false)", 1, nullptr,
                               values, nullptr, nullptr, 0);
    Check(r, "set_config");
    PQclear(r);
    clockSent = want;
  }

  const std::string& Declared(Oid table, int column) {
    static const std::string none;
    auto it = declared.find(table);
    if (it == declared.end()) {
      it = declared.emplace(table, std::unordered_map<int, std::string>()).first;
      std::string t = std::to_string(table);
      const char* values[1] = {t.c_str()};
      NotifyStatement("column types");
      // zelta_ora.column_type as one join: called per column, it runs two catalog queries
      // for each, and every first read of a table on a connection waits for them.
      PGresult* r = PQexecParams(
          conn,
          "SELECT a.attnum, COALESCE(d.description, zelta_ora.oracle_type(a.atttypid, "
          "a.atttypmod)) FROM pg_catalog.pg_attribute a LEFT JOIN pg_catalog.pg_description d "
          "ON d.objoid = a.attrelid AND d.classoid = CAST('pg_catalog.pg_class' AS regclass) "
          "AND d.objsubid = a.attnum WHERE a.attrelid = $1 AND a.attnum > 0",
          1, nullptr, values, nullptr, nullptr, 0);
      Check(r, "column types");
      for (int i = 0; i < PQntuples(r); ++i)
        it->second[std::atoi(PQgetvalue(r, i, 0))] = UpperName(PQgetvalue(r, i, 1));
      PQclear(r);
    }
    auto c = it->second.find(column);
    return c == it->second.end() ? none : c->second;
  }

  std::string NewName() { return "zs" + std::to_string(++names); }
};

// ---------------------------------------------------------------- statements

enum class SlotKind { Bind, Literal, Run };
struct Slot {
  SlotKind kind = SlotKind::Bind;
  int bind = -1;     // index into the statement's bind names
  std::string text;  // Literal
};

// One preparation of the statement on the server, for given parameter types.
struct Prepared {
  std::string name;
  std::vector<Oid> params;  // as the server inferred or was told
  int columns = 0;
  std::vector<std::string> names;
  std::vector<Oid> types;
  std::vector<Oid> tables;
  std::vector<int> tableColumns;
  // When the server refused the types: its message, and the parameter it
  // deduced two types for (42P08), if that was the reason.
  std::string refusal;
  int inconsistent = -1;
  bool inconsistentNumbers = false;  // both types it deduced are numbers
  // The server plans a prepared statement for its values five times, then may keep one plan
  // for any value. Where that plan runs much slower than the ones made for the values, the
  // statement is planned for its values on every run from then on.
  int runs = 0;
  double valuePlannedSeconds = 0;
  int slowRuns = 0;  // in a row
  bool planForValues = false;
};

constexpr int kValuePlannedRuns = 5;

// A run this long makes planning it again for its values cost nothing worth saving.
constexpr double kLongRunSeconds = 0.010;
constexpr int kSlowRunsInARow = 3;

// True when a run after the first value-planned ones looks slowed by the shared plan: half as
// long again as their average, and long enough for a clerk to notice. A busy machine slows a
// single run now and then, so only a few slow runs in a row count.
bool SharedPlanIsWorse(double valuePlannedAverage, double seconds) {
  return seconds >= 0.005 && seconds > 1.5 * valuePlannedAverage;
}

void ObserveRun(Prepared& p, double seconds) {
  ++p.runs;
  if (p.runs <= kValuePlannedRuns) {
    p.valuePlannedSeconds += seconds;
    // Long statements (lists of many rows) keep being planned for their values: the server's
    // shared plan guesses their rows without the values and can be many times slower.
    if (p.runs == kValuePlannedRuns && p.valuePlannedSeconds / kValuePlannedRuns >= kLongRunSeconds)
      p.planForValues = true;
    return;
  }
  if (p.planForValues) return;
  p.slowRuns =
      SharedPlanIsWorse(p.valuePlannedSeconds / kValuePlannedRuns, seconds) ? p.slowRuns + 1 : 0;
  if (p.slowRuns >= kSlowRunsInARow) p.planForValues = true;
}

// Leading keyword of a statement.
std::string FirstWord(const std::string& sql) {
  size_t i = 0;
  for (;;) {
    while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '('))
      ++i;
    if (sql.compare(i, 2, "/*") != 0) break;
    const size_t end = sql.find("*/", i + 2);
    if (end == std::string::npos) break;
    i = end + 2;
  }
  size_t b = i;
  while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i]))) ++i;
  return UpperName(sql.substr(b, i - b));
}

bool IsUtility(const std::string& word) {
  static const char* const words[] = {"CREATE",    "ALTER",      "DROP",     "COMMENT", "GRANT",
                                      "REVOKE",    "TRUNCATE",   "LOCK",     "SET",     "RESET",
                                      "SAVEPOINT", "RELEASE",    "ROLLBACK", "COMMIT",  "BEGIN",
                                      "DO",        "DEALLOCATE", "DISCARD",  "ANALYZE", "VACUUM"};
  for (const char* w : words)
    if (word == w) return true;
  return false;
}

class PgStatement : public IStatement {
 public:
  PgStatement(std::shared_ptr<PgCore> core, std::string sql)
      : core_(std::move(core)), sql_(std::move(sql)) {
    const std::string first = FirstWord(sql_);
    utility_ = IsUtility(first);
    query_ = first == "SELECT" || first == "WITH";
    nestedLoops_ = query_ && sql_.rfind(kNestedLoopsMark, 0) == 0;
    if (utility_) {
      text_ = sql_;
      return;
    }
    // :NAME binds and '...' literals become $n; the literals are bound too,
    // so that the server hands their text to the driver to convert as
    // Oracle would (a date or a number written as text).
    std::vector<SqlToken> toks;
    try {
      toks = TokenizeSql(sql_);
    } catch (const rtl::Exception& e) {
      throw EDatabaseError(e.Message());
    }
    std::map<std::string, int> byName;
    for (const SqlToken& t : toks) {
      if (t.kind == TokenKind::Bind) {
        auto it = byName.find(t.upper);
        if (it == byName.end()) {
          Slot s;
          if (t.upper == "ORA$RUN$") {
            s.kind = SlotKind::Run;
          } else {
            s.kind = SlotKind::Bind;
            s.bind = static_cast<int>(names_.size());
            names_.push_back(t.upper);
          }
          slots_.push_back(s);
          it = byName.emplace(t.upper, static_cast<int>(slots_.size())).first;
        }
        text_ += "$" + std::to_string(it->second);
      } else if (t.kind == TokenKind::String) {
        Slot s;
        s.kind = SlotKind::Literal;
        for (size_t i = 1; i + 1 < t.text.size(); ++i) {
          s.text += t.text[i];
          if (t.text[i] == '\'') ++i;
        }
        slots_.push_back(s);
        text_ += "$" + std::to_string(slots_.size());
      } else {
        text_ += t.text;
      }
    }
    values_.resize(names_.size());
  }

  ~PgStatement() override {
    ClearResult();
    if (core_->lost) return;
    for (auto& [key, p] : prepared_) {
      if (p.name.empty()) continue;
      PGresult* r = PQexec(core_->conn, ("DEALLOCATE " + p.name).c_str());
      PQclear(r);
    }
  }

  bool inUse = false;

  const std::vector<std::string>& ParamNames() const override { return names_; }
  int ParamIndex(const std::string& name) const override { return IndexOfBind(names_, name); }
  void Bind(int index, const rtl::Variant& v) override {
    if (index < 0 || index >= static_cast<int>(values_.size()))
      throw EDatabaseError("Bind index out of range");
    values_[static_cast<size_t>(index)] = v;
  }
  void ClearBindings() override {
    for (auto& v : values_) v = rtl::Variant();
  }

  bool Step() override {
    if (!executed_) {
      Execute();
      executed_ = true;
      row_ = -1;
    }
    return ++row_ < rows_;
  }
  void Reset() override {
    ClearResult();
    executed_ = false;
  }

  int ColumnCount() const override { return Description().columns; }
  const std::string& ColumnName(int i) const override {
    return Description().names[static_cast<size_t>(i)];
  }
  const std::string& ColumnDeclType(int i) const override {
    static const std::string none, date = "DATE";
    const Prepared& d = Description();
    Oid table = d.tables[static_cast<size_t>(i)];
    // A column of no table (of a UNION, an expression) that holds a date is
    // one, as on Oracle.
    if (table == 0) return IsDateType(d.types[static_cast<size_t>(i)]) ? date : none;
    return core_->Declared(table, d.tableColumns[static_cast<size_t>(i)]);
  }
  ColumnKind ColumnType(int i) const override {
    if (!result_ || PQgetisnull(result_, row_, i)) return ColumnKind::Null;
    Oid t = PQftype(result_, i);
    if (IsIntType(t) || t == kBool) return ColumnKind::Integer;
    if (t == kNumeric) {
      std::int64_t v;
      return NumericIsInteger(PQgetvalue(result_, row_, i),
                              static_cast<size_t>(PQgetlength(result_, row_, i)), v)
                 ? ColumnKind::Integer
                 : ColumnKind::Float;
    }
    if (t == kFloat4 || t == kFloat8 || IsDateType(t)) return ColumnKind::Float;
    if (t == kBytea) return ColumnKind::Blob;
    return ColumnKind::Text;
  }
  std::int64_t ColumnInteger(int i) const override {
    if (!result_ || PQgetisnull(result_, row_, i)) return 0;
    const char* s = PQgetvalue(result_, row_, i);
    size_t n = static_cast<size_t>(PQgetlength(result_, row_, i));
    Oid t = PQftype(result_, i);
    if (t == kBool) return s[0] == 't' ? 1 : 0;
    std::int64_t v = 0;
    if (ParseInt(s, n, v)) return v;
    return static_cast<std::int64_t>(ColumnFloat(i));
  }
  double ColumnFloat(int i) const override {
    if (!result_ || PQgetisnull(result_, row_, i)) return 0;
    const char* s = PQgetvalue(result_, row_, i);
    size_t n = static_cast<size_t>(PQgetlength(result_, row_, i));
    Oid t = PQftype(result_, i);
    if (IsDateType(t)) return ParseDate(s, n);
    if (t == kBool) return s[0] == 't' ? 1 : 0;
    return ParseDouble(s, n);
  }
  std::string ColumnText(int i) const override {
    if (!result_ || PQgetisnull(result_, row_, i)) return "";
    Oid t = PQftype(result_, i);
    if (IsDateType(t)) return DoubleText(ColumnFloat(i));
    return std::string(PQgetvalue(result_, row_, i),
                       static_cast<size_t>(PQgetlength(result_, row_, i)));
  }
  rtl::Bytes ColumnBlob(int i) const override {
    if (!result_ || PQgetisnull(result_, row_, i)) return {};
    const char* s = PQgetvalue(result_, row_, i);
    size_t n = static_cast<size_t>(PQgetlength(result_, row_, i));
    if (PQftype(result_, i) == kBytea) return ParseBytea(s, n);
    return rtl::Bytes(s, s + n);
  }
  void ReadRow(const ColumnSink* sinks, int count, rtl::Variant* values) const override {
    for (int i = 0; i < count; ++i) {
      if (sinks[i].slot < 0) continue;
      // Only an empty value can be NULL: most cells need one call less.
      size_t n = static_cast<size_t>(PQgetlength(result_, row_, i));
      if (n == 0 && PQgetisnull(result_, row_, i)) continue;
      rtl::Variant& out = values[sinks[i].slot];
      auto t = static_cast<TFieldType>(sinks[i].fieldType);
      const char* s = PQgetvalue(result_, row_, i);
      Oid type = types_[static_cast<size_t>(i)];
      std::int64_t iv;
      if (IsIntType(type)) {
        if (ParseInt(s, n, iv))
          StoreInteger(out, iv, t);
        else
          StoreFloat(out, ParseDouble(s, n), t);
      } else if (type == kNumeric) {
        if (!IsFloatType(t) && NumericIsInteger(s, n, iv))
          StoreInteger(out, iv, t);
        else
          StoreFloat(out, ParseDouble(s, n), t);
      } else if (type == kFloat4 || type == kFloat8) {
        StoreFloat(out, ParseDouble(s, n), t);
      } else if (IsDateType(type)) {
        StoreFloat(out, ParseDate(s, n), t);
      } else if (type == kBytea) {
        StoreBlob(out, ParseBytea(s, n), t);
      } else if (type == kBool) {
        StoreInteger(out, s[0] == 't' ? 1 : 0, t);
      } else {
        StoreText(out, s, n, t);
      }
    }
  }
  const std::string& Sql() const override { return sql_; }
  void Released() override {
    Reset();
    ClearBindings();
    inUse = false;
  }

 private:
  // The value of slot i.
  rtl::Variant SlotValue(size_t i) {
    const Slot& s = slots_[i];
    switch (s.kind) {
      case SlotKind::Literal:
        return rtl::Variant(s.text);
      case SlotKind::Run:
        return rtl::Variant(static_cast<long long>(++core_->runs));
      case SlotKind::Bind:
        break;
    }
    const rtl::Variant& v = values_[static_cast<size_t>(s.bind)];
    // Oracle keeps no empty strings: '' is NULL.
    if (v.Type() == rtl::VarType::Text && v.AsString().empty()) return rtl::Variant();
    return v;
  }

  static Oid TypeOf(const rtl::Variant& v) {
    switch (v.Type()) {
      case rtl::VarType::Integer:
        return kInt8;
      case rtl::VarType::Float:
        return kNumeric;
      case rtl::VarType::DateTime:
        return kTimestamp;
      case rtl::VarType::Bytes:
        return kBytea;
      default:
        return 0;
    }
  }

  // Whether a number written as text is a whole number a whole-number type reads as it is.
  static bool WholeNumberText(const std::string& s) {
    std::string clean;
    try {
      clean = OracleNumberText(s, "");
    } catch (const rtl::Exception&) {
      return true;  // refused as Oracle refuses it, whatever the type (see Payload)
    }
    size_t i = clean[0] == '-' ? 1 : 0;
    return clean.size() > i && clean.size() - i <= 18 &&
           clean.find_first_not_of("0123456789", i) == std::string::npos;
  }

  // Whether x is a whole number the integer type t holds.
  static bool WholeFloat(double x, Oid t) {
    const double limit = t == kInt2 ? 32768.0 : t == kInt4 ? 2147483648.0 : 9.2e18;
    return x == std::trunc(x) && std::fabs(x) < limit;
  }

  // Whether v can be sent as a value of the type the server chose.
  static bool Fits(const rtl::Variant& v, Oid t) {
    switch (v.Type()) {
      case rtl::VarType::Text:
        // Converted as Oracle reads text (see Payload); a decimal one goes as a decimal number
        // where the server would read a whole one, which refuses it.
        return !IsIntType(t) || WholeNumberText(v.AsString());
      case rtl::VarType::Integer:
        if (t == kInt2) return std::llabs(v.AsInteger()) < 32768;
        if (t == kInt4) return std::llabs(v.AsInteger()) < 2147483648LL;
        return IsNumberType(t) || IsDateType(t) || t == kBool;
      case rtl::VarType::Float: {
        // A decimal number goes as one, so that it compares and rounds as Oracle's.
        if (IsIntType(t)) return WholeFloat(v.AsFloat(), t);
        return t == kNumeric || t == kFloat4 || t == kFloat8 || IsDateType(t);
      }
      case rtl::VarType::DateTime:
        return IsDateType(t) || t == kNumeric || t == kFloat8;
      case rtl::VarType::Bytes:
        return t == kBytea;
      default:
        return true;  // no value: NULL fits anything
    }
  }

  // Whether v holds a value to send (else it goes as NULL).
  static bool HasValue(const rtl::Variant& v) {
    switch (v.Type()) {
      case rtl::VarType::Integer:
      case rtl::VarType::Float:
      case rtl::VarType::Text:
      case rtl::VarType::DateTime:
      case rtl::VarType::Bytes:
        return true;
      default:
        return false;
    }
  }

  // The text the server reads for v as type t (binary for bytea).
  std::string Payload(const rtl::Variant& v, Oid t, bool& binary) {
    binary = false;
    switch (v.Type()) {
      case rtl::VarType::Integer:
        if (t == kBool) return v.AsInteger() ? "t" : "f";
        if (IsDateType(t)) return DateText(rtl::TDateTime(static_cast<double>(v.AsInteger())));
        return std::to_string(v.AsInteger());
      case rtl::VarType::Float:
        if (IsDateType(t)) return DateText(rtl::TDateTime(v.AsFloat()));
        if (IsIntType(t)) return std::to_string(static_cast<long long>(v.AsFloat()));
        if (IsTextType(t) && t != kUnknown) return OracleNumberToText(v.AsFloat());
        return DoubleText(v.AsFloat());
      case rtl::VarType::DateTime:
        if (IsNumberType(t)) return DoubleText(v.AsDateTime().Value);
        if (IsTextType(t) && t != kUnknown) return v.AsString();
        return DateText(v.AsDateTime());
      case rtl::VarType::Bytes: {
        const rtl::Bytes& b = v.AsBytes();
        binary = t == kBytea;
        return std::string(b.begin(), b.end());
      }
      case rtl::VarType::Text: {
        std::string s = v.AsString();
        binary = t == kBytea;  // the bytes as they are, not read as escapes
        try {
          if (IsNumberType(t)) return OracleNumberText(s, "");
          if (IsDateType(t))
            return DateText(
                OracleToDate(s, "", core_->hooks.today ? core_->hooks.today() : rtl::Now()));
        } catch (const EDatabaseError&) {
          throw;
        } catch (const rtl::Exception& e) {
          throw EDatabaseError(e.Message());
        }
        return s;
      }
      default:
        break;
    }
    return "";
  }

  // Prepares the statement for these parameter types (0: let the server
  // infer); nullptr with state set when the server refused the types.
  Prepared* PrepareFor(const std::vector<Oid>& types, std::string* refused) {
    std::string key(reinterpret_cast<const char*>(types.data()), types.size() * sizeof(Oid));
    auto it = prepared_.find(key);
    if (it != prepared_.end()) {
      if (!it->second.name.empty()) return &it->second;
      if (refused) *refused = it->second.refusal;
      return nullptr;
    }
    if (core_->lost) Lost();
    Prepared p;
    p.name = core_->NewName();
    // A statement the server refuses would end an open transaction: it is
    // prepared behind a savepoint there.
    bool guarded = !core_->Idle();
    if (guarded) core_->Exec("SAVEPOINT ora$prep");
    NotifyStatement(text_);
    PGresult* r = PQprepare(core_->conn, p.name.c_str(), text_.c_str(),
                            static_cast<int>(types.size()), types.data());
    ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK) {
      std::string state = Field(r, PG_DIAG_SQLSTATE);
      if (guarded && PQstatus(core_->conn) == CONNECTION_OK) {
        PGresult* u =
            PQexec(core_->conn, "ROLLBACK TO SAVEPOINT ora$prep; RELEASE SAVEPOINT ora$prep");
        PQclear(u);
        core_->clockSent = "?";
      }
      if (refused && IsTypeError(state) && PQstatus(core_->conn) == CONNECTION_OK) {
        Prepared no;
        no.refusal = *refused = OracleMessage(r, PQerrorMessage(core_->conn));
        std::string primary = Field(r, PG_DIAG_MESSAGE_PRIMARY);
        size_t d = primary.find('$');
        if (state == "42P08" && d != std::string::npos) {
          no.inconsistent = std::atoi(primary.c_str() + d + 1) - 1;
          // DETAIL: bigint versus numeric (a whole-number column and a decimal one).
          const std::string detail = Field(r, PG_DIAG_MESSAGE_DETAIL);
          const size_t versus = detail.find(" versus ");
          no.inconsistentNumbers = versus != std::string::npos &&
                                   IsNumberTypeName(detail.substr(0, versus)) &&
                                   IsNumberTypeName(detail.substr(versus + 8));
        }
        PQclear(r);
        prepared_.emplace(key, std::move(no));
        return nullptr;
      }
      core_->Check(r, sql_);
    }
    PQclear(r);
    if (guarded) core_->Exec("RELEASE SAVEPOINT ora$prep");
    NotifyStatement(text_);
    r = PQdescribePrepared(core_->conn, p.name.c_str());
    core_->Check(r, sql_);
    int np = PQnparams(r);
    for (int i = 0; i < np; ++i) p.params.push_back(PQparamtype(r, i));
    // A period holds a day's rows or a year's: the one plan the server keeps after a few short
    // periods can take minutes over a long one. A query that takes a date is planned for its
    // values on every run.
    if (query_ && std::any_of(p.params.begin(), p.params.end(), IsDateType)) p.planForValues = true;
    p.columns = PQnfields(r);
    for (int i = 0; i < p.columns; ++i) {
      p.names.push_back(PQfname(r, i));
      p.types.push_back(PQftype(r, i));
      p.tables.push_back(PQftable(r, i));
      p.tableColumns.push_back(PQftablecol(r, i));
    }
    PQclear(r);
    return &prepared_.emplace(key, std::move(p)).first->second;
  }

  // The preparation that takes the current values: the server's own
  // inference first; values it would not take ask for their own types; when
  // the server refuses those, the values go as the inferred types.
  Prepared& Choose(std::vector<rtl::Variant>& values) {
    values.clear();
    for (size_t i = 0; i < slots_.size(); ++i) values.push_back(SlotValue(i));
    std::vector<Oid> base(slots_.size(), 0);
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].kind == SlotKind::Run) base[i] = kInt8;
    std::string refused;
    Prepared* p = PrepareFor(base, &refused);
    // A parameter the server deduced two types for (text where it is a
    // select-list value, varchar where it meets a column) is told its type.
    for (size_t tries = 0; !p && tries < slots_.size(); ++tries) {
      auto it = prepared_.find(
          std::string(reinterpret_cast<const char*>(base.data()), base.size() * sizeof(Oid)));
      int k = it == prepared_.end() ? -1 : it->second.inconsistent;
      if (k < 0 || k >= static_cast<int>(base.size()) || base[k] != 0) break;
      // A value of no type of its own where the server read two numbers is a decimal number,
      // which takes both; as text it would meet neither.
      Oid t = TypeOf(values[k]);
      if (t == 0 && it->second.inconsistentNumbers) t = kNumeric;
      base[k] = t != 0 ? t : kText;
      p = PrepareFor(base, &refused);
    }
    std::vector<Oid> typed = base;
    bool differs = false;
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].kind == SlotKind::Run) continue;
      if (p && Fits(values[i], p->params[i])) continue;
      // Text (a literal too) that does not fit is a decimal number where a whole one goes.
      const bool text = values[i].Type() == rtl::VarType::Text;
      if (text && !p) continue;
      Oid t = text ? kNumeric : TypeOf(values[i]);
      // A whole number held as a double goes as one: as a decimal it would keep a whole-number
      // key it is compared with off its index.
      if (values[i].Type() == rtl::VarType::Float && WholeFloat(values[i].AsFloat(), kInt8))
        t = kInt8;
      if (t != 0) {
        typed[i] = t;
        differs = true;
      }
    }
    if (differs) {
      std::string refusedTyped;
      if (Prepared* q = PrepareFor(typed, p ? &refusedTyped : nullptr)) {
        // A date the server took for text (a value echoed in the select list) steers no plan:
        // only the dates it inferred itself make the statement planned for its values.
        if (p && q->runs == 0 && !p->planForValues) q->planForValues = false;
        return *q;
      }
    }
    if (!p) throw EDatabaseError(refused);
    return *p;
  }

  const Prepared& Description() const {
    if (current_) return *current_;
    auto* self = const_cast<PgStatement*>(this);
    if (self->utility_) {
      static const Prepared none;
      return none;
    }
    std::vector<rtl::Variant> values;
    self->current_ = &self->Choose(values);
    // Choose counted a run: give it back, nothing ran.
    for (const Slot& s : slots_)
      if (s.kind == SlotKind::Run) --self->core_->runs;
    return *current_;
  }

  void Execute() {
    ClearResult();
    if (core_->lost) Lost();
    core_->SyncClock();
    if (utility_) {
      core_->Utility(text_);
      core_->declared.clear();
      core_->changes = 0;
      return;
    }
    std::vector<rtl::Variant> values;
    Prepared& p = Choose(values);
    current_ = &p;
    std::vector<std::string> payload(values.size());
    std::vector<const char*> ptrs(values.size(), nullptr);
    std::vector<int> lengths(values.size(), 0), formats(values.size(), 0);
    for (size_t i = 0; i < values.size(); ++i) {
      if (!HasValue(values[i])) continue;
      bool binary = false;
      payload[i] = Payload(values[i], p.params[i], binary);
      ptrs[i] = payload[i].c_str();
      lengths[i] = static_cast<int>(payload[i].size());
      formats[i] = binary ? 1 : 0;
    }
    int n = static_cast<int>(values.size());
    PGresult* r = nullptr;
    NotifyStatement(text_);
    const auto start = std::chrono::steady_clock::now();
    const bool idle = core_->Idle();
    if (idle && !nestedLoops_) {
      r = p.planForValues ? PQexecParams(core_->conn, text_.c_str(), n, p.params.data(),
                                         ptrs.data(), lengths.data(), formats.data(), 0)
                          : PQexecPrepared(core_->conn, p.name.c_str(), n, ptrs.data(),
                                           lengths.data(), formats.data(), 0);
      core_->Check(r, sql_);
    } else {
      r = Pipelined(p, n, ptrs.data(), lengths.data(), formats.data(), !idle);
    }
    ObserveRun(p, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    result_ = r;
    types_.assign(p.types.begin(), p.types.end());
    rows_ = PQresultStatus(r) == PGRES_TUPLES_OK ? PQntuples(r) : 0;
    const char* tuples = PQcmdTuples(r);
    core_->changes = tuples && *tuples ? std::atoll(tuples) : 0;
  }

  // The statement and what goes around it in one round trip. Inside a
  // transaction it runs behind a savepoint of its own: when it fails, only
  // its own work is undone and the transaction goes on, as on Oracle. A
  // query asking for nested loops runs with hash joins off; when it fails,
  // the savepoint or the pipeline's own transaction undoes that too.
  PGresult* Pipelined(const Prepared& p, int n, const char* const* values, const int* lengths,
                      const int* formats, bool savepoint) {
    PGconn* c = core_->conn;
    if (PQenterPipelineMode(c) != 1) core_->Check(nullptr, "pipeline");
    auto plain = [c](const char* sql) {
      return PQsendQueryParams(c, sql, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    };
    int before = 0;
    bool sent = true;
    if (savepoint) {
      sent = plain("SAVEPOINT ora$stmt");
      ++before;
    }
    if (sent && nestedLoops_) {
      sent = plain("SET enable_hashjoin = off");
      ++before;
    }
    sent =
        sent &&
        (p.planForValues
             ? PQsendQueryParams(c, text_.c_str(), n, p.params.data(), values, lengths, formats, 0)
             : PQsendQueryPrepared(c, p.name.c_str(), n, values, lengths, formats, 0)) == 1;
    if (sent && nestedLoops_) sent = plain("RESET enable_hashjoin");
    if (sent && savepoint) sent = plain("RELEASE SAVEPOINT ora$stmt");
    sent = sent && PQpipelineSync(c) == 1;
    PGresult* main = nullptr;
    PGresult* failure = nullptr;
    int step = 0;
    bool synced = !sent;
    while (!synced) {
      PGresult* r = PQgetResult(c);
      if (!r) {
        if (PQstatus(c) == CONNECTION_BAD) break;
        ++step;  // end of one query's results
        continue;
      }
      ExecStatusType st = PQresultStatus(r);
      if (st == PGRES_PIPELINE_SYNC) {
        PQclear(r);
        synced = true;
      } else if (st == PGRES_FATAL_ERROR) {
        if (!failure)
          failure = r;
        else
          PQclear(r);
      } else if (st == PGRES_PIPELINE_ABORTED) {
        PQclear(r);
      } else if (step == before && !main) {
        main = r;
      } else {
        PQclear(r);
      }
    }
    PQexitPipelineMode(c);
    if (!sent || PQstatus(c) == CONNECTION_BAD) {
      PQclear(main);
      core_->lost = true;
      PQclear(failure);
      Lost();
    }
    if (failure) {
      PQclear(main);
      try {
        core_->Check(failure, sql_);
      } catch (...) {
        if (savepoint && !core_->lost) {
          PGresult* u = PQexec(c, "ROLLBACK TO SAVEPOINT ora$stmt; RELEASE SAVEPOINT ora$stmt");
          PQclear(u);
          core_->clockSent = "?";
        }
        throw;
      }
    }
    if (!main) core_->Check(nullptr, sql_);
    return main;
  }

  void ClearResult() {
    if (result_) PQclear(result_);
    result_ = nullptr;
    rows_ = 0;
  }

  std::shared_ptr<PgCore> core_;
  std::string sql_;   // as given
  std::string text_;  // with $n
  bool utility_ = false;
  bool query_ = false;
  bool nestedLoops_ = false;
  std::vector<std::string> names_;
  std::vector<rtl::Variant> values_;
  std::vector<Slot> slots_;
  std::map<std::string, Prepared> prepared_;
  Prepared* current_ = nullptr;
  std::vector<Oid> types_;
  PGresult* result_ = nullptr;
  int rows_ = 0;
  int row_ = -1;
  bool executed_ = false;
};

// ---------------------------------------------------------------- connection

class PgConnection : public IConnection {
 public:
  explicit PgConnection(std::shared_ptr<PgCore> core) : core_(std::move(core)) {}
  ~PgConnection() override { cache_.Clear(); }

  StatementLease Prepare(const std::string& sql) override {
    if (core_->lost) Lost();
    return cache_.Lend(sql, [&] { return std::make_shared<PgStatement>(core_, sql); });
  }
  void DropStatements() override { cache_.Clear(); }
  void ExecScript(const std::string& sql) override { core_->Exec(sql); }

  bool IsUniqueColumn(const std::string& table, const std::string& column) override {
    const size_t dot = table.find('.');
    if (core_->lost || dot == std::string::npos) return false;
    const std::string schema = table.substr(0, dot), name = table.substr(dot + 1);
    const char* values[] = {schema.c_str(), name.c_str(), column.c_str()};
    // Inside a transaction the read stands behind a savepoint, so that nothing of it can end
    // the clerk's work.
    const bool guarded = !core_->Idle();
    if (guarded) PQclear(PQexec(core_->conn, "SAVEPOINT ora$uniq"));
    PGresult* r = PQexecParams(
        core_->conn,
        "SELECT 1 FROM pg_catalog.pg_index i"
        " JOIN pg_catalog.pg_class c ON c.oid = i.indrelid"
        " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
        " JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum = i.indkey[0]"
        " WHERE i.indisunique AND i.indnkeyatts = 1 AND i.indpred IS NULL AND a.attnotnull"
        " AND n.nspname = lower($1) AND c.relname = lower($2) AND a.attname = lower($3)",
        3, nullptr, values, nullptr, nullptr, 0);
    const bool unique = r && PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0;
    const bool failed = !r || PQresultStatus(r) != PGRES_TUPLES_OK;
    PQclear(r);
    if (guarded) {
      PQclear(PQexec(core_->conn, failed ? "ROLLBACK TO SAVEPOINT ora$uniq; RELEASE SAVEPOINT ora$uniq"
                                         : "RELEASE SAVEPOINT ora$uniq"));
      if (failed) core_->clockSent = "?";
    }
    return unique;
  }

  void BeginTransaction() override {
    core_->Exec("BEGIN");
    core_->savepoints.clear();
    core_->implicit = false;
  }
  void Commit() override {
    if (core_->lost) {
      End();
      Lost();
    }
    if (core_->Idle()) return End();
    NotifyStatement("COMMIT");
    PGresult* r = PQexec(core_->conn, "COMMIT");
    End();
    core_->Check(r, "COMMIT");
    // A transaction the server had already failed answers COMMIT with a rollback.
    bool undone = std::strcmp(PQcmdStatus(r), "ROLLBACK") == 0;
    PQclear(r);
    if (undone) throw EDatabaseError("ORA-02091: transaction rolled back");
  }
  void Rollback() override {
    if (!core_->lost && !core_->Idle()) {
      NotifyStatement("ROLLBACK");
      PGresult* r = PQexec(core_->conn, "ROLLBACK");
      if (PQstatus(core_->conn) == CONNECTION_BAD) core_->lost = true;
      PQclear(r);
    }
    End();
  }
  void Savepoint(const std::string& name) override {
    if (core_->Idle()) {
      core_->Exec("BEGIN");
      core_->savepoints.clear();
      core_->implicit = true;
    }
    core_->Exec("SAVEPOINT " + name);
    core_->savepoints.push_back(name);
  }
  void ReleaseSavepoint(const std::string& name) override {
    size_t at = Find(name);
    if (at == 0 && core_->implicit) return Commit();
    core_->Exec("RELEASE SAVEPOINT " + name);
    core_->savepoints.resize(at);
  }
  void RollbackToSavepoint(const std::string& name) override {
    size_t at = Find(name);
    core_->clockSent = "?";
    core_->Exec("ROLLBACK TO SAVEPOINT " + name);
    if (at == 0 && core_->implicit) return Commit();
    core_->Exec("RELEASE SAVEPOINT " + name);
    core_->savepoints.resize(at);
  }

  // Outside a transaction a read-only one of its own; inside, a savepoint in read-only mode,
  // whose end gives the transaction back its right to write.
  void BeginReadOnly() override {
    if (readOnlyDepth_++ > 0) return;
    try {
      readOnlyOwn_ = core_->Idle();
      if (readOnlyOwn_) {
        core_->Exec("BEGIN READ ONLY");
        core_->savepoints.clear();
        core_->implicit = true;
      } else {
        core_->Exec("SAVEPOINT ora$ro; SET LOCAL transaction_read_only = on");
      }
    } catch (...) {
      readOnlyDepth_ = 0;
      throw;
    }
  }
  void EndReadOnly() override {
    if (readOnlyDepth_ == 0 || --readOnlyDepth_ > 0) return;
    if (core_->lost) return End();
    core_->clockSent = "?";  // the clock set inside is undone with it
    if (readOnlyOwn_) {
      Rollback();
    } else {
      core_->Exec("ROLLBACK TO SAVEPOINT ora$ro; RELEASE SAVEPOINT ora$ro");
    }
  }

  void LockTable(const std::string& sql) override {
    if (core_->Idle()) {
      // Outside a transaction the lock lasts this statement, as with an
      // auto-commit connection: what it tells is whether it could be had.
      core_->Exec("BEGIN");
      try {
        core_->Exec(sql);
      } catch (...) {
        Rollback();
        throw;
      }
      Commit();
      return;
    }
    core_->Utility(sql);
  }

  void RunTableDdl(const TableDdl& ddl, const std::function<void()>& run) override {
    run();
    core_->declared.clear();
    std::string table = ddl.table;
    for (char& c : table) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string cols = "{", types = "{";
    for (const auto& [name, type] : ddl.columns) {
      cols += (cols.size() > 1 ? "," : "") + std::string("\"") + name + "\"";
      types += (types.size() > 1 ? "," : "") + std::string("\"") + type + "\"";
    }
    cols += "}";
    types += "}";
    const char* values[3] = {table.c_str(), cols.c_str(), types.c_str()};
    const char* sql =
        "SELECT zelta_ora.declare_columns(CAST($1 AS regclass), CAST($2 AS text[]), "
        "CAST($3 AS text[]))";
    PGresult* r = PQexecParams(core_->conn, sql, 3, nullptr, values, nullptr, nullptr, 0);
    core_->Check(r, "column types");
    PQclear(r);
  }

  std::vector<std::string> OpenSessionTables() override {
    std::vector<std::string> tables;
    if (core_->lost) Lost();
    PGresult* r = PQexec(core_->conn, "SELECT zelta_ora.open_session_tables()");
    core_->Check(r, "session tables");
    for (int i = 0; i < PQntuples(r); ++i) tables.push_back(PQgetvalue(r, i, 0));
    PQclear(r);
    return tables;
  }
  void DeclareSessionTable(const std::string& table) override {
    SessionCall("SELECT zelta_ora.declare_session_table($1)", table, nullptr);
  }
  void RemakeSessionCopy(const std::string& table) override {
    SessionCall("SELECT zelta_ora.remake_session_copy($1)", table, nullptr);
  }
  void DropSessionCopy(const std::string& table, bool forget) override {
    SessionCall("SELECT zelta_ora.drop_session_copy($1, $2)", table, forget ? "true" : "false");
  }

  std::int64_t Changes() const override { return core_->changes; }
  std::string LastError() const override { return PQerrorMessage(core_->conn); }
  bool AutoCommit() const override { return core_->Idle(); }
  bool SharesWriteLock() const override { return false; }
  bool Lost() const override { return core_->lost; }
  void* NativeHandle() const override { return core_->conn; }

 private:
  int readOnlyDepth_ = 0;
  bool readOnlyOwn_ = false;

  void End() {
    core_->savepoints.clear();
    core_->implicit = false;
    core_->clockSent = "?";
  }
  void SessionCall(const char* sql, const std::string& table, const char* flag) {
    if (core_->lost) Lost();
    const char* values[2] = {table.c_str(), flag};
    PGresult* r =
        PQexecParams(core_->conn, sql, flag ? 2 : 1, nullptr, values, nullptr, nullptr, 0);
    core_->Check(r, "session tables");
    PQclear(r);
    core_->declared.clear();
  }
  size_t Find(const std::string& name) const {
    for (size_t i = core_->savepoints.size(); i > 0; --i)
      if (core_->savepoints[i - 1] == name) return i - 1;
    throw EDatabaseError("no such savepoint: " + name);
  }

  std::shared_ptr<PgCore> core_;
  StatementCache<PgStatement> cache_;
};

// ---------------------------------------------------------------- opening

// A refused login as the Oracle client would answer it, so the clerk reads what happened
// (user or password, database, server) and not a listener code for everything. The server's
// own answer carries its SQLSTATE (asked for with verbose errors); without one, no server
// answered at all.
std::string LoginFailure(PGconn* c, std::string message, bool timedOut) {
  std::string state;
  static const std::regex code(R"(:  ([0-9A-Z]{5}): )");
  std::smatch m;
  if (std::regex_search(message, m, code)) {
    state = m[1].str();
    message.erase(static_cast<size_t>(m.position(1)), 7);
  }
  // Where in the server's source the error was raised is of no use to anyone here.
  for (size_t at = message.find("\nLOCATION:"); at != std::string::npos;
       at = message.find("\nLOCATION:")) {
    const size_t end = message.find('\n', at + 1);
    message.erase(at, end == std::string::npos ? std::string::npos : end - at);
  }
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  if (timedOut) message += (message.empty() ? "" : "; ") + std::string("tempo esgotado");
  if (state.rfind("28", 0) == 0 || (c && PQconnectionNeedsPassword(c)))
    return "ORA-01017: usuário ou senha inválidos: " + message;
  if (state == "3D000") return "ORA-12514: o banco de dados não existe no servidor: " + message;
  if (state == "42501") return "ORA-01045: usuário sem permissão de entrar no banco: " + message;
  if (state == "53300") return "ORA-00020: o servidor não aceita mais conexões: " + message;
  if (state == "57P03") return "ORA-01033: o servidor está iniciando ou parando: " + message;
  if (!state.empty()) return "ORA-12537: o servidor recusou a conexão: " + message;
  return "ORA-12541: o servidor do banco de dados não respondeu: " + message;
}

PGconn* Connect(const std::string& uri) {
  char* err = nullptr;
  PQconninfoOption* opts = PQconninfoParse(uri.c_str(), &err);
  if (!opts) {
    std::string msg = err ? err : "invalid URI";
    PQfreemem(err);
    throw EDatabaseError("ORA-12154: endereço do banco de dados inválido " + MaskedUri(uri) + ": " +
                         msg);
  }
  std::vector<const char*> keys, values;
  bool app = false;
  int timeoutSeconds = 10;
  for (PQconninfoOption* o = opts; o->keyword; ++o) {
    if (!o->val) continue;
    keys.push_back(o->keyword);
    values.push_back(o->val);
    if (std::strcmp(o->keyword, "connect_timeout") == 0) {
      const char* end = o->val + std::strlen(o->val);
      int t = 0;
      if (std::from_chars(o->val, end, t).ptr == end && t > 0) timeoutSeconds = std::max(t, 2);
    }
    app = app || std::strcmp(o->keyword, "application_name") == 0;
  }
  if (!app) {
    keys.push_back("application_name");
    values.push_back("zelta");
  }
  keys.push_back("client_encoding");
  values.push_back("UTF8");
  keys.push_back(nullptr);
  values.push_back(nullptr);
  // Step by step, so that the server's answer to a refused login comes with its SQLSTATE.
  PGconn* c = PQconnectStartParams(keys.data(), values.data(), 0);
  PQconninfoFree(opts);
  bool timedOut = false;
  if (c && PQstatus(c) != CONNECTION_BAD) {
    PQsetErrorVerbosity(c, PQERRORS_VERBOSE);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    while (polling != PGRES_POLLING_OK && polling != PGRES_POLLING_FAILED) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
      pollfd wait{PQsocket(c),
                  static_cast<short>(polling == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
      const int ready = left > 0 ? ::poll(&wait, 1, static_cast<int>(left)) : 0;
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 0) {
        timedOut = true;
        break;
      }
      polling = PQconnectPoll(c);
    }
  }
  if (!c || timedOut || PQstatus(c) != CONNECTION_OK) {
    std::string msg = c ? PQerrorMessage(c) : "out of memory";
    std::string failure = LoginFailure(c, msg, timedOut);
    if (c) PQfinish(c);
    // The address as given, never its password; after the code, so the code stays first.
    const size_t colon = failure.find(": ", 10);
    failure.insert(colon, " (" + MaskedUri(uri) + ")");
    throw EDatabaseError(failure);
  }
  PQsetErrorVerbosity(c, PQERRORS_DEFAULT);
  PQsetNoticeProcessor(
      c, [](void*, const char*) {}, nullptr);
  return c;
}

std::string Literal(PGconn* c, const std::string& s) {
  char* q = PQescapeLiteral(c, s.data(), s.size());
  std::string out = q ? q : "''";
  PQfreemem(q);
  return out;
}

// Installs the server schema when this database lacks this version of it.
void EnsureSchema(PgCore& core) {
  std::string version = SchemaVersion();
  auto installed = [&] {
    PGresult* r = PQexec(core.conn,
                         "SELECT d.description FROM pg_namespace n JOIN pg_description d "
                         "ON d.objoid = n.oid AND d.classoid = 'pg_namespace'::regclass "
                         "WHERE n.nspname = 'zelta_ora'");
    core.Check(r, "schema version");
    std::string v = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v == "zelta_ora " + version;
  };
  if (installed()) return;
  core.Exec("BEGIN");
  try {
    // One installer at a time; the others find it done.
    core.Exec("SELECT pg_advisory_xact_lock(7340457)");
    if (!installed()) {
      PGresult* r = PQexec(core.conn,
                           "SELECT datcollate FROM pg_database WHERE datname = current_database()");
      core.Check(r, "collation");
      std::string collate = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
      PQclear(r);
      if (collate != "C" && collate != "POSIX" && collate != "C.UTF-8" && collate != "C.utf8")
        throw EDatabaseError(
            "O banco de dados " + core.shown + " usa a ordenação " + collate +
            "; crie-o com LC_COLLATE 'C.UTF-8' (ou 'C') para ordenar e comparar textos como o "
            "Oracle (ordem binária).");
      core.Exec(kSchemaSql);
      core.Exec("COMMENT ON SCHEMA zelta_ora IS " + Literal(core.conn, "zelta_ora " + version));
    }
    core.Exec("COMMIT");
  } catch (const EDatabaseError& e) {
    PGresult* r = PQexec(core.conn, "ROLLBACK");
    PQclear(r);
    if (std::string(e.what()).find("orafce") != std::string::npos ||
        std::string(e.what()).find("permission denied") != std::string::npos)
      throw EDatabaseError(std::string(e.what()) +
                           " (a preparação do banco precisa da extensão orafce instalada "
                           "e de um usuário dono do banco; veja o README)");
    throw;
  }
}

std::shared_ptr<PgCore> OpenCore(const std::string& uri, ServerHooks hooks) {
  auto core = std::make_shared<PgCore>();
  core->hooks = std::move(hooks);
  core->shown = MaskedUri(uri);
  core->conn = Connect(uri);
  std::string user = core->hooks.user ? core->hooks.user() : "ZELTA";
  long long uid = 0;
  if (core->hooks.uid) {
    uid = core->hooks.uid();
  } else {
    for (unsigned char c : user) uid = (uid * 31 + c) % 100000;
    uid += 100;
  }
  core->Exec(
      "SET search_path = public, zelta, zelta_dates, pg_catalog; "
      "SET DateStyle = 'ISO, DMY'; SET IntervalStyle = 'postgres'; "
      "SET client_min_messages = 'warning'; SET lock_timeout = '30s'; "
      // A clerk's statements read a few rows by key: compiling one costs far
      // more than running it, and the planner's estimate of a correlated
      // subquery easily crosses the compile threshold.
      "SET jit = off; "
      // The clerks' tables are read from memory, where a page found through an index costs
      // about what the table's next page does. At the default cost, made for disks, the
      // server reads a table's whole history rather than probe its index a few thousand times.
      "SET random_page_cost = 1.1; "
      "SELECT set_config('zelta.user', " +
      Literal(core->conn, user) + ", false), set_config('zelta.uid', '" + std::to_string(uid) +
      "', false), set_config('zelta.now', '', false)");
  core->clockSent = "";
  EnsureSchema(*core);
  return core;
}

std::atomic<int> scratchCount{0};

}  // namespace

std::string ServerDateText(rtl::TDateTime d) {
  return DateText(d);
}

bool IsServerUri(const std::string& location) {
  return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

std::string MaskedUri(const std::string& uri) {
  std::string out = uri;
  size_t host = 0;
  size_t at = UserInfoEnd(out, host);
  if (at != std::string::npos) {
    size_t colon = out.find(':', host);
    if (colon != std::string::npos && colon < at) out.replace(colon + 1, at - colon - 1, "****");
  }
  size_t q = out.find('?');
  while (q != std::string::npos) {
    size_t key = q + 1;
    size_t eq = out.find('=', key);
    size_t amp = out.find('&', key);
    if (eq != std::string::npos && (amp == std::string::npos || eq < amp) &&
        out.compare(key, eq - key, "password") == 0) {
      size_t end = amp == std::string::npos ? out.size() : amp;
      out.replace(eq + 1, end - eq - 1, "****");
      amp = out.find('&', key);
    }
    q = amp;
  }
  return out;
}

std::string UriWithDatabase(const std::string& uri, const std::string& database) {
  size_t host = 0;
  UserInfoEnd(uri, host);
  size_t path = uri.find_first_of("/?", host);
  if (path == std::string::npos) return uri + "/" + database;
  size_t query = uri.find('?', path);
  std::string rest = query == std::string::npos ? "" : uri.substr(query);
  return uri.substr(0, path) + "/" + database + rest;
}

std::unique_ptr<IConnection> OpenPostgresConnection(const std::string& uri, ServerHooks hooks) {
  return std::make_unique<PgConnection>(OpenCore(uri, std::move(hooks)));
}

DatabaseFileState InspectServerDatabase(const std::string& uri,
                                        const DatabaseSignature& signature) {
  PgCore core;
  core.shown = MaskedUri(uri);
  core.conn = Connect(uri);
  // Nothing here may change the database: not even the server schema goes in.
  core.Exec("BEGIN TRANSACTION READ ONLY");
  auto count = [&](const std::string& sql, const std::vector<std::string>& params) {
    std::vector<const char*> values;
    for (const std::string& p : params) values.push_back(p.c_str());
    PGresult* r = PQexecParams(core.conn, sql.c_str(), static_cast<int>(values.size()), nullptr,
                               values.data(), nullptr, nullptr, 0);
    core.Check(r, "inspect");
    long long n = PQntuples(r) > 0 ? std::atoll(PQgetvalue(r, 0, 0)) : 0;
    PQclear(r);
    return n;
  };
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  auto split = [&](const std::string& name) {
    size_t dot = name.find('.');
    return dot == std::string::npos ? std::make_pair(std::string("public"), lower(name))
                                    : std::make_pair(lower(name.substr(0, dot)),
                                                     lower(name.substr(dot + 1)));
  };
  bool all = !signature.tables.empty();
  for (const std::string& table : signature.tables) {
    auto [schema, rel] = split(table);
    all = all && count("SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                       "c.relnamespace WHERE n.nspname = $1 AND c.relname = $2",
                       {schema, rel}) > 0;
  }
  if (all && signature.column.empty()) return DatabaseFileState::WithTables;
  if (all) {
    // Tables of the same names are not enough: ours holds its own row.
    auto [schema, rel] = split(signature.tables[0]);
    bool hasColumn = count("SELECT count(*) FROM information_schema.columns WHERE table_schema = "
                           "$1 AND table_name = $2 AND column_name = $3",
                           {schema, rel, lower(signature.column)}) > 0;
    if (hasColumn &&
        count("SELECT count(*) FROM \"" + schema + "\".\"" + rel + "\" WHERE CAST(\"" +
                  lower(signature.column) + "\" AS text) = $1",
              {signature.value}) > 0)
      return DatabaseFileState::WithTables;
    return DatabaseFileState::WithoutTables;
  }
  // Not ours: empty (only what the server schema and extensions put in), or someone else's.
  // Every kind of object counts, in any schema but the server schema's own; a schema counts
  // unless it is one of the system's by its exact name.
  std::string ours = "'public', 'zelta_ora', 'zelta_dates'";
  for (const std::string& schema : HostSchemas()) ours += ", '" + lower(schema) + "'";
  const std::string foreignSchema =
      "n.nspname NOT IN ('pg_catalog', 'information_schema', 'zelta_ora', 'zelta_dates') AND "
      "n.nspname NOT LIKE 'pg\\_%'";
  auto notExtension = [](const char* catalog, const char* alias) {
    return std::string(" AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = '") +
           catalog + "'::regclass AND d.objid = " + alias + ".oid AND d.deptype = 'e')";
  };
  // Objects of a catalog with a schema column: tables, views, sequences and the rest.
  auto inSchemas = [&](const char* catalog, const char* alias, const char* schemaColumn,
                       const std::string& more) {
    return count(std::string("SELECT count(*) FROM ") + catalog + " " + alias +
                     " JOIN pg_namespace n ON n.oid = " + alias + "." + schemaColumn +
                     " WHERE " + foreignSchema + more + notExtension(catalog, alias) +
                     notExtension("pg_namespace", "n"),
                 {});
  };
  long long others =
      inSchemas("pg_class", "c", "relnamespace",
                " AND c.relkind IN ('r', 'p', 'v', 'm', 'S', 'f', 'c')") +
      inSchemas("pg_proc", "p", "pronamespace", "") +
      // Types of their own (enums, domains, ranges, base types); a relation's row type and
      // the array type every type gets are counted with what they belong to.
      inSchemas("pg_type", "t", "typnamespace",
                " AND t.typrelid = 0 AND NOT EXISTS (SELECT 1 FROM pg_type e WHERE e.oid = "
                "t.typelem AND e.typarray = t.oid) AND NOT EXISTS (SELECT 1 FROM pg_range r "
                "WHERE r.rngmultitypid = t.oid)") +
      inSchemas("pg_operator", "o", "oprnamespace", "") +
      inSchemas("pg_collation", "l", "collnamespace", "") +
      inSchemas("pg_conversion", "v", "connamespace", "") +
      inSchemas("pg_ts_config", "f", "cfgnamespace", "") +
      count("SELECT count(*) FROM pg_extension WHERE extname NOT IN ('plpgsql', 'orafce')", {}) +
      count("SELECT count(*) FROM pg_namespace n WHERE " + foreignSchema + " AND n.nspname NOT IN (" +
                ours + ")" + notExtension("pg_namespace", "n"),
            {});
  return others == 0 ? DatabaseFileState::Empty : DatabaseFileState::WithoutTables;
}

namespace {

bool DatabaseExists(PgCore& core, const std::string& name) {
  PGresult* r =
      PQexec(core.conn, ("SELECT 1 FROM pg_database WHERE datname = '" + name + "'").c_str());
  core.Check(r, "template");
  bool exists = PQntuples(r) > 0;
  PQclear(r);
  return exists;
}

// Drops each database the query names; one still in use stays (its drop fails quietly).
void DropListedDatabases(PgCore& core, const std::string& query) {
  PGresult* r = PQexec(core.conn, query.c_str());
  core.Check(r, "template");
  std::vector<std::string> names;
  for (int i = 0; i < PQntuples(r); ++i) names.push_back(PQgetvalue(r, i, 0));
  PQclear(r);
  for (const std::string& n : names)
    PQclear(PQexec(core.conn, ("DROP DATABASE IF EXISTS \"" + n + "\"").c_str()));
}

}  // namespace

std::string CreateScratchDatabase(const std::string& uri, const std::string& seedKey) {
  ScratchSeedPrepare prepare;
  if (!seedKey.empty()) prepare = FindScratchSeed(seedKey);
  auto core = std::make_shared<PgCore>();
  core->shown = MaskedUri(uri);
  core->conn = Connect(uri);
  const std::string base = "zelta_scratch_" + SchemaVersion();
  const std::string tpl = seedKey.empty() ? base : base + "_" + seedKey;
  // The templates are made once by whoever comes first: the server schema, then each seed
  // on a copy of it.
  core->Exec("SELECT pg_advisory_lock(7340458)");
  try {
    if (!DatabaseExists(*core, base)) {
      core->Exec("CREATE DATABASE \"" + base + "_new\" TEMPLATE template1");
      try {
        ServerHooks none;
        OpenCore(UriWithDatabase(uri, base + "_new"), none);
      } catch (...) {
        core->Exec("DROP DATABASE IF EXISTS \"" + base + "_new\"");
        throw;
      }
      core->Exec("ALTER DATABASE \"" + base + "_new\" RENAME TO \"" + base + "\"");
      // Templates of earlier schemas are of no more use.
      std::string others =
          "SELECT datname FROM pg_database WHERE datname LIKE 'zelta\\_scratch\\_%' AND "
          "substr(datname, 1, " +
          std::to_string(base.size()) + ") <> '" + base + "'";
      DropListedDatabases(*core, others);
    }
  } catch (...) {
    PGresult* r = PQexec(core->conn, "SELECT pg_advisory_unlock(7340458)");
    PQclear(r);
    throw;
  }
  core->Exec("SELECT pg_advisory_unlock(7340458)");
  if (tpl != base) {
    // Each seed under a lock of its own: programs making different seeds at once do not
    // wait for each other.
    const std::string lock = "(7340458, hashtext('" + tpl + "'))";
    core->Exec("SELECT pg_advisory_lock" + lock);
    try {
      if (!DatabaseExists(*core, tpl)) {
        core->Exec("CREATE DATABASE \"" + tpl + "_new\" TEMPLATE \"" + base + "\"");
        try {
          prepare(UriWithDatabase(uri, tpl + "_new"));
        } catch (...) {
          core->Exec("DROP DATABASE IF EXISTS \"" + tpl + "_new\" WITH (FORCE)");
          throw;
        }
        core->Exec("ALTER DATABASE \"" + tpl + "_new\" RENAME TO \"" + tpl + "\"");
        // A key "stem__mark" replaces the templates of its stem with other marks (an older
        // build's); one still being copied stays, and goes with the throw-away server.
        size_t cut = seedKey.find("__");
        if (cut != std::string::npos) {
          std::string stem = base + "_" + seedKey.substr(0, cut + 2);
          std::string older = "SELECT datname FROM pg_database WHERE substr(datname, 1, " +
                              std::to_string(stem.size()) + ") = '" + stem +
                              "' AND datname <> '" + tpl + "' AND datname NOT LIKE '%\\_new'";
          DropListedDatabases(*core, older);
        }
      }
    } catch (...) {
      PGresult* r = PQexec(core->conn, ("SELECT pg_advisory_unlock" + lock).c_str());
      PQclear(r);
      throw;
    }
    core->Exec("SELECT pg_advisory_unlock" + lock);
  }
  std::mt19937_64 rng(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  char name[96];
  std::snprintf(name, sizeof name, "zelta_tmp_%d_%d_%llx", static_cast<int>(::getpid()),
                ++scratchCount, static_cast<unsigned long long>(rng() & 0xffffffffULL));
  // Copying the template's files costs the server half of what writing each of its pages
  // through the log does (the default since 15), and every test makes one.
  const char* strategy = PQserverVersion(core->conn) >= 150000 ? " STRATEGY FILE_COPY" : "";
  core->Exec(std::string("CREATE DATABASE \"") + name + "\" TEMPLATE \"" + tpl + "\"" +
             strategy);
  return UriWithDatabase(uri, name);
}

void DropScratchDatabase(const std::string& serverUri, const std::string& scratchUri) {
  char* err = nullptr;
  PQconninfoOption* opts = PQconninfoParse(scratchUri.c_str(), &err);
  PQfreemem(err);
  if (!opts) return;
  std::string db;
  for (PQconninfoOption* o = opts; o->keyword; ++o)
    if (std::strcmp(o->keyword, "dbname") == 0 && o->val) db = o->val;
  PQconninfoFree(opts);
  if (db.rfind("zelta_tmp_", 0) != 0) return;  // only what CreateScratchDatabase made
  // A busy server may refuse the connection for a moment: the drop is tried again before the
  // database is left to go with the throw-away server, and the reason is told.
  std::string motivo;
  for (int tentativa = 0; tentativa < 10; ++tentativa) {
    try {
      PgCore core;
      core.conn = Connect(serverUri);
      core.Exec("DROP DATABASE IF EXISTS \"" + db + "\" WITH (FORCE)");
      return;
    } catch (const std::exception& e) {
      motivo = e.what();
    }
    ::usleep(100000);
  }
  std::fprintf(stderr, "scratch database %s left behind: %s\n", db.c_str(), motivo.c_str());
}

}  // namespace data
