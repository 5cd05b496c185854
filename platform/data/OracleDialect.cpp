#include "platform/data/OracleDialect.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/DialectTree.h"
#include "platform/data/SqliteOracleFunctions.h"
#include "platform/rtl/Exceptions.h"

namespace data {
namespace dialect {

using rtl::Exception;

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool IsIdentStart(unsigned char c) {
  return std::isalpha(c) || c == '_' || c >= 0x80;
}
bool IsIdentChar(unsigned char c) {
  return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80;
}

const std::set<std::string>& Schemas() {
  static const std::set<std::string> s = {"ZELTA",      "ZELTA_VEN", "ZELTA_FIN",  "ZELTA_MAT",
                                          "ZELTA_FIS",  "ZELTA_GER", "ZELTA_PEC",  "ZELTA_RH",
                                          "ZELTA_PDV",  "ZELTA_NFE", "ZELTA_PCP",  "ZELTA_FRO",
                                          "ZELTA_COOP", "ZELTA_AGR", "ZELTA_ACAD", "ZELTA_MAN"};
  return s;
}
// The master database's schemas are the local names behind "MASTER_" (names
// read through the MASTER link are rewritten so before anything else).
constexpr const char* kMasterPrefix = "MASTER_";

bool IsMasterSchema(const std::string& upper) {
  return upper.rfind(kMasterPrefix, 0) == 0 && Schemas().count(upper.substr(7)) > 0;
}

bool IsSchema(const std::string& upper) {
  return Schemas().count(upper) > 0 || IsMasterSchema(upper);
}

// SQLite name of SCHEMA.OBJECT: the master's objects live in the attached
// database MASTER under the same names.
std::string SqliteName(const std::string& schema, const std::string& object) {
  if (IsMasterSchema(schema)) return "MASTER." + schema.substr(7) + "__" + object;
  return schema + "__" + object;
}

// Words that are never a function name nor a value.
const std::set<std::string>& Keywords() {
  static const std::set<std::string> s = {
      "SELECT",     "FROM",     "WHERE",      "AND",    "OR",        "NOT",       "IN",
      "EXISTS",     "AS",       "ON",         "USING",  "VALUES",    "INTO",      "SET",
      "BY",         "HAVING",   "UNION",      "ALL",    "EXCEPT",    "INTERSECT", "MINUS",
      "THEN",       "ELSE",     "WHEN",       "CASE",   "END",       "IS",        "LIKE",
      "BETWEEN",    "JOIN",     "KEY",        "UNIQUE", "CHECK",     "PRIMARY",   "FOREIGN",
      "REFERENCES", "DEFAULT",  "CONSTRAINT", "OVER",   "PARTITION", "WITHIN",    "GROUP",
      "ORDER",      "DISTINCT", "TABLE",      "INDEX",  "VIEW",      "ANY",       "SOME",
      "LIMIT",      "LEFT",     "RIGHT",      "INNER",  "OUTER",     "FULL",      "CROSS",
      "NATURAL",    "WITH",     "RETURNING",  "DESC",   "ASC",       "PRIOR",     "INSERT",
      "UPDATE",     "DELETE",   "CREATE",     "DROP",   "ALTER",     "ADD",       "COLUMN",
      "ESCAPE",     "FOR",      "OF",         "NOWAIT", "ROWNUM",    "NULLS",     "FIRST",
      "LAST",       "CONNECT",  "START"};
  return s;
}
bool IsKeyword(const std::string& upper) {
  return Keywords().count(upper) > 0;
}

// Functions SQLite or our registration provide under the same name.
const std::set<std::string>& BuiltIns() {
  static const std::set<std::string> s = {
      "COUNT",      "SUM",        "MIN",         "MAX",         "AVG",
      "COALESCE",   "NULLIF",     "IFNULL",      "CAST",        "ROW_NUMBER",
      "RANK",       "DENSE_RANK", "LAG",         "LEAD",        "FIRST_VALUE",
      "LAST_VALUE", "NTILE",      "STDDEV",      "VARIANCE",    "NVL",
      "NVL2",       "DECODE",     "TRUNC",       "ROUND",       "TO_CHAR",
      "TO_DATE",    "TO_NUMBER",  "LPAD",        "RPAD",        "INSTR",
      "SUBSTR",     "LENGTH",     "UPPER",       "LOWER",       "INITCAP",
      "TRIM",       "LTRIM",      "RTRIM",       "REPLACE",     "TRANSLATE",
      "CHR",        "ASCII",      "ADD_MONTHS",  "LAST_DAY",    "MONTHS_BETWEEN",
      "GREATEST",   "LEAST",      "MOD",         "ABS",         "CEIL",
      "FLOOR",      "POWER",      "SIGN",        "SQRT",        "EXTRACT",
      "LISTAGG",    "ORA_CONCAT", "ORA_EXTRACT", "ORA_SYSDATE", "ORA_USER",
      "ORA_UID",    "ORA_CALL",   "ORA_NEXTVAL", "ORA_CURRVAL", "ORA_LISTAGG",
      "ORA_ROWNUM"};
  return s;
}

const std::set<std::string>& TypeNames() {
  static const std::set<std::string> s = {
      "NUMBER", "VARCHAR2", "VARCHAR", "CHAR",  "NCHAR", "NVARCHAR2", "INTEGER",
      "INT",    "DECIMAL",  "NUMERIC", "FLOAT", "RAW",   "TIMESTAMP", "DATE"};
  return s;
}

// ---------------------------------------------------------------- tree

Node MakeIdent(const std::string& name) {
  return Node(SqlToken{TokenKind::Ident, name, Upper(name)});
}
Node MakeOp(const std::string& op) {
  return Node(SqlToken{TokenKind::Op, op, op});
}
Node MakeNumber(const std::string& n) {
  return Node(SqlToken{TokenKind::Number, n, n});
}
Node MakeString(const std::string& value) {
  std::string q = "'";
  for (char c : value) q += c == '\'' ? std::string("''") : std::string(1, c);
  return Node(SqlToken{TokenKind::String, q + "'", ""});
}
Node MakeGroup(Level kids) {
  Node n(SqlToken{TokenKind::Op, "(", "("});
  n.group = true;
  n.kids = std::move(kids);
  return n;
}

bool IsIdent(const Node& n, const char* upper) {
  return !n.group && n.tok.kind == TokenKind::Ident && n.tok.upper == upper;
}
bool IsIdent(const Node& n) {
  return !n.group && n.tok.kind == TokenKind::Ident;
}
bool IsOp(const Node& n, const char* op) {
  return !n.group && n.tok.kind == TokenKind::Op && n.tok.text == op;
}

std::string TooDeep() {
  return "Comando SQL com mais de " + std::to_string(kMaxTranslatedNesting) +
         " níveis de expressões aninhadas";
}

// depth: the parentheses around; CASE ... END, which is no group but which the passes read
// recursively, counts as a level too.
Level BuildTree(const std::vector<SqlToken>& toks, size_t& i, int depth) {
  if (depth > kMaxNesting)
    throw Exception("Comando SQL com mais de " + std::to_string(kMaxNesting) +
                    " níveis de parênteses");
  const bool inner = depth > 0;
  int cases = 0;
  Level out;
  while (i < toks.size()) {
    const SqlToken& t = toks[i];
    if (t.kind == TokenKind::Space || t.kind == TokenKind::Comment) {
      ++i;
      continue;
    }
    // (a block's END CASE closes, it opens nothing)
    const bool afterEnd = !out.empty() && IsIdent(out.back(), "END");
    if (t.kind == TokenKind::Ident && t.upper == "CASE" && !afterEnd &&
        depth + ++cases > kMaxNesting)
      throw Exception("Comando SQL com mais de " + std::to_string(kMaxNesting) +
                      " níveis de parênteses e CASE");
    if (t.kind == TokenKind::Ident && t.upper == "END" && cases > 0) --cases;
    if (t.kind == TokenKind::Op && t.text == "(") {
      ++i;
      Level kids = BuildTree(toks, i, depth + cases + 1);
      out.push_back(MakeGroup(std::move(kids)));
      continue;
    }
    if (t.kind == TokenKind::Op && t.text == ")") {
      if (!inner) throw Exception("ORA-00933: SQL command not properly ended (unbalanced ')')");
      ++i;
      return out;
    }
    out.push_back(Node(t));
    ++i;
  }
  if (inner) throw Exception("ORA-00907: missing right parenthesis");
  return out;
}

void Emit(const Level& lv, std::string& out) {
  for (size_t i = 0; i < lv.size(); ++i) {
    const Node& n = lv[i];
    bool tight = i > 0 && (IsOp(n, ".") || IsOp(lv[i - 1], ".") || IsOp(n, ",") ||
                           IsOp(lv[i - 1], ",") || (n.group && IsIdent(lv[i - 1])));
    if (i > 0 && !tight) out += ' ';
    if (n.group) {
      out += '(';
      Emit(n.kids, out);
      out += ')';
    } else if (n.tok.kind == TokenKind::Bind) {
      out += ':' + n.tok.upper;
    } else {
      out += n.tok.text;
    }
  }
}

Level Call(const std::string& fn, Level args) {
  Level out;
  out.push_back(MakeIdent(fn));
  out.push_back(MakeGroup(std::move(args)));
  return out;
}

// Splits a level at top-level separators (commas).
std::vector<Level> SplitAt(const Level& lv, const char* op) {
  std::vector<Level> parts(1);
  for (const Node& n : lv) {
    if (IsOp(n, op))
      parts.emplace_back();
    else
      parts.back().push_back(n);
  }
  return parts;
}

// The same, taking the nodes over: a pass that rebuilds a level moves its nested groups
// instead of copying them, so its work follows the size of the level, not of what it holds.
std::vector<Level> SplitAt(Level&& lv, const char* op) {
  std::vector<Level> parts(1);
  for (Node& n : lv) {
    if (IsOp(n, op))
      parts.emplace_back();
    else
      parts.back().push_back(std::move(n));
  }
  lv.clear();
  return parts;
}

Level JoinWith(const std::vector<Level>& parts, const Node& sep) {
  Level out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out.push_back(sep);
    out.insert(out.end(), parts[i].begin(), parts[i].end());
  }
  return out;
}

Level JoinWith(std::vector<Level>&& parts, const Node& sep) {
  Level out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out.push_back(sep);
    Append(out, std::move(parts[i]));
  }
  parts.clear();
  return out;
}

void Append(Level& out, Level&& more) {
  out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  more.clear();
}

// ---------------------------------------------------------------- names

bool IsComparison(const Node& n) {
  return IsOp(n, "=") || IsOp(n, "<>") || IsOp(n, "!=") || IsOp(n, "^=") || IsOp(n, "<") ||
         IsOp(n, ">") || IsOp(n, "<=") || IsOp(n, ">=");
}

// 'DD/MM/YYYY' with an optional ' HH24:MI[:SS]'.
bool LooksLikeDate(const std::string& quoted) {
  std::string s = quoted.substr(1, quoted.size() - 2);
  static const char* const shapes[] = {"99/99/9999", "99/99/9999 99:99", "99/99/9999 99:99:99"};
  for (const char* shape : shapes) {
    std::string p = shape;
    if (p.size() != s.size()) continue;
    bool ok = true;
    for (size_t k = 0; k < p.size() && ok; ++k)
      ok = p[k] == '9' ? std::isdigit(static_cast<unsigned char>(s[k])) != 0 : s[k] == p[k];
    if (ok) return true;
  }
  return false;
}

size_t FindIdent(const Level& lv, size_t from, std::initializer_list<const char*> words) {
  for (size_t i = from; i < lv.size(); ++i)
    for (const char* w : words)
      if (IsIdent(lv[i], w)) return i;
  return lv.size();
}

std::vector<Level> SplitConditions(const Level& cond) {
  std::vector<Level> parts(1);
  bool between = false;
  for (const Node& n : cond) {
    if (IsIdent(n, "BETWEEN")) between = true;
    if (IsIdent(n, "AND")) {
      if (!between) {
        parts.emplace_back();
        continue;
      }
      between = false;
    }
    parts.back().push_back(n);
  }
  return parts;
}

struct Context {
  StatementKind kind;
  bool allowCalls;  // DDL reaches calls only in its SELECT part
  DialectTarget target = DialectTarget::Sqlite;
  const std::set<std::string>* sessionTables = nullptr;  // SessionTables.h
  std::vector<std::string>* tableFunctions = nullptr;    // Translation::tableFunctions
  bool server() const { return target == DialectTarget::Postgres; }
};

