#include "platform/data/SessionTables.h"

#include <algorithm>
#include <vector>

#include "platform/data/OracleDialect.h"

namespace data {
namespace {

// The statement's words and operators, without spaces and comments.
std::vector<SqlToken> Significant(const std::string& sql) {
  std::vector<SqlToken> toks;
  for (SqlToken& t : TokenizeSql(sql))
    if (t.kind != TokenKind::Space && t.kind != TokenKind::Comment) toks.push_back(std::move(t));
  return toks;
}

bool Word(const std::vector<SqlToken>& toks, size_t k, const char* word) {
  return k < toks.size() && toks[k].kind == TokenKind::Ident && toks[k].upper == word;
}

bool Op(const std::vector<SqlToken>& toks, size_t k, const char* op) {
  return k < toks.size() && toks[k].kind == TokenKind::Op && toks[k].text == op;
}

// The table named at k: SCHEMA.TABLE, its schema the master's when the name
// is read through the link.
std::string NameAt(const std::vector<SqlToken>& toks, size_t k, bool throughMaster) {
  if (k >= toks.size() || toks[k].kind != TokenKind::Ident) return "";
  if (!Op(toks, k + 1, ".") || k + 2 >= toks.size() || toks[k + 2].kind != TokenKind::Ident)
    return toks[k].upper;
  std::string schema = toks[k].upper;
  bool link = Op(toks, k + 3, "@") && Word(toks, k + 4, "MASTER");
  const std::vector<std::string> schemas = HostSchemas();
  if ((link || throughMaster) && std::find(schemas.begin(), schemas.end(), schema) != schemas.end())
    schema = "MASTER_" + schema;
  return schema + "." + toks[k + 2].upper;
}

}  // namespace

TableChange TableChangeOf(const std::string& oracleSql, bool throughMaster) {
  TableChange c;
  std::vector<SqlToken> toks;
  try {
    toks = Significant(oracleSql);
  } catch (const std::exception&) {
    return c;  // the dialect reports what it cannot read
  }
  size_t at = 0;
  if (Word(toks, 0, "CREATE") && Word(toks, 1, "TABLE")) {
    c.kind = TableChange::Kind::Create;
    at = 2;
  } else if (Word(toks, 0, "CREATE") && Word(toks, 1, "GLOBAL") && Word(toks, 2, "TEMPORARY") &&
             Word(toks, 3, "TABLE")) {
    c.kind = TableChange::Kind::CreateSession;
    at = 4;
  } else if ((Word(toks, 0, "ALTER") || Word(toks, 0, "DROP")) && Word(toks, 1, "TABLE")) {
    c.kind = Word(toks, 0, "ALTER") ? TableChange::Kind::Alter : TableChange::Kind::Drop;
    at = 2;
  } else if (Word(toks, 0, "CREATE")) {
    size_t k = Word(toks, 1, "UNIQUE") || Word(toks, 1, "BITMAP") ? 2 : 1;
    if (!Word(toks, k, "INDEX")) return c;
    // CREATE INDEX [SCHEMA.]NAME ON TABLE
    k += 2;
    if (Op(toks, k, ".")) k += 2;
    if (!Word(toks, k, "ON")) return c;
    c.kind = TableChange::Kind::Index;
    at = k + 1;
  } else {
    return c;
  }
  c.table = NameAt(toks, at, throughMaster);
  if (c.table.empty()) c.kind = TableChange::Kind::None;
  return c;
}

std::string WrittenTable(const std::string& oracleSql, bool throughMaster) {
  std::vector<SqlToken> toks;
  try {
    toks = Significant(oracleSql);
  } catch (const std::exception&) {
    return "";
  }
  if ((Word(toks, 0, "INSERT") || Word(toks, 0, "MERGE")) && Word(toks, 1, "INTO"))
    return NameAt(toks, 2, throughMaster);
  if (Word(toks, 0, "UPDATE")) return NameAt(toks, 1, throughMaster);
  if (Word(toks, 0, "DELETE")) return NameAt(toks, Word(toks, 1, "FROM") ? 2 : 1, throughMaster);
  return "";
}

std::string SessionCopyName(const std::string& table) {
  std::string name = table;
  size_t dot = name.find('.');
  if (dot != std::string::npos) name.replace(dot, 1, "__");
  return name;
}

}  // namespace data
