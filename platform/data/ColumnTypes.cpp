#include "platform/data/ColumnTypes.h"

#include <cctype>
#include <vector>

#include "platform/data/Driver.h"
#include "platform/data/Names.h"

namespace data {
namespace {

struct TypedColumn {
  std::string name;
  char kind = 0;       // 'D' date, 'N' number, 'C' text
  int precision = -1;  // -1: none given
  int scale = -1;
};

// A text literal: 'it''s'.
std::string Literal(const std::string& text) {
  std::string s = "'";
  for (char c : text) {
    if (c == '\'') s += '\'';
    s += c;
  }
  return s + "'";
}

// "NUMBER(15, 2)" -> kind 'N', 15, 2. Types without a rule give kind 0.
TypedColumn Classify(const std::string& name, const std::string& declType) {
  TypedColumn c;
  c.name = name;
  std::string t;
  for (char ch : declType)
    if (ch != ' ') t += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  std::string base = t.substr(0, t.find('('));
  std::vector<int> args;
  size_t open = t.find('(');
  if (open != std::string::npos) {
    std::string inside = t.substr(open + 1, t.find(')') - open - 1);
    size_t start = 0;
    while (start <= inside.size()) {
      size_t comma = inside.find(',', start);
      std::string part = inside.substr(start, comma - start);
      bool digits = !part.empty();
      for (char ch : part) digits = digits && std::isdigit(static_cast<unsigned char>(ch));
      args.push_back(digits ? std::stoi(part) : -1);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  if (base == "DATE" || base == "TIMESTAMP") {
    c.kind = 'D';
  } else if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL") {
    c.kind = 'N';
    if (!args.empty() && args[0] > 0) {
      c.precision = args[0];
      c.scale = args.size() > 1 ? args[1] : 0;
    } else if (args.size() > 1 && args[1] >= 0) {
      c.scale = args[1];  // NUMBER(*,s)
    }
  } else if (base == "INTEGER" || base == "INT" || base == "SMALLINT") {
    c.kind = 'N';
    c.scale = 0;
  } else if (base == "FLOAT") {
    c.kind = 'N';
  } else if (base == "VARCHAR2" || base == "VARCHAR" || base == "NVARCHAR2" || base == "CHAR" ||
             base == "NCHAR") {
    if (!args.empty() && args[0] > 0) {
      c.kind = 'C';
      c.precision = args[0];
    }
  }
  return c;
}

// The column's type for ORA_COLUMN_VALUE: "D", "N", "N15,2", "N,2", "C60".
std::string Spec(const TypedColumn& c) {
  std::string s(1, c.kind);
  if (c.precision > 0) s += std::to_string(c.precision);
  if (c.kind == 'N' && c.scale >= 0) s += "," + std::to_string(c.scale);
  return s;
}

std::string TriggerName(const char* event, const std::string& table) {
  return QuotedName(std::string("ORA_TYPES_") + event + "_" + table);
}

}  // namespace

void ApplyColumnTypes(IConnection& conn, const std::string& table, bool temp) {
  std::vector<TypedColumn> cols;
  {
    StatementLease st = conn.Prepare(temp ? "SELECT name, type FROM pragma_table_info(:T, 'temp')"
                                          : "SELECT name, type FROM pragma_table_info(:T, 'main')");
    st->Bind(0, rtl::Variant(table));
    while (st->Step()) {
      TypedColumn c = Classify(st->ColumnText(0), st->ColumnText(1));
      if (c.kind) cols.push_back(c);
    }
  }
  std::string insertName = TriggerName("INS", table);
  std::string updateName = TriggerName("UPD", table);
  // Qualified: a name the file lacks would be looked for in the attached master, and its
  // trigger dropped there.
  const std::string in = temp ? "temp." : "main.";
  std::string script = "DROP TRIGGER IF EXISTS " + in + insertName + "; DROP TRIGGER IF EXISTS " +
                       in + updateName + ";";
  const std::string create = temp ? " CREATE TEMP TRIGGER " : " CREATE TRIGGER ";
  if (!cols.empty()) {
    // The columns and their types stand in one text the trigger hands over: a trigger that
    // named every column would be read again, in whole, by every connection that opens.
    std::string list;
    for (const TypedColumn& c : cols)
      list += (list.empty() ? "" : ";") + QuotedName(c.name) + " " + Spec(c);
    std::string t = QuotedName(table);
    std::string body =
        " BEGIN SELECT ORA_FIX_ROW(" + Literal(table) + ", " + Literal(list) + ", NEW.rowid); END;";
    script += create + insertName + " AFTER INSERT ON " + t + body;
    script += create + updateName + " AFTER UPDATE ON " + t + body;
  }
  conn.ExecScript(script);
}

void RunTableDdl(IConnection& conn, bool alter, const std::string& table,
                 const std::function<void()>& run) {
  if (alter)
    conn.ExecScript("DROP TRIGGER IF EXISTS main." + TriggerName("INS", table) +
                    "; DROP TRIGGER IF EXISTS main." + TriggerName("UPD", table) + ";");
  try {
    run();
  } catch (...) {
    if (alter) ApplyColumnTypes(conn, table);
    throw;
  }
  ApplyColumnTypes(conn, table);
}

}  // namespace data