bool StartsWith(const std::string& s, const char* p) {
  return s.rfind(p, 0) == 0;
}

void Names(Level& lv, Context& cx) {
  Level out;
  bool inFrom = false;      // between FROM and the end of its table list
  bool betweenAnd = false;  // inside BETWEEN x AND y
  // In UPDATE ... SET, the '=' right after a target column assigns: the
  // column's type decides what a text becomes, not a comparison.
  bool inSet = false, targetNext = false, assigning = false;
  for (size_t i = 0; i < lv.size(); ++i) {
    Node& n = lv[i];
    if (inSet && !n.group) {
      if (IsOp(n, ",")) {
        targetNext = true;
      } else if (targetNext && IsOp(n, "=")) {
        targetNext = false;
        assigning = true;
      } else if (!IsIdent(n) && !IsOp(n, ".")) {
        targetNext = false;
      }
    }
    if (IsIdent(n, "SET")) inSet = targetNext = true;
    if (IsIdent(n, "WHERE") || IsIdent(n, "RETURNING")) inSet = targetNext = false;
    bool assignedValue = assigning && !IsOp(n, "=");
    if (assignedValue) assigning = false;
    if (IsIdent(n)) {
      const std::string& u = n.tok.upper;
      if (u == "FROM")
        inFrom = true;
      else if (u == "WHERE" || u == "GROUP" || u == "ORDER" || u == "HAVING" || u == "UNION" ||
               u == "EXCEPT" || u == "INTERSECT" || u == "MINUS" || u == "CONNECT" ||
               u == "START" || u == "SET")
        inFrom = false;
    }
    if (n.group) {
      if (!n.translated) Names(n.kids, cx);
      n.translated = true;
      out.push_back(std::move(n));
      continue;
    }
    const Node* prev = out.empty() ? nullptr : &out.back();
    if (n.tok.kind == TokenKind::String && n.tok.text == "''") {
      out.push_back(MakeIdent("NULL"));
      continue;
    }
    bool boundOfBetween = prev && IsIdent(*prev, "AND") && betweenAnd;
    if (prev && IsIdent(*prev, "AND")) betweenAnd = false;
    if (IsIdent(n, "BETWEEN")) betweenAnd = true;
    if (n.tok.kind == TokenKind::String && LooksLikeDate(n.tok.text) && !assignedValue &&
        ((prev && (IsComparison(*prev) || IsIdent(*prev, "BETWEEN"))) || boundOfBetween ||
         (i + 1 < lv.size() && IsComparison(lv[i + 1])))) {
      // A date written as text beside a comparison: Oracle reads it with the
      // session's date format; here dates are numbers, so convert it.
      Level c = Call("TO_DATE", {n, MakeOp(","), MakeString("DD/MM/YYYY HH24:MI:SS")});
      out.insert(out.end(), c.begin(), c.end());
      continue;
    }
    if (IsOp(n, "@") && i + 1 < lv.size() && IsIdent(lv[i + 1])) {
      ++i;  // a database link: the stand-in holds every linked object itself
      continue;
    }
    if (IsOp(n, "^=")) {
      out.push_back(MakeOp("<>"));
      continue;
    }
    if (IsIdent(n, "DATE") && i + 1 < lv.size() && lv[i + 1].tok.kind == TokenKind::String &&
        !lv[i + 1].group) {
      Level c = Call("TO_DATE", {lv[i + 1], MakeOp(","), MakeString("YYYY-MM-DD")});
      out.insert(out.end(), c.begin(), c.end());
      ++i;
      continue;
    }
    if (n.tok.kind != TokenKind::Ident || (prev && IsOp(*prev, "."))) {
      out.push_back(std::move(n));
      continue;
    }
    // A dotted name: a.b.c, possibly followed by a group.
    std::vector<std::string> parts{n.tok.upper};
    size_t j = i + 1;
    while (j + 1 < lv.size() && IsOp(lv[j], ".") && IsIdent(lv[j + 1])) {
      parts.push_back(lv[j + 1].tok.upper);
      j += 2;
    }
    bool hasGroup = j < lv.size() && lv[j].group;
    if (hasGroup && !lv[j].translated) {
      Names(lv[j].kids, cx);
      lv[j].translated = true;
    }
    bool objectPosition = prev && IsIdent(*prev) &&
                          (prev->tok.upper == "INTO" || prev->tok.upper == "TABLE" ||
                           prev->tok.upper == "REFERENCES" || prev->tok.upper == "INDEX" ||
                           prev->tok.upper == "VIEW" || prev->tok.upper == "JOIN" ||
                           prev->tok.upper == "FROM" || prev->tok.upper == "UPDATE");
    bool callable = cx.allowCalls && !objectPosition;
    // A table in FROM, JOIN, UPDATE or DELETE FROM. SQLite wants "AS" before
    // the alias of the table of UPDATE and DELETE.
    bool tablePosition = !hasGroup && prev &&
                         (IsIdent(*prev, "FROM") || IsIdent(*prev, "JOIN") ||
                          IsIdent(*prev, "UPDATE") || (IsOp(*prev, ",") && inFrom));
    bool aliasNeedsAs = (out.size() == 1 && IsIdent(out[0], "UPDATE")) ||
                        (out.size() == 2 && IsIdent(out[0], "DELETE") && IsIdent(out[1], "FROM"));
    bool aliasFollows = j < lv.size() && IsIdent(lv[j]) && !IsKeyword(lv[j].tok.upper);
    bool afterDefault = prev && IsIdent(*prev, "DEFAULT");
    auto pushCall = [&](const std::string& routine, Level args) {
      Level a;
      a.push_back(MakeString(routine));
      if (!args.empty()) {
        a.push_back(MakeOp(","));
        a.insert(a.end(), args.begin(), args.end());
      }
      Level c = Call("ORA_CALL", std::move(a));
      out.insert(out.end(), c.begin(), c.end());
    };
    auto dotted = [&](size_t from) {
      std::string s;
      for (size_t k = from; k < parts.size(); ++k) s += (k > from ? "." : "") + parts[k];
      return s;
    };
    const std::string& last = parts.back();
    if (parts.size() >= 2 && (last == "NEXTVAL" || last == "CURRVAL")) {
      std::string seq;
      if (parts.size() == 3 && IsSchema(parts[0]))
        seq = cx.server() ? parts[0] + "." + parts[1] : SqliteName(parts[0], parts[1]);
      else if (parts.size() == 2)
        seq = parts[0];
      else
        throw Exception("ORA-02289: sequence does not exist");
      const char* fn = last == "NEXTVAL" ? (cx.server() ? "zelta_ora.nextval" : "ORA_NEXTVAL")
                                         : (cx.server() ? "zelta_ora.currval" : "ORA_CURRVAL");
      Level c = Call(fn, {MakeString(seq)});
      if (afterDefault)
        out.push_back(MakeGroup(c));
      else
        out.insert(out.end(), c.begin(), c.end());
      i = j - 1;
      continue;
    }
    if (parts.size() >= 2 && IsSchema(parts[0])) {
      // A session table is read and written in the connection's copy; DDL
      // reaches the template (a TRUNCATE, made a DELETE, the copy).
      bool session = cx.sessionTables && cx.sessionTables->count(parts[0] + "." + parts[1]) &&
                     (cx.kind != StatementKind::Ddl || (!out.empty() && IsIdent(out[0], "DELETE")));
      if (parts.size() == 2 && parts[1] == "DUAL") {
        out.push_back(MakeIdent("DUAL"));
      } else if (hasGroup && callable) {
        pushCall(dotted(0), std::move(lv[j].kids));
        ++j;
      } else if (!hasGroup && parts.size() == 3 && StartsWith(parts[1], "PKG_") && callable) {
        pushCall(dotted(0), {});
      } else if (cx.server() && !session) {
        // Real schemas: the name stays as written.
        for (size_t k = i; k < j; ++k) out.push_back(std::move(lv[k]));
      } else {
        if (parts.size() == 2) {
          // The table keeps its bare name as alias, so that TABLE.COLUMN and
          // SCHEMA.TABLE.COLUMN still reach it, as on Oracle.
          if (!session) {
            out.push_back(MakeIdent(SqliteName(parts[0], parts[1])));
          } else {
            // The connection's own copy (SessionTables.h).
            if (cx.server()) out.insert(out.end(), {MakeIdent("pg_temp"), MakeOp(".")});
            out.push_back(MakeIdent(parts[0] + "__" + parts[1]));
          }
          if (tablePosition && (aliasNeedsAs || !aliasFollows)) {
            if (aliasNeedsAs) out.push_back(MakeIdent("AS"));
            if (!aliasFollows) out.push_back(MakeIdent(parts[1]));
          }
        } else {
          out.push_back(MakeIdent(parts[1]));
          for (size_t k = 2; k < parts.size(); ++k) {
            out.push_back(MakeOp("."));
            out.push_back(MakeIdent(parts[k]));
          }
        }
      }
      i = j - 1;
      continue;
    }
    if (parts.size() == 2 && parts[0] == "SYS" && parts[1] == "DUAL") {
      out.push_back(MakeIdent("DUAL"));
      i = j - 1;
      continue;
    }
    if (parts.size() >= 2) {  // alias.column, or package.function
      if (hasGroup && callable) {
        pushCall(dotted(0), std::move(lv[j].kids));
        ++j;
      } else if (!hasGroup && parts.size() == 2 && StartsWith(parts[0], "PKG_") && callable) {
        pushCall(dotted(0), {});
      } else {
        for (size_t k = i; k < j; ++k) out.push_back(std::move(lv[k]));
      }
      i = j - 1;
      continue;
    }
    const std::string& w = parts[0];
    auto pushValue = [&](Level c) {
      if (afterDefault)
        out.push_back(MakeGroup(std::move(c)));
      else
        out.insert(out.end(), c.begin(), c.end());
    };
    if (w == "SYSDATE" || w == "CURRENT_DATE" || w == "SYSTIMESTAMP" || w == "CURRENT_TIMESTAMP") {
      pushValue(Call(cx.server() ? "zelta_ora.sysdate" : "ORA_SYSDATE", {}));
    } else if (w == "USER") {
      pushValue(Call(cx.server() ? "zelta_ora.usr" : "ORA_USER", {}));
    } else if (w == "UID") {
      pushValue(Call(cx.server() ? "zelta_ora.uid" : "ORA_UID", {}));
    } else if (w == "MINUS") {
      out.push_back(MakeIdent("EXCEPT"));
    } else if (w == "FOR" && i + 1 < lv.size() && IsIdent(lv[i + 1], "UPDATE") && !cx.server()) {
      break;  // row locks: the session's write lock covers them
    } else if (w == "EXTRACT" && hasGroup && !cx.server()) {
      Level& k = lv[i + 1].kids;
      if (k.size() < 3 || !IsIdent(k[0]) || !IsIdent(k[1], "FROM"))
        throw Exception("EXTRACT needs the form EXTRACT(part FROM date)");
      Level a{MakeString(k[0].tok.upper), MakeOp(",")};
      a.insert(a.end(), k.begin() + 2, k.end());
      Level c = Call("ORA_EXTRACT", std::move(a));
      out.insert(out.end(), c.begin(), c.end());
      ++i;
    } else if (w == "LISTAGG" && hasGroup) {
      Level a = std::move(lv[i + 1].kids);
      if (SplitAt(a, ",").size() == 1) {
        a.push_back(MakeOp(","));
        a.push_back(MakeIdent("NULL"));
      }
      i += 1;
      if (i + 3 < lv.size() && IsIdent(lv[i + 1], "WITHIN") && IsIdent(lv[i + 2], "GROUP") &&
          lv[i + 3].group) {
        Level& ob = lv[i + 3].kids;
        Names(ob, cx);
        if (ob.size() < 3 || !IsIdent(ob[0], "ORDER") || !IsIdent(ob[1], "BY"))
          throw Exception("LISTAGG needs WITHIN GROUP (ORDER BY ...)");
        for (Level key : SplitAt(Level(ob.begin() + 2, ob.end()), ",")) {
          bool desc = false;
          if (!key.empty() && (IsIdent(key.back(), "ASC") || IsIdent(key.back(), "DESC"))) {
            desc = IsIdent(key.back(), "DESC");
            key.pop_back();
          }
          a.push_back(MakeOp(","));
          a.insert(a.end(), key.begin(), key.end());
          a.push_back(MakeOp(","));
          a.push_back(MakeNumber(desc ? "1" : "0"));
        }
        i += 3;
      }
      Level c = Call("ORA_LISTAGG", std::move(a));
      out.insert(out.end(), c.begin(), c.end());
    } else if (w == "TRIM" && hasGroup &&
               FindIdent(lv[i + 1].kids, 0, {"FROM"}) < lv[i + 1].kids.size()) {
      // TRIM([LEADING|TRAILING|BOTH] [set] FROM text)
      Level& k = lv[i + 1].kids;
      size_t from = FindIdent(k, 0, {"FROM"});
      size_t b = 0;
      std::string fn = "TRIM";
      if (b < from &&
          (IsIdent(k[b], "LEADING") || IsIdent(k[b], "TRAILING") || IsIdent(k[b], "BOTH"))) {
        fn = IsIdent(k[b], "LEADING") ? "LTRIM" : IsIdent(k[b], "TRAILING") ? "RTRIM" : "TRIM";
        ++b;
      }
      Level a(k.begin() + from + 1, k.end());
      if (b < from) {
        a.push_back(MakeOp(","));
        a.insert(a.end(), k.begin() + b, k.begin() + from);
      }
      Level c = Call(fn, std::move(a));
      out.insert(out.end(), c.begin(), c.end());
      ++i;
    } else if (w == "NVL" && hasGroup && !cx.server() && SplitAt(lv[i + 1].kids, ",").size() == 2) {
      // The engine's own IFNULL gives the same value without a call into our code: lists run
      // NVL on many columns of every row.
      out.push_back(MakeIdent("IFNULL"));
      out.push_back(std::move(lv[i + 1]));
      ++i;
    } else if (w == "TABLE" && hasGroup && cx.kind != StatementKind::Ddl) {
      // TABLE(pkg.fn(args)): its kids were already turned into ORA_CALL('PKG.FN', args).
      Level& k = lv[i + 1].kids;
      if (k.size() != 2 || !IsIdent(k[0], "ORA_CALL") || !k[1].group || k[1].kids.empty())
        throw Exception("TABLE() needs a pipelined function call");
      std::string text = k[1].kids[0].tok.text;
      std::string routine = text.substr(1, text.size() - 2);
      if (cx.tableFunctions &&
          std::find(cx.tableFunctions->begin(), cx.tableFunctions->end(), routine) ==
              cx.tableFunctions->end())
        cx.tableFunctions->push_back(routine);
      if (cx.server()) {
        // The server runs no code of ours: ORA_TABLE('PKG.FN', args) becomes
        // the rows worked out here (ServerCalls.h), a derived table that
        // needs an alias there.
        Level c = Call("ORA_TABLE", std::move(k[1].kids));
        out.insert(out.end(), c.begin(), c.end());
        bool aliased = i + 2 < lv.size() && IsIdent(lv[i + 2]) &&
                       !IsKeyword(lv[i + 2].tok.upper) && lv[i + 2].tok.upper != "ON";
        if (!aliased) out.push_back(MakeIdent(routine.substr(routine.rfind('.') + 1)));
      } else {
        Level args(k[1].kids.begin() + 1, k[1].kids.end());
        if (!args.empty()) args.erase(args.begin());  // the comma after the name
        Level c = Call(TableFunctionName(routine), std::move(args));
        out.insert(out.end(), c.begin(), c.end());
      }
      ++i;
    } else if (hasGroup && callable && !IsKeyword(w) && !BuiltIns().count(w) &&
               !TypeNames().count(w) && !StartsWith(w, "ORA_")) {
      pushCall(w, std::move(lv[i + 1].kids));
      ++i;
    } else {
      if (w == "SELECT") cx.allowCalls = true;
      out.push_back(std::move(n));
      if (tablePosition && aliasNeedsAs && aliasFollows) out.push_back(MakeIdent("AS"));
    }
  }
  lv = std::move(out);
}

