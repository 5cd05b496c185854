// Pass-through dialect used until the Oracle translator is in the tree.
#include "platform/data/DialectBridge.h"

#if !__has_include("platform/data/OracleDialect.h")
#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "platform/rtl/Exceptions.h"

namespace data {
namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Text with comments removed, literals kept.
std::string StripComments(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\'') {
      size_t j = s.find('\'', i + 1);
      if (j == std::string::npos) j = s.size() - 1;
      out += s.substr(i, j - i + 1);
      i = j;
    } else if (s.compare(i, 2, "--") == 0) {
      while (i < s.size() && s[i] != '\n') ++i;
      out += ' ';
    } else if (s.compare(i, 2, "/*") == 0) {
      size_t j = s.find("*/", i + 2);
      i = (j == std::string::npos) ? s.size() : j + 1;
      out += ' ';
    } else {
      out += s[i];
    }
  }
  return out;
}

std::vector<std::string> SplitTop(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string cur;
  int depth = 0;
  bool quote = false;
  for (char c : s) {
    if (c == '\'') quote = !quote;
    if (!quote) {
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (c == sep && depth == 0) {
        parts.push_back(cur);
        cur.clear();
        continue;
      }
    }
    cur += c;
  }
  if (!Trim(cur).empty()) parts.push_back(cur);
  return parts;
}

StatementKind KindOf(const std::string& sql) {
  std::string t = Upper(Trim(StripComments(sql)));
  auto starts = [&](const char* w) {
    size_t n = std::char_traits<char>::length(w);
    return t.compare(0, n, w) == 0 && (t.size() == n || !IsNameChar(t[n]));
  };
  if (starts("SELECT") || starts("WITH")) return StatementKind::Select;
  if (starts("INSERT") || starts("UPDATE") || starts("DELETE") || starts("MERGE"))
    return StatementKind::Dml;
  if (starts("BEGIN") || starts("DECLARE")) return StatementKind::Block;
  if (starts("CREATE") || starts("DROP") || starts("ALTER") || starts("TRUNCATE"))
    return StatementKind::Ddl;
  if (starts("COMMIT")) return StatementKind::Commit;
  if (starts("ROLLBACK")) return StatementKind::Rollback;
  if (starts("SET")) return StatementKind::SetRole;
  if (starts("LOCK")) return StatementKind::LockTable;
  return StatementKind::Other;
}

BlockArg ParseArg(const std::string& text) {
  BlockArg a;
  std::string t = Trim(text);
  size_t arrow = t.find("=>");
  if (arrow != std::string::npos) {
    a.name = Upper(Trim(t.substr(0, arrow)));
    t = Trim(t.substr(arrow + 2));
  }
  if (t.size() > 1 && t[0] == ':' &&
      std::all_of(t.begin() + 1, t.end(), [](char c) { return IsNameChar(c); })) {
    a.kind = BlockArg::Kind::Bind;
    a.bind = Upper(t.substr(1));
  } else {
    a.kind = BlockArg::Kind::Expr;
    a.expr = t;
  }
  return a;
}

void ParseCall(const std::string& text, BlockStep& step) {
  size_t open = text.find('(');
  step.routine = Upper(Trim(text.substr(0, open)));
  if (open == std::string::npos) return;
  size_t close = text.rfind(')');
  for (const std::string& a : SplitTop(text.substr(open + 1, close - open - 1), ','))
    step.args.push_back(ParseArg(a));
}

}  // namespace

std::vector<std::string> ScanParams(const std::string& sql) {
  std::vector<std::string> names;
  const std::string s = StripComments(sql);
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\'') {
      size_t j = s.find('\'', i + 1);
      i = (j == std::string::npos) ? s.size() : j;
    } else if (c == ':') {
      if (i + 1 < s.size() && (s[i + 1] == '=' || s[i + 1] == ':')) {
        i += 1;
        while (s[i] == ':' && i + 1 < s.size() && IsNameChar(s[i + 1])) ++i;
        continue;
      }
      size_t j = i + 1;
      while (j < s.size() && IsNameChar(s[j])) ++j;
      if (j > i + 1) {
        std::string n = Upper(s.substr(i + 1, j - i - 1));
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
      }
      i = j - 1;
    }
  }
  return names;
}

const Translation& OracleDialect::Translate(const std::string& oracleSql) {
  auto it = cache_.find(oracleSql);
  if (it != cache_.end()) return it->second;
  Translation t;
  t.kind = KindOf(oracleSql);
  t.sql = oracleSql;
  t.params = ScanParams(oracleSql);
  return cache_.emplace(oracleSql, std::move(t)).first->second;
}

std::vector<BlockStep> ParseBlock(const std::string& blockText) {
  std::string t = Trim(StripComments(blockText));
  std::string u = Upper(t);
  if (u.compare(0, 5, "BEGIN") != 0) throw rtl::Exception("Unsupported block: " + blockText);
  size_t end = u.rfind("END");
  t = t.substr(5, end - 5);
  std::vector<BlockStep> steps;
  for (const std::string& raw : SplitTop(t, ';')) {
    std::string st = Trim(raw);
    if (st.empty()) continue;
    std::string us = Upper(st);
    BlockStep step;
    if (us == "COMMIT") {
      step.kind = BlockStep::Kind::Commit;
    } else if (us == "ROLLBACK") {
      step.kind = BlockStep::Kind::Rollback;
    } else if (us == "NULL") {
      step.kind = BlockStep::Kind::Null;
    } else if (KindOf(st) == StatementKind::Select || KindOf(st) == StatementKind::Dml) {
      step.kind = BlockStep::Kind::Sql;
      step.sql = st;
    } else if (st[0] == ':' && st.find(":=") != std::string::npos) {
      size_t as = st.find(":=");
      step.kind = BlockStep::Kind::Assign;
      step.target = Upper(Trim(st.substr(1, as - 1)));
      ParseCall(Trim(st.substr(as + 2)), step);
    } else {
      step.kind = BlockStep::Kind::Call;
      ParseCall(st, step);
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

void PrepareOracleConnection(sqlite3* db, OracleHooks) {
  sqlite3_exec(db,
               "CREATE TABLE IF NOT EXISTS DUAL(DUMMY TEXT);"
               "INSERT INTO DUAL SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM DUAL);",
               nullptr, nullptr, nullptr);
}

}  // namespace data
#endif
