#include "platform/data/ServerFunctions.h"

#include <cctype>

#include "platform/data/DB.h"
#include "platform/data/Names.h"
#include "platform/data/OracleDialect.h"

namespace data {

namespace {

constexpr const char* kCommentPrefix = "zelta-funcao ";

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The server type of an Oracle parameter or result type.
std::string ServerType(const std::string& routine, const std::string& oracle) {
  std::string t = UpperName(oracle.substr(0, oracle.find('(')));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (t == "NUMBER" || t == "INTEGER" || t == "FLOAT" || t == "PLS_INTEGER") return "numeric";
  if (t == "DATE") return "timestamp";
  if (t == "VARCHAR2" || t == "VARCHAR" || t == "CHAR") return "text";
  throw EDatabaseError("Function " + routine + ": type " + oracle + " cannot be a server type");
}

}  // namespace

std::string ServerFunctionName(const std::string& routine) {
  std::string r = UpperName(routine);
  if (!IsValidIdentifier(r)) throw EDatabaseError("Invalid function name: " + routine);
  size_t dot = r.find('.');
  std::string schema = dot == std::string::npos ? "" : r.substr(0, dot);
  bool known = false;
  for (const std::string& s : HostSchemas()) known = known || s == schema;
  std::string rest = dot == std::string::npos ? "" : r.substr(dot + 1);
  if (!known || rest.empty() || rest.find('$') != std::string::npos)
    throw EDatabaseError("Function " + routine + " is not in one of the host's schemas");
  for (char& c : rest)
    if (c == '.') c = '$';
  return Lower(schema) + "." + Lower(rest);
}

std::string ServerFunctionDdl(const std::string& routine, const SqlFunction& f,
                              const std::string& serverSql) {
  const std::string name = ServerFunctionName(routine);
  const std::string schema = name.substr(0, name.find('.'));
  const std::string proname = name.substr(name.find('.') + 1);
  std::vector<std::string> names, types;
  for (const std::string& p : f.params) {
    auto [n, t] = SqlFunctionParam(routine, p);
    names.push_back(n);
    types.push_back(ServerType(routine, t));
  }
  const int required = f.required < 0 ? static_cast<int>(names.size()) : f.required;
  // The parameters are $1..$n in the body: a parameter's name would lose to a column's.
  std::string body;
  for (const SqlToken& t : TokenizeSql(serverSql)) {
    if (t.kind != TokenKind::Bind) {
      body += t.text;
      continue;
    }
    int k = IndexOfBind(names, t.upper);
    if (k < 0)
      throw EDatabaseError("Function " + routine + " reads :" + t.upper +
                           ", which is none of its parameters");
    body += "$" + std::to_string(k + 1);
  }
  if (body.find("$zelta$") != std::string::npos)
    throw EDatabaseError("Function " + routine + ": its text holds the body's quote");
  std::string signature, declared;
  for (size_t i = 0; i < types.size(); ++i) {
    signature += (i ? ", " : "") + types[i];
    declared +=
        (i ? ", " : "") + types[i] + (static_cast<int>(i) >= required ? " DEFAULT NULL" : "");
  }
  const std::string result = ServerType(routine, f.result);
  return "DO $zelta_drop$ DECLARE f regprocedure; BEGIN\n"
         "  FOR f IN SELECT p.oid FROM pg_catalog.pg_proc p\n"
         "             JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace\n"
         "            WHERE n.nspname = '" +
         schema + "' AND p.proname = '" + proname +
         "' LOOP\n"
         "    EXECUTE 'DROP FUNCTION ' || f;\n"
         "  END LOOP;\n"
         "END $zelta_drop$;\n"
         "CREATE FUNCTION " +
         name + "(" + declared + ") RETURNS " + result +
         "\nLANGUAGE sql STABLE PARALLEL SAFE AS $zelta$ SELECT CAST((" + body + ") AS " + result +
         ") $zelta$;\n"
         "COMMENT ON FUNCTION " +
         name + "(" + signature + ") IS '" + kCommentPrefix + UpperName(routine) + " " +
         SqlFunctionMark(f) + "'";
}

const char* const kServerFunctionsSql =
    "SELECT d.description FROM pg_catalog.pg_description d"
    " JOIN pg_catalog.pg_proc p ON p.oid = d.objoid"
    " JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace"
    " WHERE d.classoid = CAST('pg_catalog.pg_proc' AS regclass) AND n.nspname LIKE 'zelta%'";

bool ServerFunctionComment(const std::string& comment, std::string& routine, std::string& mark) {
  const std::string prefix = kCommentPrefix;
  if (comment.compare(0, prefix.size(), prefix) != 0) return false;
  size_t space = comment.find(' ', prefix.size());
  if (space == std::string::npos) return false;
  routine = comment.substr(prefix.size(), space - prefix.size());
  mark = comment.substr(space + 1);
  return !routine.empty() && !mark.empty();
}

}  // namespace data