// ---------------------------------------------------------------- dates

// The embedded engine keeps a date as a day count, negative before 1899-12-30,
// so a one-argument TRUNC or ROUND cannot tell a date (floor to the day) from a
// number (toward zero). Where the argument is plainly a date, the day model is
// written out.
bool IsNumberTerm(const Level& term) {
  if (term.empty()) return false;
  for (const Node& n : term) {
    if (n.group) {
      if (!IsNumberTerm(n.kids)) return false;
    } else if (n.tok.kind != TokenKind::Number && !IsOp(n, "*") && !IsOp(n, "/")) {
      return false;
    }
  }
  return true;
}

bool IsDateModel(const Node& n) {
  if (n.group || n.tok.kind != TokenKind::String) return false;
  std::string s = n.tok.text.substr(1, n.tok.text.size() - 2);
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return s.empty() || *end != '\0';
}

bool IsCompoundOp(const Node& n);

// Where a query level's columns come from: alias -> the table's columns
// (nullptr for a derived table or one the catalogue does not know).
struct DateScope {
  std::vector<std::pair<std::string, const ColumnTypesOf*>> tables;
  bool complete = true;  // every table of the level known
  std::vector<std::unique_ptr<ColumnTypesOf>> derived;  // of subqueries in FROM
  // Aliases of the tables an outer join may give as a row of NULLs, whatever they declare.
  std::set<std::string> optional;
};

bool IsDateExpr(const Level& e, const std::vector<DateScope>& scopes);
bool ScopeOf(const Level& lv, size_t b, size_t e, const ColumnLookup& look,
             std::vector<DateScope>& scopes, DateScope& s);

// The columns a subquery in FROM gives: DATE where its select item is plainly
// a date, nullptr when they cannot be told (SELECT *).
std::unique_ptr<ColumnTypesOf> DerivedColumns(const Level& q, const ColumnLookup& look,
                                              std::vector<DateScope>& scopes) {
  if (q.empty() || !IsIdent(q[0], "SELECT")) return nullptr;
  size_t end = 0;
  while (end < q.size() && !IsCompoundOp(q[end])) ++end;
  size_t from = FindIdent(q, 1, {"FROM"});
  if (from > end) return nullptr;
  DateScope inner;
  ScopeOf(q, 0, end, look, scopes, inner);
  scopes.push_back(std::move(inner));
  auto cols = std::make_unique<ColumnTypesOf>();
  size_t b = 1;
  if (b < from && (IsIdent(q[b], "DISTINCT") || IsIdent(q[b], "ALL"))) ++b;
  for (Level item : SplitAt(Level(q.begin() + b, q.begin() + from), ",")) {
    if (item.empty() || IsOp(item.back(), "*")) {
      cols.reset();
      break;
    }
    std::string name;
    if (IsIdent(item.back()) && !IsKeyword(item.back().tok.upper)) {
      name = item.back().tok.upper;
      bool alias = item.size() >= 2 && !IsOp(item[item.size() - 2], ".");
      if (alias) {
        item.pop_back();
        if (!item.empty() && IsIdent(item.back(), "AS")) item.pop_back();
      }
    }
    if (!name.empty()) (*cols)[name] = IsDateExpr(item, scopes) ? "DATE" : "";
  }
  scopes.pop_back();
  return cols;
}

bool EndsFromList(const Node& n) {
  static const std::set<std::string> words = {"WHERE",   "GROUP",     "ORDER", "HAVING",
                                              "CONNECT", "START",     "LIMIT", "RETURNING",
                                              "SET",     "UNION",     "EXCEPT", "INTERSECT",
                                              "MINUS",   "WINDOW"};
  return !n.group && IsIdent(n) && words.count(n.tok.upper);
}

// The tables of FROM (or of UPDATE) in lv[b, e); false when it has none.
bool ScopeOf(const Level& lv, size_t b, size_t e, const ColumnLookup& look,
             std::vector<DateScope>& scopes, DateScope& s) {
  bool any = false, inFrom = false, expect = false, optionalNext = false;
  for (size_t i = b; i < e; ++i) {
    const Node& n = lv[i];
    if (IsIdent(n, "FROM") || (i == b && IsIdent(n, "UPDATE"))) {
      any = inFrom = expect = true;
      continue;
    }
    if (!inFrom) continue;
    if (EndsFromList(n)) {
      inFrom = false;
      continue;
    }
    if (IsOp(n, ",") || IsIdent(n, "JOIN")) {
      expect = true;
      if (IsIdent(n, "JOIN")) {
        size_t w = i > b && IsIdent(lv[i - 1], "OUTER") ? i - 1 : i;
        const bool left = w > b && (IsIdent(lv[w - 1], "LEFT") || IsIdent(lv[w - 1], "FULL"));
        const bool right = w > b && (IsIdent(lv[w - 1], "RIGHT") || IsIdent(lv[w - 1], "FULL"));
        if (right)
          for (const auto& table : s.tables) s.optional.insert(table.first);
        optionalNext = left;
      }
      continue;
    }
    if (!expect) continue;
    expect = false;
    const ColumnTypesOf* cols = nullptr;
    std::string alias;
    size_t k = i;
    if (!n.group && IsIdent(n) && !IsKeyword(n.tok.upper)) {
      std::string table = n.tok.upper;
      alias = table;
      if (k + 2 < e && IsOp(lv[k + 1], ".") && IsIdent(lv[k + 2])) {
        table += "." + lv[k + 2].tok.upper;
        alias = lv[k + 2].tok.upper;
        k += 2;
      }
      if (k + 1 < e && lv[k + 1].group)
        ++k;  // a table function
      else if (look)
        cols = look(table);
    } else if (n.group) {
      s.derived.push_back(DerivedColumns(n.kids, look, scopes));
      cols = s.derived.back().get();
    } else {
      s.complete = false;
      continue;
    }
    if (!cols) s.complete = false;
    if (k + 1 < e && IsIdent(lv[k + 1], "AS")) ++k;
    if (k + 1 < e && IsIdent(lv[k + 1]) && !IsKeyword(lv[k + 1].tok.upper) &&
        !EndsFromList(lv[k + 1]))
      alias = lv[++k].tok.upper;
    if (optionalNext) s.optional.insert(alias);
    optionalNext = false;
    s.tables.emplace_back(alias, cols);
    i = k;
  }
  return any;
}

bool IsDateType(const std::string& type) {
  return type.rfind("DATE", 0) == 0 || type.rfind("TIMESTAMP", 0) == 0;
}

// A column reference of a column whose declared type `kind` accepts, as far as the scopes
// (innermost last) tell; anything unsure is none.
template <class Kind>
bool IsColumnOf(const Level& e, const std::vector<DateScope>& scopes, Kind kind) {
  bool qualified = e.size() == 3 && IsIdent(e[0]) && IsOp(e[1], ".") && IsIdent(e[2]);
  if (!(qualified || (e.size() == 1 && IsIdent(e[0]))) || IsKeyword(e[0].tok.upper)) return false;
  const std::string& col = qualified ? e[2].tok.upper : e[0].tok.upper;
  for (auto s = scopes.rbegin(); s != scopes.rend(); ++s) {
    int found = 0, dates = 0;
    for (const auto& [alias, cols] : s->tables) {
      if (qualified && alias != e[0].tok.upper) continue;
      if (!cols) return false;
      auto c = cols->find(col);
      if (c == cols->end()) continue;
      ++found;
      if (kind(c->second)) ++dates;
    }
    if (found) return found == 1 && dates == 1;
    if (!s->complete) return false;
  }
  return false;
}

bool IsDateColumn(const Level& e, const std::vector<DateScope>& scopes) {
  return IsColumnOf(e, scopes, IsDateType);
}

bool IsNumberType(const std::string& type) {
  return type.rfind("NUMBER", 0) == 0 || type.rfind("INTEGER", 0) == 0 ||
         type.rfind("DECIMAL", 0) == 0 || type.rfind("NUMERIC", 0) == 0 ||
         type.rfind("FLOAT", 0) == 0;
}

// Oracle compares a number column with a text by reading the text as a number; the embedded
// engine would compare a text such as '3,5' as text and never find it. A bind compared with a
// number column is read as a number when it is a text that reads as one.
void NumberColumnBinds(Level& lv, size_t b, size_t e, const std::vector<DateScope>& scopes) {
  auto bindAt = [&](size_t k) {
    return k < e && !lv[k].group && lv[k].tok.kind == TokenKind::Bind &&
           (k + 1 >= e || IsComparison(lv[k + 1]) || IsIdent(lv[k + 1]) || IsOp(lv[k + 1], ")"));
  };
  // The column operand that ends just before `end` (a name or a qualified name).
  auto columnBefore = [&](size_t end) {
    size_t from = end >= b + 3 && IsOp(lv[end - 2], ".") ? end - 3 : end - 1;
    // Only a word (WHERE, AND, ON...) may stand before it: after anything else the column is
    // part of a larger operand.
    if (from > b && !(IsIdent(lv[from - 1]) && IsKeyword(lv[from - 1].tok.upper))) return false;
    Level column(lv.begin() + static_cast<long>(from), lv.begin() + static_cast<long>(end));
    return IsColumnOf(column, scopes, IsNumberType);
  };
  for (size_t i = b + 1; i + 1 < e; ++i) {
    if (!IsComparison(lv[i]) || !bindAt(i + 1) || !columnBefore(i)) continue;
    Level call = Call("ORA_NUMBER_OF_TEXT", Level{lv[i + 1]});
    lv.erase(lv.begin() + static_cast<long>(i + 1));
    lv.insert(lv.begin() + static_cast<long>(i + 1), call.begin(), call.end());
    e += call.size() - 1;
  }
}

bool IsDateExpr(const Level& e, const std::vector<DateScope>& scopes) {
  if (e.size() == 1 && e[0].group) return IsDateExpr(e[0].kids, scopes);
  if (IsDateColumn(e, scopes)) return true;
  if (e.size() == 2 && IsIdent(e[0]) && e[1].group) {
    const std::string& f = e[0].tok.upper;
    if (f == "ORA_SYSDATE" || f == "TO_DATE" || f == "ADD_MONTHS" || f == "LAST_DAY" ||
        f == "NEXT_DAY")
      return true;
    std::vector<Level> args = SplitAt(e[1].kids, ",");
    if (f == "TRUNC" || f == "ROUND")
      return args.size() == 2 ? args[1].size() == 1 && IsDateModel(args[1][0])
                              : args.size() == 1 && IsDateExpr(args[0], scopes);
    return false;
  }
  // date + n, date - n, n + date: a date; date - date is a number of days.
  std::vector<Level> terms(1);
  std::vector<bool> minus{false};
  for (const Node& n : e) {
    if (IsOp(n, "+") || IsOp(n, "-")) {
      terms.emplace_back();
      minus.push_back(IsOp(n, "-"));
    } else {
      terms.back().push_back(n);
    }
  }
  if (terms.size() < 2) return false;
  int dates = 0;
  for (size_t k = 0; k < terms.size(); ++k) {
    if (IsNumberTerm(terms[k])) continue;
    if (minus[k] || !IsDateExpr(terms[k], scopes)) return false;
    ++dates;
  }
  return dates == 1;
}

void DateDays(Level& lv, const ColumnLookup& look, std::vector<DateScope>& scopes) {
  // Each member of a UNION / EXCEPT / INTERSECT reads its own tables.
  size_t b = 0;
  while (b < lv.size()) {
    size_t e = b;
    while (e < lv.size() && !IsCompoundOp(lv[e])) ++e;
    DateScope s;
    bool query = ScopeOf(lv, b, e, look, scopes, s);
    if (query) scopes.push_back(std::move(s));
    for (size_t i = b; i < e; ++i)
      if (lv[i].group) DateDays(lv[i].kids, look, scopes);
    for (size_t i = b; i + 1 < e; ++i) {
      if (!(IsIdent(lv[i], "TRUNC") || IsIdent(lv[i], "ROUND")) || !lv[i + 1].group) continue;
      if (i > 0 && IsOp(lv[i - 1], ".")) continue;
      Level& args = lv[i + 1].kids;
      if (SplitAt(args, ",").size() != 1) continue;
      if (args.size() == 1 && !args[0].group && args[0].tok.kind == TokenKind::Bind) {
        // Only the bound value tells: the driver binds the companion 'DD' for
        // a date, 0 for anything else (SqliteDriver.cpp).
        std::string name = std::string(kDayModelBind) + args[0].tok.upper;
        args.push_back(MakeOp(","));
        args.push_back(Node(SqlToken{TokenKind::Bind, ":" + name, name}));
        continue;
      }
      if (!IsDateExpr(args, scopes)) continue;
      args.push_back(MakeOp(","));
      args.push_back(MakeString("DD"));
    }
    size_t before = lv.size();
    NumberColumnBinds(lv, b, e, scopes);
    e += lv.size() - before;
    if (query) scopes.pop_back();
    b = e + 1;
  }
}

// ---------------------------------------------------------------- structure

bool IsCompoundOp(const Node& n) {
  return IsIdent(n, "UNION") || IsIdent(n, "EXCEPT") || IsIdent(n, "INTERSECT");
}

// ROWNUM <= n (and the other limit forms) -> LIMIT.
void Rownum(Level& m, bool wrap) {
  for (size_t i = 0; i < m.size(); ++i) {
    if (!IsIdent(m[i], "ROWNUM")) continue;
    size_t s = i, e = i;
    std::string op;
    const Node* value = nullptr;
    auto isLimitValue = [](const Node& n) {
      return n.group || n.tok.kind == TokenKind::Number || n.tok.kind == TokenKind::Bind;
    };
    if (i + 2 < m.size() && m[i + 1].tok.kind == TokenKind::Op && isLimitValue(m[i + 2]) &&
        !m[i + 1].group) {
      op = m[i + 1].tok.text;
      value = &m[i + 2];
      e = i + 3;
    } else if (i >= 2 && m[i - 1].tok.kind == TokenKind::Op && !m[i - 1].group &&
               isLimitValue(m[i - 2])) {
      std::string r = m[i - 1].tok.text;
      op = r == ">="   ? "<="
           : r == ">"  ? "<"
           : r == "<=" ? ">="
           : r == "<"  ? ">"
           : r == "="  ? "="
                       : "?";
      value = &m[i - 2];
      s = i - 2;
      e = i + 1;
    }
    if (op == ">" || op == ">=") {
      // Oracle numbers a row only once it passed: the first candidate is
      // always 1, so ROWNUM > v holds for every row or for none.
      Level always{*value, MakeOp(op == ">" ? "<" : "<="), MakeNumber("1")};
      m.erase(m.begin() + s, m.begin() + e);
      m.insert(m.begin() + s, MakeGroup(std::move(always)));
      continue;
    }
    if (op != "<=" && op != "<" && op != "=") {
      // Row numbers counted as rows come out of FROM/WHERE, as Oracle does.
      m.erase(m.begin() + i);
      Level rn = Call("ORA_ROWNUM", {MakeNumber("0")});
      m.insert(m.begin() + i, rn.begin(), rn.end());
      continue;
    }
    bool literal = value->tok.kind == TokenKind::Number && !value->group;
    // Row numbers are whole: ROWNUM <= v lets floor(v) rows through and
    // ROWNUM < v ceil(v) - 1, never fewer than none (SQLite reads a negative
    // LIMIT as no limit at all).
    Level limit;
    if (literal) {
      const double v = std::strtod(value->tok.text.c_str(), nullptr);
      double rows = op == "<=" ? std::floor(v) : op == "<" ? std::ceil(v) - 1 : v == 1 ? 1 : 0;
      rows = std::clamp(rows, 0.0, 9.0e18);
      limit.push_back(MakeNumber(std::to_string(static_cast<long long>(rows))));
    } else if (op == "=") {
      throw Exception("ROWNUM = <expression> is not supported; compare with a number");
    } else {
      Level whole = op == "<=" ? Call("FLOOR", {*value}) : Call("CEIL", {*value});
      if (op == "<") whole.insert(whole.end(), {MakeOp("-"), MakeNumber("1")});
      Level c = Call("COALESCE", {MakeGroup(std::move(whole)), MakeOp(","), MakeNumber("0")});
      Level none{MakeNumber("0"), MakeOp(",")};
      none.insert(none.end(), c.begin(), c.end());
      limit = Call("MAX", std::move(none));
    }
    if (s > 0 && IsIdent(m[s - 1], "AND")) {
      m.erase(m.begin() + (s - 1), m.begin() + e);
    } else if (s > 0 && IsIdent(m[s - 1], "WHERE")) {
      if (e < m.size() && IsIdent(m[e], "AND"))
        m.erase(m.begin() + s, m.begin() + e + 1);
      else
        m.erase(m.begin() + (s - 1), m.begin() + e);
    } else {
      throw Exception("ROWNUM is only translated as a limit joined by AND to the WHERE clause");
    }
    m.push_back(MakeIdent("LIMIT"));
    // ROWNUM <= NULL lets no row through (the COALESCE); SQLite refuses LIMIT NULL.
    m.insert(m.end(), limit.begin(), limit.end());
    if (wrap) {
      Level w{MakeIdent("SELECT"), MakeOp("*"), MakeIdent("FROM"), MakeGroup(std::move(m))};
      m = std::move(w);
      return;
    }
    i = 0;
  }
}

// FROM-list entries (by alias) a condition reads: alias.column, in
// subqueries too.
void ReadAliases(const Level& lv, const std::vector<std::string>& aliases, std::set<size_t>& out) {
  for (size_t i = 0; i < lv.size(); ++i) {
    if (lv[i].group) {
      ReadAliases(lv[i].kids, aliases, out);
      continue;
    }
    if (i + 1 >= lv.size() || !IsIdent(lv[i]) || !IsOp(lv[i + 1], ".")) continue;
    auto it = std::find(aliases.begin(), aliases.end(), lv[i].tok.upper);
    if (it != aliases.end()) out.insert(static_cast<size_t>(it - aliases.begin()));
  }
}

// Comma joins with (+) -> LEFT JOIN. Each outer-joined table is joined right
// after the tables its (+) conditions read, all of them inside one join
// expression: the server lets an ON clause read only the tables of its own
// expression, where SQLite would read the whole FROM list. The tables no
// outer join reads stay plain items of the list.
void OuterJoins(Level& m, bool server) {
  bool any = false;
  for (const Node& n : m) any = any || IsOp(n, "(+)");
  if (!any) return;
  size_t from = FindIdent(m, 0, {"FROM"});
  size_t where = FindIdent(m, from, {"WHERE"});
  size_t fromEnd = FindIdent(m, from, {"WHERE", "GROUP", "ORDER", "HAVING", "CONNECT", "LIMIT"});
  if (from == 0 || from == m.size() || where == m.size() || where != fromEnd)
    throw Exception("(+) outer join is only translated in FROM a, b WHERE ... form");
  size_t whereEnd = FindIdent(m, where, {"GROUP", "ORDER", "HAVING", "CONNECT", "LIMIT"});
  std::vector<Level> items = SplitAt(Level(m.begin() + from + 1, m.begin() + where), ",");
  std::vector<std::string> aliases;
  for (const Level& it : items) {
    if (it.empty() || !IsIdent(it.back()))
      throw Exception("(+) outer join needs a table name or alias in FROM");
    for (const Node& n : it)
      if (IsIdent(n, "JOIN")) throw Exception("(+) outer join mixed with JOIN is not supported");
    aliases.push_back(it.back().tok.upper);
  }
  Level whereClause(m.begin() + where + 1, m.begin() + whereEnd);
  if (FindIdent(whereClause, 0, {"OR"}) < whereClause.size())
    throw Exception("(+) outer join with OR in WHERE is not supported");
  std::vector<Level> conds = SplitConditions(whereClause);
  const size_t n = items.size();
  std::vector<std::vector<Level>> on(n);
  std::vector<std::set<size_t>> reads(n);  // what each outer table is joined to
  std::vector<Level> rest;
  for (Level& c : conds) {
    std::string outer;
    Level kept;
    for (size_t i = 0; i < c.size(); ++i) {
      if (!IsOp(c[i], "(+)")) {
        kept.push_back(c[i]);
        continue;
      }
      if (i < 3 || !IsOp(c[i - 2], ".") || !IsIdent(c[i - 3]))
        throw Exception("(+) outer join needs a qualified column (alias.column(+))");
      std::string a = c[i - 3].tok.upper;
      if (!outer.empty() && outer != a)
        throw Exception("(+) on two tables in one condition is not supported");
      outer = a;
    }
    if (outer.empty()) {
      rest.push_back(std::move(c));
      continue;
    }
    auto it = std::find(aliases.begin(), aliases.end(), outer);
    if (it == aliases.end()) throw Exception("(+) outer join on unknown table " + outer);
    size_t k = static_cast<size_t>(it - aliases.begin());
    ReadAliases(kept, aliases, reads[k]);
    reads[k].erase(k);
    on[k].push_back(std::move(kept));
  }
  bool anyInner = false;
  for (size_t k = 0; k < n; ++k) anyInner = anyInner || on[k].empty();
  if (!anyInner) throw Exception("(+) outer join needs at least one inner table");

  // Join expressions: an outer table with the tables it reads, transitively.
  std::vector<size_t> group(n);
  for (size_t k = 0; k < n; ++k) group[k] = k;
  auto root = [&](size_t k) {
    while (group[k] != k) k = group[k] = group[group[k]];
    return k;
  };
  for (size_t k = 0; k < n; ++k)
    for (size_t r : reads[k]) group[root(r)] = root(k);

  std::vector<bool> placed(n, false);
  Level fromList;
  auto leftJoin = [&](size_t k) {
    fromList.push_back(MakeIdent("LEFT"));
    fromList.push_back(MakeIdent("JOIN"));
    fromList.insert(fromList.end(), items[k].begin(), items[k].end());
    fromList.push_back(MakeIdent("ON"));
    Level c = JoinWith(on[k], MakeIdent("AND"));
    fromList.insert(fromList.end(), c.begin(), c.end());
    placed[k] = true;
  };
  for (size_t first = 0; first < n; ++first) {
    if (placed[first] || !on[first].empty()) continue;
    size_t g = root(first);
    bool started = false;
    for (;;) {
      // The first table of the expression whose tables read are all in.
      size_t next = n;
      for (size_t k = 0; k < n && next == n; ++k) {
        if (placed[k] || root(k) != g) continue;
        bool ready = on[k].empty() || started;
        for (size_t r : reads[k]) ready = ready && placed[r];
        if (ready) next = k;
      }
      if (next == n) break;
      if (!on[next].empty()) {
        leftJoin(next);
        continue;
      }
      if (!fromList.empty()) {
        if (started && server) {
          fromList.push_back(MakeIdent("CROSS"));
          fromList.push_back(MakeIdent("JOIN"));
        } else {
          fromList.push_back(MakeOp(","));
        }
      }
      fromList.insert(fromList.end(), items[next].begin(), items[next].end());
      placed[next] = true;
      started = true;
    }
  }
  // Outer tables joined to no inner one (T.COL(+) = 'X' alone) come last.
  for (bool progress = true; progress;) {
    progress = false;
    for (size_t k = 0; k < n; ++k) {
      if (placed[k]) continue;
      bool ready = true;
      for (size_t r : reads[k]) ready = ready && placed[r];
      if (ready) {
        leftJoin(k);
        progress = true;
      }
    }
  }
  if (std::find(placed.begin(), placed.end(), false) != placed.end())
    throw Exception("(+) outer joins of tables that read each other are not supported");

  // SELECT * keeps its columns in the order of the FROM list, as on Oracle.
  size_t first = 1;
  while (first < from && (IsIdent(m[first], "DISTINCT") || IsIdent(m[first], "ALL"))) ++first;
  std::vector<Level> columns = SplitAt(Level(m.begin() + first, m.begin() + from), ",");
  for (Level& c : columns) {
    if (!IsIdent(m[0], "SELECT") || c.size() != 1 || !IsOp(c[0], "*")) continue;
    std::vector<Level> all;
    for (const std::string& a : aliases) all.push_back({MakeIdent(a), MakeOp("."), MakeOp("*")});
    c = JoinWith(all, MakeOp(","));
  }
  Level out(m.begin(), m.begin() + first);
  Level selected = JoinWith(columns, MakeOp(","));
  out.insert(out.end(), selected.begin(), selected.end());
  out.push_back(m[from]);
  out.insert(out.end(), fromList.begin(), fromList.end());
  if (!rest.empty() && !(rest.size() == 1 && rest[0].empty())) {
    out.push_back(MakeIdent("WHERE"));
    Level r = JoinWith(rest, MakeIdent("AND"));
    out.insert(out.end(), r.begin(), r.end());
  }
  out.insert(out.end(), m.begin() + whereEnd, m.end());
  m = std::move(out);
}

bool IsValueWord(const Node& n) {
  if (n.group) return true;
  switch (n.tok.kind) {
    case TokenKind::String:
    case TokenKind::Number:
    case TokenKind::Bind:
    case TokenKind::QuotedIdent:
      return true;
    case TokenKind::Ident:
      return !IsKeyword(n.tok.upper) || n.tok.upper == "NULL";
    default:
      return false;
  }
}
bool IsNameLike(const Node& n) {
  return !n.group && (n.tok.kind == TokenKind::QuotedIdent ||
                      (n.tok.kind == TokenKind::Ident && !IsKeyword(n.tok.upper)));
}
bool IsArith(const Node& n) {
  return IsOp(n, "+") || IsOp(n, "-") || IsOp(n, "*") || IsOp(n, "/");
}

size_t MatchCaseForward(const Level& lv, size_t p) {
  int depth = 0;
  for (size_t i = p; i < lv.size(); ++i) {
    if (IsIdent(lv[i], "CASE")) ++depth;
    if (IsIdent(lv[i], "END") && --depth == 0) return i;
  }
  throw Exception("CASE without END");
}
long MatchCaseBackward(const Level& lv, long p) {
  int depth = 0;
  for (long i = p; i >= 0; --i) {
    if (IsIdent(lv[i], "END")) ++depth;
    if (IsIdent(lv[i], "CASE") && --depth == 0) return i;
  }
  throw Exception("END without CASE");
}

// Right operand of '||': terms joined by * and / (they bind tighter).
size_t RightOperandEnd(const Level& lv, size_t p) {
  for (;;) {
    while (p < lv.size() && (IsOp(lv[p], "-") || IsOp(lv[p], "+"))) ++p;
    if (p >= lv.size()) throw Exception("Missing operand after ||");
    const Node& n = lv[p];
    if (IsIdent(n, "CASE")) {
      p = MatchCaseForward(lv, p) + 1;
    } else if (n.group || n.tok.kind != TokenKind::Ident) {
      if (!IsValueWord(n)) throw Exception("Missing operand after ||");
      ++p;
    } else {
      if (!IsValueWord(n)) throw Exception("Missing operand after ||");
      ++p;
      while (p + 1 < lv.size() && IsOp(lv[p], ".") &&
             (IsNameLike(lv[p + 1]) || IsOp(lv[p + 1], "*")))
        p += 2;
      if (p < lv.size() && lv[p].group) {
        ++p;
        if (p + 1 < lv.size() && IsIdent(lv[p], "OVER") && lv[p + 1].group) p += 2;
      }
    }
    if (p < lv.size() && (IsOp(lv[p], "*") || IsOp(lv[p], "/"))) {
      ++p;
      continue;
    }
    return p;
  }
}

// Left operand of '||': everything of the same or tighter precedence (+ - * /).
size_t LeftOperandStart(const Level& lv, long p) {
  for (;;) {
    if (p < 0) throw Exception("Missing operand before ||");
    const Node& n = lv[p];
    if (IsIdent(n, "END")) {
      p = MatchCaseBackward(lv, p) - 1;
    } else if (n.group) {
      --p;
      if (p >= 1 && IsIdent(lv[p], "OVER") && lv[p - 1].group) p -= 2;
      if (p >= 0 && IsNameLike(lv[p])) {
        --p;
        while (p >= 1 && IsOp(lv[p], ".") && IsNameLike(lv[p - 1])) p -= 2;
      }
    } else if (IsValueWord(n)) {
      --p;
      while (p >= 1 && IsOp(lv[p], ".") && IsNameLike(lv[p - 1])) p -= 2;
    } else {
      throw Exception("Missing operand before ||");
    }
    if (p >= 0 && IsArith(lv[p])) {
      bool binary = p >= 1 && (IsValueWord(lv[p - 1]) || IsIdent(lv[p - 1], "END"));
      if (binary) {
        --p;
        continue;
      }
      if (IsOp(lv[p], "-") || IsOp(lv[p], "+")) --p;
    }
    return static_cast<size_t>(p + 1);
  }
}

// a || b -> ORA_CONCAT(a, b): Oracle's || reads NULL as empty text. One pass from left to
// right: a chain a || b || c is one call, and what follows it (a + in "a || b + c || d")
// makes the next chain's left operand, with the call before it. Such chains nest one call in
// the next however flat the text is, so the height they build is counted: kids is the most
// the level's groups hold, and the level's height is returned; past kMaxTranslatedNesting
// the statement is refused before any pass walks it.
int Concat(Level& lv, int kids) {
  bool any = false;
  for (const Node& n : lv) any = any || IsOp(n, "||");
  if (!any) return kids;
  Level out;
  out.reserve(lv.size());
  std::vector<std::pair<size_t, int>> calls;  // calls built at this level: index in out, height
  int height = kids;
  for (size_t i = 0; i < lv.size();) {
    if (!IsOp(lv[i], "||")) {
      out.push_back(std::move(lv[i++]));
      continue;
    }
    size_t start = LeftOperandStart(out, static_cast<long>(out.size()) - 1);
    int inner = kids;
    while (!calls.empty() && calls.back().first >= start) {
      inner = std::max(inner, calls.back().second);
      calls.pop_back();
    }
    std::vector<Level> ops(1);
    ops[0].assign(std::make_move_iterator(out.begin() + static_cast<long>(start)),
                  std::make_move_iterator(out.end()));
    out.erase(out.begin() + static_cast<long>(start), out.end());
    size_t p = i + 1;
    for (;;) {
      size_t end = RightOperandEnd(lv, p);
      ops.emplace_back(std::make_move_iterator(lv.begin() + static_cast<long>(p)),
                       std::make_move_iterator(lv.begin() + static_cast<long>(end)));
      p = end;
      if (p < lv.size() && IsOp(lv[p], "||")) {
        ++p;
        continue;
      }
      break;
    }
    // A CASE operand holds || of its own at this level (CASE is no group): they are read too.
    for (Level& op : ops) inner = std::max(inner, Concat(op, kids));
    if (++inner > kMaxTranslatedNesting) throw Exception(TooDeep());
    Append(out, Call("ORA_CONCAT", JoinWith(std::move(ops), MakeOp(","))));
    calls.emplace_back(out.size() - 1, inner);
    height = std::max(height, inner);
    i = p;
  }
  lv = std::move(out);
  return height;
}

bool IsNotNullType(const std::string& type) {
  return type.ends_with(" NOT NULL");  // as the session's catalogue marks such a column
}

// Oracle sorts NULL as the largest value: last going up, first going down. A column of a table
// of the query's own FROM that refuses NULL, and no outer join can leave empty, needs no such
// clause: without it the engine may read the rows in an index's order instead of sorting them.
void NullsOrder(Level& lv, const ColumnLookup& look) {
  size_t order = 0;
  while (order + 1 < lv.size() && !(IsIdent(lv[order], "ORDER") && IsIdent(lv[order + 1], "BY")))
    ++order;
  if (order + 1 >= lv.size()) return;
  size_t end = FindIdent(lv, order + 2, {"LIMIT", "FOR"});
  std::vector<DateScope> scopes;
  DateScope level;
  // The ORDER BY of a UNION sorts the rows of all its members.
  if (look && std::none_of(lv.begin(), lv.begin() + static_cast<long>(order), IsCompoundOp) &&
      ScopeOf(lv, 0, order, look, scopes, level))
    scopes.push_back(std::move(level));
  auto neverNull = [&](const Level& term) {
    // Only alias.column: a bare name may be a select item's alias.
    if (scopes.empty() || term.size() != 3 || !IsIdent(term[0]) ||
        scopes[0].optional.count(term[0].tok.upper))
      return false;
    return IsColumnOf(term, scopes, IsNotNullType);
  };
  std::vector<Level> items = SplitAt(Level(lv.begin() + order + 2, lv.begin() + end), ",");
  for (Level& item : items) {
    if (item.empty() || FindIdent(item, 0, {"NULLS"}) < item.size()) continue;
    bool desc = IsIdent(item.back(), "DESC");
    const bool direction = desc || IsIdent(item.back(), "ASC");
    if (neverNull(direction ? Level(item.begin(), item.end() - 1) : item)) continue;
    item.push_back(MakeIdent("NULLS"));
    item.push_back(MakeIdent(desc ? "FIRST" : "LAST"));
  }
  Level sorted = JoinWith(items, MakeOp(","));
  lv.erase(lv.begin() + order + 2, lv.begin() + end);
  lv.insert(lv.begin() + order + 2, sorted.begin(), sorted.end());
}

// End of the divisor that starts at p (one term, its sign included); p when
// it is not a plain term.
size_t DivisorEnd(const Level& lv, size_t p) {
  size_t start = p;
  while (p < lv.size() && (IsOp(lv[p], "-") || IsOp(lv[p], "+"))) ++p;
  if (p >= lv.size()) return start;
  const Node& n = lv[p];
  if (IsIdent(n, "CASE")) return MatchCaseForward(lv, p) + 1;
  if (!IsValueWord(n)) return start;
  ++p;
  if (n.group || n.tok.kind != TokenKind::Ident) return p;
  while (p + 1 < lv.size() && IsOp(lv[p], ".") && IsNameLike(lv[p + 1])) p += 2;
  if (p < lv.size() && lv[p].group) {
    ++p;
    if (p + 1 < lv.size() && IsIdent(lv[p], "OVER") && lv[p + 1].group) p += 2;
  }
  return p;
}

bool IsNonZeroNumber(const Level& term) {
  return term.size() == 1 && !term[0].group && term[0].tok.kind == TokenKind::Number &&
         std::strtod(term[0].tok.text.c_str(), nullptr) != 0;
}

// Oracle never divides in integers (5/2 is 2.5), and a zero divisor is an
// error there (ORA-01476), where SQLite would give NULL.
void Division(Level& lv, bool server) {
  bool any = false;
  for (const Node& n : lv) any = any || IsOp(n, "/");
  if (!any) return;
  Level out;
  out.reserve(lv.size());
  for (size_t i = 0; i < lv.size();) {
    if (!IsOp(lv[i], "/")) {
      out.push_back(std::move(lv[i++]));
      continue;
    }
    out.push_back(MakeOp("*"));
    out.push_back(MakeNumber("1.0"));
    out.push_back(std::move(lv[i]));
    size_t end = DivisorEnd(lv, i + 1);
    Level term(std::make_move_iterator(lv.begin() + static_cast<long>(i) + 1),
               std::make_move_iterator(lv.begin() + static_cast<long>(end)));
    i = end;
    Division(term, server);  // a CASE divisor holds divisions of its own
    // The server refuses a zero divisor by itself.
    if (term.empty() || IsNonZeroNumber(term) || server)
      Append(out, std::move(term));
    else
      Append(out, Call("ORA_DIVISOR", std::move(term)));
  }
  lv = std::move(out);
}

// In a block's expression the functions that lengthen a text are their block twins, which
// may give up to 32,767 characters; a query inside keeps SQL's length.
void BlockTexts(Level& lv) {
  for (size_t i = 0; i < lv.size(); ++i) {
    Node& n = lv[i];
    if (n.group) {
      if (!(!n.kids.empty() && (IsIdent(n.kids[0], "SELECT") || IsIdent(n.kids[0], "WITH"))))
        BlockTexts(n.kids);
      continue;
    }
    if (!IsIdent(n) || i + 1 >= lv.size() || !lv[i + 1].group) continue;
    if (i > 0 && IsOp(lv[i - 1], ".")) continue;
    const std::string& u = n.tok.upper;
    if (u == "ORA_CONCAT" || u == "REPLACE" || u == "LPAD" || u == "RPAD")
      n = MakeIdent(u == "ORA_CONCAT" ? "ORA_PL_CONCAT" : "ORA_PL_" + u);
  }
}

// Returns the level's height: the groups nested in it, the calls the passes built counted.
int Structure(Level& lv, bool server, const ColumnLookup& look) {
  int kids = 0;
  for (Node& n : lv)
    if (n.group) kids = std::max(kids, Structure(n.kids, server, look) + 1);
  // Members of UNION / EXCEPT / INTERSECT are translated one by one.
  std::vector<Level> members(1);
  std::vector<Level> ops;
  for (size_t i = 0; i < lv.size(); ++i) {
    if (IsCompoundOp(lv[i])) {
      Level op{lv[i]};
      if (i + 1 < lv.size() && IsIdent(lv[i + 1], "ALL")) op.push_back(lv[++i]);
      ops.push_back(std::move(op));
      members.emplace_back();
    } else {
      members.back().push_back(std::move(lv[i]));
    }
  }
  Level out;
  for (size_t k = 0; k < members.size(); ++k) {
    OuterJoins(members[k], server);
    Rownum(members[k], members.size() > 1);
    if (k) Append(out, std::move(ops[k - 1]));
    Append(out, std::move(members[k]));
  }
  lv = std::move(out);
  NullsOrder(lv, look);
  int height = Concat(lv, kids);
  // A divisor of the embedded engine stands in a call of its own.
  for (const Node& n : lv)
    if (IsOp(n, "/")) {
      ++height;
      break;
    }
  Division(lv, server);
  return height;
}

// UPDATE t x SET x.col = ... : SQLite takes only the bare column on the left.
void UnqualifySetTargets(Level& lv) {
  if (lv.empty() || !IsIdent(lv[0], "UPDATE")) return;
  size_t set = FindIdent(lv, 0, {"SET"});
  size_t where = FindIdent(lv, set, {"WHERE"});
  bool start = true;
  for (size_t k = set + 1; k < where && k < lv.size(); ++k) {
    if (start && k + 3 < lv.size() && IsIdent(lv[k]) && IsOp(lv[k + 1], ".") &&
        IsIdent(lv[k + 2]) && IsOp(lv[k + 3], "=")) {
      lv.erase(lv.begin() + k, lv.begin() + k + 2);
      where -= 2;
    }
    start = IsOp(lv[k], ",");
  }
}

// ---------------------------------------------------------------- DDL

void StripStorage(Level& lv) {
  Level out;
  for (size_t i = 0; i < lv.size(); ++i) {
    Node& n = lv[i];
    if (n.group) {
      StripStorage(n.kids);
      // VARCHAR2(60 BYTE) -> VARCHAR2(60)
      if (!out.empty() && IsIdent(out.back()) && TypeNames().count(out.back().tok.upper) &&
          n.kids.size() == 2 && (IsIdent(n.kids[1], "BYTE") || IsIdent(n.kids[1], "CHAR")))
        n.kids.pop_back();
      out.push_back(std::move(n));
      continue;
    }
    const std::string& w = n.tok.kind == TokenKind::Ident ? n.tok.upper : std::string();
    bool next = i + 1 < lv.size();
    if ((w == "TABLESPACE" || w == "PCTFREE" || w == "PCTUSED" || w == "INITRANS" ||
         w == "MAXTRANS") &&
        next) {
      ++i;
    } else if (w == "STORAGE" && next && lv[i + 1].group) {
      ++i;
    } else if (w == "USING" && next && IsIdent(lv[i + 1], "INDEX")) {
      ++i;
    } else if (w == "NOLOGGING" || w == "LOGGING" || w == "COMPRESS" || w == "NOCOMPRESS" ||
               w == "ENABLE" || w == "NOPARALLEL" || w == "MONITORING" || w == "NOMONITORING") {
    } else {
      out.push_back(std::move(n));
    }
  }
  lv = std::move(out);
}

std::string SequenceName(const Level& lv, size_t& i) {
  if (i >= lv.size() || !IsIdent(lv[i])) throw Exception("Sequence name expected");
  std::string name = lv[i].tok.upper;
  if (i + 2 < lv.size() && IsOp(lv[i + 1], ".") && IsIdent(lv[i + 2])) {
    name += "." + lv[i + 2].tok.upper;
    i += 2;
  }
  ++i;
  return SqliteObjectName(name);
}

// Returns true when the statement was rewritten completely into sql.
bool TranslateDdl(Level& lv, std::string& sql, bool server) {
  auto word = [&](size_t k) { return k < lv.size() && IsIdent(lv[k]) ? lv[k].tok.upper : ""; };
  if (server && PostgresSequence(lv, sql)) return true;
  if (word(0) == "CREATE" && word(1) == "SEQUENCE") {
    size_t i = 2;
    std::string name = SequenceName(lv, i);
    long long start = 1, inc = 1;
    auto number = [&](size_t& k) {
      bool neg = k < lv.size() && IsOp(lv[k], "-");
      if (neg) ++k;
      if (k >= lv.size() || lv[k].tok.kind != TokenKind::Number)
        throw Exception("Number expected in CREATE SEQUENCE");
      long long v = std::stoll(lv[k++].tok.text);
      return neg ? -v : v;
    };
    bool startGiven = false;
    while (i < lv.size()) {
      std::string w = word(i);
      if (w == "START" && word(i + 1) == "WITH") {
        i += 2;
        start = number(i);
        startGiven = true;
      } else if (w == "INCREMENT" && word(i + 1) == "BY") {
        i += 2;
        inc = number(i);
      } else if (w == "MINVALUE" || w == "MAXVALUE" || w == "CACHE") {
        ++i;
        if (i < lv.size() && (lv[i].tok.kind == TokenKind::Number || IsOp(lv[i], "-"))) number(i);
      } else {
        ++i;  // NOCACHE, NOCYCLE, ORDER ...
      }
    }
    if (!startGiven && inc < 0) start = -1;
    sql = "INSERT INTO " + std::string(kSequenceTable) +
          " (NAME, LAST_VALUE, INCREMENT_BY) VALUES ('" + name + "', " +
          std::to_string(start - inc) + ", " + std::to_string(inc) + ")";
    return true;
  }
  if (word(0) == "DROP" && word(1) == "SEQUENCE" && !server) {
    size_t i = 2;
    sql = "DELETE FROM " + std::string(kSequenceTable) + " WHERE NAME = '" + SequenceName(lv, i) +
          "'";
    return true;
  }
  if (word(0) == "COMMENT" || word(0) == "GRANT" || word(0) == "REVOKE" ||
      (word(0) == "ALTER" && word(1) == "SESSION") ||
      (word(0) == "CREATE" &&
       (word(1) == "SYNONYM" || word(1) == "PUBLIC" ||
        (word(1) == "OR" && (word(3) == "SYNONYM" || word(3) == "PUBLIC"))))) {
    sql = server ? "SELECT 1 WHERE false" : "SELECT 1 WHERE 0";  // nothing to do on this database
    return true;
  }
  if (word(0) == "TRUNCATE" && word(1) == "TABLE") {
    lv.erase(lv.begin(), lv.begin() + 2);
    lv.insert(lv.begin(), {MakeIdent("DELETE"), MakeIdent("FROM")});
    return false;
  }
  if (word(0) == "CREATE" && word(1) == "OR" && word(2) == "REPLACE") {
    if (!server) lv.erase(lv.begin() + 1, lv.begin() + 3);
    size_t k = server ? 3 : 1;
    if (word(k) == "FORCE" || word(k) == "NOFORCE") lv.erase(lv.begin() + k);
  }
  if (word(0) == "CREATE" && word(1) == "GLOBAL" && word(2) == "TEMPORARY") {
    // The table of its schema is the template of every connection's copy
    // (SessionTables.h). The copies keep their rows until the session ends:
    // rows that went at each commit would leave the lists of callers that
    // commit between filling and reading them empty.
    lv.erase(lv.begin() + 1, lv.begin() + 3);
    size_t on = FindIdent(lv, 0, {"ON"});
    while (on < lv.size() && word(on + 1) != "COMMIT") on = FindIdent(lv, on + 1, {"ON"});
    if (on == lv.size() || word(on + 2) != "PRESERVE")
      throw Exception("A global temporary table is made ON COMMIT PRESERVE ROWS here");
    lv.erase(lv.begin() + on, lv.end());
  }
  if (server && word(0) == "CREATE" && (word(1) == "INDEX" || word(2) == "INDEX")) {
    // An index lives in its table's schema and is named without it.
    size_t k = word(1) == "INDEX" ? 2 : 3;
    if (k + 2 < lv.size() && IsIdent(lv[k]) && IsSchema(lv[k].tok.upper) && IsOp(lv[k + 1], "."))
      lv.erase(lv.begin() + k, lv.begin() + k + 2);
  }
  if (word(0) == "DROP" && word(1) == "TABLE") {
    size_t k = FindIdent(lv, 2, {"CASCADE", "PURGE"});
    lv.erase(lv.begin() + k, lv.end());
  }
  if (word(0) == "ALTER" && word(1) == "TABLE") {
    size_t add = FindIdent(lv, 2, {"ADD"});
    if (add + 1 < lv.size() && lv[add + 1].group && add + 2 == lv.size()) {
      Level def = std::move(lv[add + 1].kids);
      if (SplitAt(def, ",").size() != 1)
        throw Exception("ALTER TABLE ... ADD of several columns: add them one by one");
      lv.erase(lv.begin() + add + 1, lv.end());
      lv.push_back(MakeIdent("COLUMN"));
      lv.insert(lv.end(), def.begin(), def.end());
    }
  }
  StripStorage(lv);
  return false;
}

}  // namespace dialect

using namespace dialect;

std::vector<SqlToken> TokenizeSql(const std::string& s) {
  std::vector<SqlToken> out;
  size_t i = 0, n = s.size();
  auto push = [&](TokenKind k, size_t b, size_t e, std::string upper = "") {
    out.push_back(SqlToken{k, s.substr(b, e - b), std::move(upper)});
  };
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t b = i;
    if (std::isspace(c)) {
      while (i < n && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
      push(TokenKind::Space, b, i);
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
      push(TokenKind::Comment, b, i);
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      size_t e = s.find("*/", i + 2);
      if (e == std::string::npos) throw Exception("Unterminated comment in SQL");
      i = e + 2;
      push(TokenKind::Comment, b, i);
    } else if (c == '\'' || c == '"') {
      ++i;
      for (;;) {
        if (i >= n) throw Exception("ORA-01756: quoted string not properly terminated");
        if (static_cast<unsigned char>(s[i]) == c) {
          if (i + 1 < n && static_cast<unsigned char>(s[i + 1]) == c) {
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
      push(c == '\'' ? TokenKind::String : TokenKind::QuotedIdent, b, i);
    } else if (IsIdentStart(c)) {
      while (i < n && IsIdentChar(static_cast<unsigned char>(s[i]))) ++i;
      push(TokenKind::Ident, b, i, Upper(s.substr(b, i - b)));
    } else if (std::isdigit(c) ||
               (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      while (i < n && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
      if (i < n && (s[i] == 'e' || s[i] == 'E') && i + 1 < n &&
          (std::isdigit(static_cast<unsigned char>(s[i + 1])) ||
           ((s[i + 1] == '+' || s[i + 1] == '-') && i + 2 < n &&
            std::isdigit(static_cast<unsigned char>(s[i + 2]))))) {
        i += 2;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
      }
      push(TokenKind::Number, b, i);
    } else if (c == ':') {
      if (i + 1 < n && (s[i + 1] == '=' || s[i + 1] == ':')) {
        i += 2;
        push(TokenKind::Op, b, i);
      } else if (i + 1 < n && IsIdentChar(static_cast<unsigned char>(s[i + 1]))) {
        ++i;
        while (i < n && IsIdentChar(static_cast<unsigned char>(s[i]))) ++i;
        push(TokenKind::Bind, b, i, Upper(s.substr(b + 1, i - b - 1)));
      } else {
        ++i;
        push(TokenKind::Op, b, i);
      }
    } else if (c == '(') {
      // "(+)" with optional blanks is one token: the outer-join mark.
      size_t k = i + 1;
      while (k < n && std::isspace(static_cast<unsigned char>(s[k]))) ++k;
      if (k < n && s[k] == '+') {
        size_t m = k + 1;
        while (m < n && std::isspace(static_cast<unsigned char>(s[m]))) ++m;
        if (m < n && s[m] == ')') {
          i = m + 1;
          out.push_back(SqlToken{TokenKind::Op, "(+)", "(+)"});
          continue;
        }
      }
      ++i;
      push(TokenKind::Op, b, i);
    } else {
      static const char* const two[] = {"||", "<=", ">=", "<>", "!=", "^=", "=>", "**"};
      bool done = false;
      for (const char* t : two) {
        if (s.compare(i, 2, t) == 0) {
          i += 2;
          push(TokenKind::Op, b, i);
          done = true;
          break;
        }
      }
      if (!done) {
        ++i;
        push(TokenKind::Op, b, i);
      }
    }
  }
  return out;
}

std::vector<std::string> ScanParams(const std::string& sql) {
  std::vector<std::string> out;
  for (const SqlToken& t : TokenizeSql(sql))
    if (t.kind == TokenKind::Bind && std::find(out.begin(), out.end(), t.upper) == out.end())
      out.push_back(t.upper);
  return out;
}

bool IsScalarFunction(const std::string& upper) {
  static const std::set<std::string> funcoes{
      "ABS",       "ADD_MONTHS", "ASCII",  "CEIL",           "CHR",
      "COALESCE",  "DECODE",     "FLOOR",  "GREATEST",       "INITCAP",
      "INSTR",     "LAST_DAY",   "LEAST",  "LENGTH",         "LOWER",
      "LPAD",      "LTRIM",      "MOD",    "MONTHS_BETWEEN", "NVL",
      "POWER",     "REPLACE",    "ROUND",  "RPAD",           "RTRIM",
      "SIGN",      "SQRT",       "SUBSTR", "TO_CHAR",        "TO_DATE",
      "TO_NUMBER", "TRANSLATE",  "TRIM",   "TRUNC",          "UPPER"};
  return funcoes.count(upper) != 0;
}

bool IsValidIdentifier(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  bool start = true;
  for (unsigned char c : name) {
    if (c == '.') {
      if (start) return false;
      start = true;
      continue;
    }
    if (start ? !(std::isalpha(c) || c == '_')
              : !(std::isalnum(c) || c == '_' || c == '$' || c == '#'))
      return false;
    start = false;
  }
  return !start;
}

std::vector<std::string> HostSchemas() {
  return {Schemas().begin(), Schemas().end()};
}

std::string SqliteObjectName(const std::string& oracleName) {
  std::string u = Upper(oracleName);
  size_t dot = u.find('.');
  if (dot != std::string::npos && IsSchema(u.substr(0, dot)))
    return SqliteName(u.substr(0, dot), u.substr(dot + 1));
  return u;
}

namespace {

// "SCHEMA.OBJECT@MASTER" names the master database's object; throughMaster
// (a routine called through the link runs there) reads every schema-qualified
// name so. The master's schemas are MASTER_<schema>; the link is dropped.
void ReadThroughMasterLink(std::vector<SqlToken>& toks, bool throughMaster) {
  auto skip = [&](size_t k) {
    while (k < toks.size() &&
           (toks[k].kind == TokenKind::Space || toks[k].kind == TokenKind::Comment))
      ++k;
    return k;
  };
  auto isDot = [&](size_t k) {
    return k < toks.size() && toks[k].kind == TokenKind::Op && toks[k].text == ".";
  };
  int prevSignificant = -1;
  for (size_t i = 0; i < toks.size(); ++i) {
    if (toks[i].kind == TokenKind::Space || toks[i].kind == TokenKind::Comment) continue;
    bool chainStart = toks[i].kind == TokenKind::Ident &&
                      !(prevSignificant >= 0 && isDot(static_cast<size_t>(prevSignificant)));
    prevSignificant = static_cast<int>(i);
    if (!chainStart) continue;
    size_t end = i + 1, parts = 1;
    while (isDot(end) && end + 1 < toks.size() && toks[end + 1].kind == TokenKind::Ident) {
      end += 2;
      ++parts;
    }
    size_t at = skip(end);
    bool link = at + 1 < toks.size() && toks[at].kind == TokenKind::Op && toks[at].text == "@" &&
                toks[at + 1].kind == TokenKind::Ident && toks[at + 1].upper == "MASTER";
    if (link) {
      if (parts < 2 || !Schemas().count(toks[i].upper))
        throw Exception("A name read through the MASTER link needs its schema: " + toks[i].text);
      toks[at] = SqlToken{TokenKind::Space, " ", " "};
      toks[at + 1] = SqlToken{TokenKind::Space, " ", " "};
    }
    if ((link || throughMaster) && parts >= 2 && Schemas().count(toks[i].upper)) {
      toks[i].upper = kMasterPrefix + toks[i].upper;
      toks[i].text = toks[i].upper;
    }
    prevSignificant = static_cast<int>(end - 1);
    i = end - 1;
  }
}

}  // namespace

namespace {

// An Oracle hint comment (/*+ ... */) that names the given hint.
bool IsHint(const SqlToken& tok, const char* hint) {
  return tok.kind == TokenKind::Comment && tok.text.compare(0, 3, "/*+") == 0 &&
         Upper(tok.text).find(hint) != std::string::npos;
}

}  // namespace

namespace {

bool Blank(const SqlToken& tok) {
  return tok.kind == TokenKind::Space || tok.kind == TokenKind::Comment;
}
// The first token from i on that is neither space nor comment (end when none).
size_t Significant(const std::vector<SqlToken>& toks, size_t i, size_t end) {
  while (i < end && Blank(toks[i])) ++i;
  return i;
}
// The token before i that is neither space nor comment (npos when none after from).
size_t SignificantBefore(const std::vector<SqlToken>& toks, size_t i, size_t from) {
  while (i > from && Blank(toks[i - 1])) --i;
  return i > from ? i - 1 : std::string::npos;
}
bool OpAt(const std::vector<SqlToken>& toks, size_t i, size_t end, const char* op) {
  return i < end && toks[i].kind == TokenKind::Op && toks[i].text == op;
}
bool WordAt(const std::vector<SqlToken>& toks, size_t i, size_t end, const char* word) {
  return i < end && toks[i].kind == TokenKind::Ident && toks[i].upper == word;
}
// The ")" that closes the "(" at open (end when none).
size_t Closing(const std::vector<SqlToken>& toks, size_t open, size_t end) {
  int level = 0;
  for (size_t k = open; k < end; ++k) {
    if (toks[k].kind != TokenKind::Op) continue;
    if (toks[k].text == "(") ++level;
    if (toks[k].text == ")" && --level == 0) return k;
  }
  return end;
}

// Whether the subquery in [from, end) reads nothing of the query around it: every name it
// qualifies a column with is a table or alias of its own, and it names no column bare (whose
// table it cannot tell). The embedded engine works such a subquery out once per statement,
// wherever it stands.
bool ReadsOnlyItsOwnTables(const std::vector<SqlToken>& toks, size_t from, size_t end) {
  std::set<std::string> own;
  for (size_t k = from; k < end; ++k) {
    if (!WordAt(toks, k, end, "FROM") && !WordAt(toks, k, end, "JOIN")) continue;
    for (size_t j = Significant(toks, k + 1, end);;) {
      if (OpAt(toks, j, end, "(")) {
        j = Significant(toks, Closing(toks, j, end) + 1, end);
      } else {
        while (j < end && toks[j].kind == TokenKind::Ident) {
          own.insert(toks[j].upper);
          j = Significant(toks, j + 1, end);
          if (!OpAt(toks, j, end, ".")) break;
          j = Significant(toks, j + 1, end);
        }
      }
      if (j < end && toks[j].kind == TokenKind::Ident && !IsKeyword(toks[j].upper)) {
        own.insert(toks[j].upper);
        j = Significant(toks, j + 1, end);
      }
      if (!OpAt(toks, j, end, ",")) break;
      j = Significant(toks, j + 1, end);
    }
  }
  static const std::set<std::string> values = {"USER", "SYSDATE", "NULL", "DUAL"};
  for (size_t k = from; k < end; ++k) {
    if (toks[k].kind == TokenKind::QuotedIdent) return false;
    if (toks[k].kind != TokenKind::Ident || IsKeyword(toks[k].upper)) continue;
    size_t before = SignificantBefore(toks, k, from);
    size_t after = Significant(toks, k + 1, end);
    if (before != std::string::npos && OpAt(toks, before, end, ".")) continue;
    if (OpAt(toks, after, end, "(")) continue;
    if (own.count(toks[k].upper) || values.count(toks[k].upper)) continue;
    return false;
  }
  return true;
}

// Whether the select item in [from, end) does work each time the engine writes it in: it
// calls a function of ours (the engine's NULL functions are its own), joins texts (a call on the
// embedded engine) or holds a subquery that reads the row.
bool WorksEachTime(const std::vector<SqlToken>& toks, size_t from, size_t end) {
  static const std::set<std::string> engines = {"NVL", "NULLIF", "COALESCE", "IFNULL"};
  for (size_t k = from; k < end; ++k) {
    if (OpAt(toks, k, end, "||")) return true;
    if (OpAt(toks, k, end, "(") && WordAt(toks, Significant(toks, k + 1, end), end, "SELECT")) {
      size_t close = Closing(toks, k, end);
      if (!ReadsOnlyItsOwnTables(toks, k + 1, close)) return true;
      k = close;
      continue;
    }
    if (toks[k].kind == TokenKind::Ident && !IsKeyword(toks[k].upper) &&
        OpAt(toks, Significant(toks, k + 1, end), end, "(") && !engines.count(toks[k].upper))
      return true;
  }
  return false;
}

// The embedded engine merges a view by writing each of its columns in wherever the query
// around reads it. Merging the view (select at `select`, in the parentheses open..close) costs
// nothing more when each column that does work is read once at most: through a star, or by its
// name. A name seen twice anywhere outside counts twice, whatever it qualifies.
bool MergingRepeatsWork(const std::vector<SqlToken>& toks, size_t open, size_t select,
                        size_t close) {
  size_t fromClause = close;
  int level = 0;
  std::vector<std::pair<size_t, size_t>> items;
  size_t start = select + 1;
  for (size_t k = select + 1; k < close; ++k) {
    if (toks[k].kind == TokenKind::Op && toks[k].text == "(") ++level;
    if (toks[k].kind == TokenKind::Op && toks[k].text == ")") --level;
    if (level != 0) continue;
    if (OpAt(toks, k, close, ",") || WordAt(toks, k, close, "FROM")) {
      items.emplace_back(start, k);
      start = k + 1;
      if (WordAt(toks, k, close, "FROM")) {
        fromClause = k;
        break;
      }
    }
  }
  if (fromClause == close) return true;
  bool star = false;
  std::map<std::string, int> reads;
  for (size_t k = 0; k < toks.size(); ++k) {
    if (k == open) k = close;
    if (toks[k].kind == TokenKind::Ident) ++reads[toks[k].upper];
    if (OpAt(toks, k, toks.size(), "*")) {
      size_t before = SignificantBefore(toks, k, 0);
      star = star || (before != std::string::npos && (OpAt(toks, before, toks.size(), ".") ||
                                                      OpAt(toks, before, toks.size(), ",") ||
                                                      WordAt(toks, before, toks.size(), "SELECT")));
    }
  }
  for (const auto& [from, end] : items) {
    if (!WorksEachTime(toks, from, end)) continue;
    size_t last = SignificantBefore(toks, end, from);
    if (last == std::string::npos || toks[last].kind != TokenKind::Ident) return true;
    auto it = reads.find(toks[last].upper);
    if ((star ? 1 : 0) + (it == reads.end() ? 0 : it->second) > 1) return true;
  }
  return false;
}

}  // namespace

// SELECT /*+ NO_MERGE */ in parentheses: the view is read as it is written, not merged into the
// query around it. Both engines would otherwise write each of its computed columns into every
// place the query around reads it, and run a subquery column once per place instead of once.
// An OFFSET keeps the view apart. The server keeps every such view apart, as its planner is
// told; the embedded engine only where merging would repeat work, since reading a view apart
// costs it a copy of every column of every row.
void NoMergeFences(std::vector<SqlToken>& toks, bool server) {
  for (size_t i = 0; i < toks.size(); ++i) {
    if (!IsHint(toks[i], "NO_MERGE")) continue;
    size_t select = i;
    while (select > 0 && (toks[select - 1].kind == TokenKind::Space)) --select;
    if (select == 0 || toks[select - 1].kind != TokenKind::Ident ||
        toks[select - 1].upper != "SELECT")
      continue;
    size_t open = select - 1;
    while (open > 0 && toks[open - 1].kind == TokenKind::Space) --open;
    if (open == 0 || toks[open - 1].kind != TokenKind::Op || toks[open - 1].text != "(") continue;
    size_t close = Closing(toks, open - 1, toks.size());
    if (close == toks.size()) continue;
    if (!server && !MergingRepeatsWork(toks, open - 1, select - 1, close)) continue;
    std::vector<SqlToken> fence = TokenizeSql(server ? " OFFSET 0 " : " LIMIT -1 OFFSET 0 ");
    toks.insert(toks.begin() + static_cast<long>(close), fence.begin(), fence.end());
  }
}

const char kNestedLoopsMark[] = "/*+ USE_NL */ ";

namespace {

bool AsksNestedLoops(const std::vector<SqlToken>& toks) {
  return std::any_of(toks.begin(), toks.end(),
                     [](const SqlToken& tok) { return IsHint(tok, "USE_NL"); });
}

}  // namespace

Translation TranslateStatement(const std::string& oracleSql, DialectTarget target,
                               bool throughMaster, const std::set<std::string>* sessionTables,
                               const ColumnLookup& columns, bool blockExpression,
                               const ServerFunctionNames* serverFunctions,
                               const InlineFunctions* inlineFunctions,
                               const UniqueKeyLookup& uniqueKeys) {
  bool server = target == DialectTarget::Postgres;
  Translation t;
  t.params = ScanParams(oracleSql);
  std::vector<SqlToken> toks = TokenizeSql(oracleSql);
  const bool nestedLoops = server && AsksNestedLoops(toks);
  // Names starting ORA$ are the marks this translator puts in its output
  // (calls, results, derived tables): from outside they are refused, never
  // taken for one of ours.
  for (const SqlToken& tok : toks)
    if ((tok.kind == TokenKind::Bind || tok.kind == TokenKind::Ident) &&
        tok.upper.compare(0, 4, "ORA$") == 0)
      throw Exception("Names starting with ORA$ are reserved: " + tok.text);
  if (inlineFunctions && !inlineFunctions->empty() && !throughMaster) {
    std::string head;
    for (const SqlToken& tok : toks)
      if (tok.kind != TokenKind::Space && tok.kind != TokenKind::Comment) {
        head = tok.kind == TokenKind::Op ? tok.text : tok.upper;
        break;
      }
    if (head == "SELECT" || head == "WITH" || head == "INSERT" || head == "UPDATE" ||
        head == "DELETE" || head == "MERGE" || head == "(")
      toks = InlineSqlFunctions(toks, *inlineFunctions, server, uniqueKeys);
  }
  NoMergeFences(toks, server);
  ReadThroughMasterLink(toks, throughMaster);
  size_t pos = 0;
  Level lv = BuildTree(toks, pos, 0);
  while (!lv.empty() && (IsOp(lv.back(), ";") || IsOp(lv.back(), "/"))) lv.pop_back();
  if (lv.empty()) throw Exception("Empty SQL statement");
  auto word = [&](size_t k) { return k < lv.size() && IsIdent(lv[k]) ? lv[k].tok.upper : ""; };
  std::string first = word(0);
  if (first == "BEGIN" || first == "DECLARE") {
    t.kind = StatementKind::Block;
    t.sql = oracleSql;
    return t;
  }
  if (first == "COMMIT" || (first == "ROLLBACK" && word(1) != "TO")) {
    t.kind = first == "COMMIT" ? StatementKind::Commit : StatementKind::Rollback;
    t.sql = first;
    return t;
  }
  if (first == "SET" && word(1) == "ROLE") {
    t.kind = StatementKind::SetRole;
    t.sql = oracleSql;
    return t;
  }
  if (first == "LOCK" && word(1) == "TABLE") {
    t.kind = StatementKind::LockTable;
    size_t i = 2;
    std::string name = word(i);
    if (i + 2 < lv.size() && IsOp(lv[i + 1], ".")) name += "." + word(i + 2);
    if (!IsValidIdentifier(name)) throw Exception("LOCK TABLE needs a table name");
    t.sql = server ? PostgresLock(lv, name) : SqliteObjectName(name);
    return t;
  }
  if (first == "MERGE" && !server)
    throw Exception("MERGE is not supported; write it as UPDATE and INSERT");
  if (first == "SELECT" || first == "WITH" || lv[0].group)
    t.kind = StatementKind::Select;
  else if (first == "INSERT" || first == "UPDATE" || first == "DELETE" || first == "MERGE") {
    t.kind = StatementKind::Dml;
    if (first == "DELETE" && word(1) != "FROM") lv.insert(lv.begin() + 1, MakeIdent("FROM"));
  } else if (first == "CREATE" || first == "DROP" || first == "ALTER" || first == "TRUNCATE" ||
             first == "COMMENT" || first == "GRANT" || first == "REVOKE")
    t.kind = StatementKind::Ddl;
  else
    t.kind = StatementKind::Other;
  if (t.kind == StatementKind::Ddl && TranslateDdl(lv, t.sql, server)) return t;
  if (t.kind == StatementKind::Ddl) {
    size_t k = word(0) == "CREATE" && word(1) == "TEMP" ? 2 : 1;
    if ((word(0) == "CREATE" || word(0) == "ALTER") && word(k) == "TABLE") {
      size_t i = k + 1;
      t.typedTable = SequenceName(lv, i);
      t.alterTable = word(0) == "ALTER";
      if (server) {
        // The server keeps real schemas: the table's own dotted name.
        t.typedTable = lv[k + 1].tok.upper;
        if (k + 3 < lv.size() && IsOp(lv[k + 2], ".")) t.typedTable += "." + lv[k + 3].tok.upper;
        PostgresColumnTypes(lv, t);
      }
    }
  }
  Context cx{t.kind, t.kind != StatementKind::Ddl, target, sessionTables};
  cx.tableFunctions = &t.tableFunctions;
  Names(lv, cx);
  if (!server) {
    std::vector<DateScope> scopes;
    DateDays(lv, columns, scopes);
  }
  UnqualifySetTargets(lv);
  // A query named in WITH may take the name of a table: its columns are not the table's.
  const bool namedQueries = std::any_of(toks.begin(), toks.end(), [](const SqlToken& tok) {
    return tok.kind == TokenKind::Ident && tok.upper == "WITH";
  });
  Structure(lv, server, server || namedQueries ? ColumnLookup() : columns);
  if (blockExpression) BlockTexts(lv);
  if (server) PostgresStatement(lv, t.kind, t, serverFunctions);
  Emit(lv, t.sql);
  if (server && t.kind == StatementKind::Select && nestedLoops) t.sql.insert(0, kNestedLoopsMark);
  return t;
}

OracleDialect::OracleDialect(DialectTarget target) : target_(target) {}

void OracleDialect::SetSessionTables(std::set<std::string> tables) {
  if (tables == sessionTables_) return;
  sessionTables_ = std::move(tables);
  cache_.clear();
}

void OracleDialect::SetServerFunctions(ServerFunctionNames names) {
  if (names == serverFunctions_) return;
  serverFunctions_ = std::move(names);
  cache_.clear();
}

void OracleDialect::SetInlineFunctions(InlineFunctions functions, std::uint64_t version) {
  if (version == inlineVersion_) return;
  inlineFunctions_ = std::move(functions);
  inlineVersion_ = version;
  cache_.clear();
}

void OracleDialect::SetUniqueKeys(UniqueKeyLookup lookup) {
  uniqueKeys_ = std::move(lookup);
  unique_.clear();
  cache_.clear();
}

bool OracleDialect::IsUniqueKey(const std::string& table, const std::string& column) {
  const std::string key = table + "." + column;
  auto it = unique_.find(key);
  if (it != unique_.end()) return it->second;
  const bool unique = uniqueKeys_ && uniqueKeys_(table, column);
  unique_.emplace(key, unique);
  return unique;
}

void OracleDialect::SetColumnCatalogue(ColumnCatalogue catalogue) {
  catalogue_ = std::move(catalogue);
  columns_.clear();
  cache_.clear();
}

const ColumnTypesOf* OracleDialect::ColumnsOf(const std::string& table) {
  auto it = columns_.find(table);
  if (it != columns_.end()) return &it->second;
  if (!catalogue_) return nullptr;
  ColumnTypesOf cols = catalogue_(table);
  if (cols.empty()) return nullptr;  // created later, maybe: asked again then
  return &columns_.emplace(table, std::move(cols)).first->second;
}

Translation OracleDialect::Translate(const std::string& oracleSql, bool throughMaster,
                                     bool blockExpression) {
  // The readings of one text are kept apart by marks no SQL text holds.
  std::string key = oracleSql;
  if (blockExpression) key.insert(0, 1, '\1');
  if (throughMaster) key.insert(0, 1, '\0');
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  Translation t = TranslateStatement(
      oracleSql, target_, throughMaster, &sessionTables_,
      [this](const std::string& table) { return ColumnsOf(table); }, blockExpression,
      serverFunctions_.empty() || throughMaster ? nullptr : &serverFunctions_,
      inlineFunctions_.empty() ? nullptr : &inlineFunctions_,
      uniqueKeys_ ? UniqueKeyLookup([this](const std::string& table, const std::string& column) {
        return IsUniqueKey(table, column);
      })
                  : UniqueKeyLookup());
  if (t.kind == StatementKind::Ddl) {
    // Columns and keys may change: what was read of them is read again.
    columns_.clear();
    unique_.clear();
    cache_.clear();
  }
  if (cache_.size() >= kMaxCached) cache_.clear();
  cache_.emplace(std::move(key), t);
  return t;
}

}  // namespace data
