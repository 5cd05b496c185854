#include "platform/data/ServerCalls.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/data/DB.h"
#include "platform/data/Names.h"
#include "platform/data/PgDriver.h"

namespace data {
namespace {

std::string Placeholder(size_t k) {
  return "ORA$C" + std::to_string(k) + "$";
}

// Puts text where the bind stands; the same letters inside a literal, a
// quoted name or a comment are text, not a placeholder.
void ReplaceBind(std::string& s, const std::string& name, const std::string& text) {
  if (s.find(name) == std::string::npos) return;
  std::string out;
  for (const SqlToken& t : TokenizeSql(s))
    out += t.kind == TokenKind::Bind && t.upper == name ? text : t.text;
  s = std::move(out);
}

bool HasPlaceholder(const std::string& s) {
  if (s.find("ORA$C") == std::string::npos) return false;
  for (const SqlToken& t : TokenizeSql(s))
    if (t.kind == TokenKind::Bind && t.upper.size() > 6 && t.upper.compare(0, 5, "ORA$C") == 0 &&
        std::isdigit(static_cast<unsigned char>(t.upper[5])))
      return true;
  return false;
}

std::string JsonText(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// A result as the statement reads it back from the table of results.
std::string ResultText(const rtl::Variant& v) {
  switch (v.Type()) {
    case rtl::VarType::Integer:
      return std::to_string(v.AsInteger());
    case rtl::VarType::Float: {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.17g", v.AsFloat());
      return buf;
    }
    case rtl::VarType::DateTime:
      return ServerDateText(v.AsDateTime());
    default:
      return v.AsString();
  }
}

// The server type of a call's results: numbers, text, dates; "" when none
// has a value.
std::string ResultType(const std::vector<rtl::Variant>& results) {
  std::string type;
  for (const rtl::Variant& v : results) {
    std::string t;
    switch (v.Type()) {
      case rtl::VarType::Integer:
      case rtl::VarType::Float:
        t = "numeric";
        break;
      case rtl::VarType::DateTime:
        t = "timestamp";
        break;
      case rtl::VarType::Bytes:
        t = "bytea";
        break;
      case rtl::VarType::Text:
        t = "text";
        break;
      default:
        continue;  // no value
    }
    if (type.empty())
      type = t;
    else if (type != t)
      type = "text";
  }
  return type;
}

// The server type of a pipelined function's column: its declared Oracle
// type, else what its values hold; a column with no value at all is taken
// for a number (what these functions mostly return).
std::string ColumnServerType(const std::string& routine, const std::string& column,
                             const std::string& declared, const std::vector<rtl::Variant>& values) {
  if (!declared.empty()) {
    std::string t = UpperName(declared.substr(0, declared.find('(')));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t == "NUMBER" || t == "INTEGER" || t == "INT" || t == "FLOAT" || t == "DECIMAL" ||
        t == "NUMERIC" || t == "SMALLINT" || t == "BINARY_DOUBLE" || t == "BINARY_FLOAT" ||
        t == "PLS_INTEGER" || t == "BINARY_INTEGER")
      return "numeric";
    if (t == "DATE" || t.rfind("TIMESTAMP", 0) == 0) return "timestamp";
    if (t == "VARCHAR2" || t == "VARCHAR" || t == "CHAR" || t == "NCHAR" || t == "NVARCHAR2" ||
        t == "CLOB" || t == "NCLOB" || t == "LONG")
      return "text";
    if (t == "BLOB" || t == "RAW" || t == "LONG RAW") return "bytea";
    throw EDatabaseError("Pipelined function " + routine + ": unknown type " + declared +
                         " of column " + column);
  }
  std::string type = ResultType(values);
  return type.empty() ? "numeric" : type;
}

// A value of a pipelined function's row in the JSON its derived table reads.
std::string JsonValue(const rtl::Variant& v) {
  switch (v.Type()) {
    case rtl::VarType::Integer:
      return std::to_string(v.AsInteger());
    case rtl::VarType::Float: {
      double d = v.AsFloat();
      if (std::isnan(d)) return "\"NaN\"";
      if (std::isinf(d)) return d > 0 ? "\"Infinity\"" : "\"-Infinity\"";
      // The shortest text that reads back as the same double: 1.23456, not 1.2345600000000001.
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, d);
      return std::string(buf, r.ptr);
    }
    case rtl::VarType::DateTime:
      return JsonText(ServerDateText(v.AsDateTime()));
    case rtl::VarType::Text:
      return v.AsString().empty() ? "null" : JsonText(v.AsString());
    case rtl::VarType::Bytes: {
      static const char* hex = "0123456789abcdef";
      std::string out = "\\x";
      for (unsigned char c : v.AsBytes()) {
        out += hex[c >> 4];
        out += hex[c & 15];
      }
      return JsonText(out);
    }
    default:
      return "null";
  }
}

// The rows as a derived table: one JSON array (source: a bind or a literal)
// read back with the columns' server types.
std::string DerivedTable(const std::string& routine, const TableRows& r,
                         const std::string& source) {
  std::string defs;
  for (size_t i = 0; i < r.columns.size(); ++i) {
    std::vector<rtl::Variant> values;
    for (const auto& row : r.rows)
      if (i < row.size()) values.push_back(row[i]);
    std::string declared = i < r.types.size() ? r.types[i] : "";
    std::string name = r.columns[i];
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    defs += (i ? ", \"" : "\"") + name + "\" " +
            ColumnServerType(routine, r.columns[i], declared, values);
  }
  return "(SELECT * FROM jsonb_to_recordset(CAST(" + source + " AS jsonb)) AS ORA$TF(" + defs +
         "))";
}

std::string RowsJson(const TableRows& r) {
  std::vector<std::string> keys;
  for (std::string name : r.columns) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    keys.push_back(JsonText(name) + ":");
  }
  std::string out = "[";
  for (size_t k = 0; k < r.rows.size(); ++k) {
    out += k ? ",{" : "{";
    for (size_t i = 0; i < keys.size(); ++i)
      out += (i ? "," : "") + keys[i] +
             (i < r.rows[k].size() ? JsonValue(r.rows[k][i]) : std::string("null"));
    out += "}";
  }
  return out + "]";
}

// The value of an argument written as a literal, a bind or NULL; false when
// it is an expression the server must work out.
bool PlainValue(const std::string& arg, const std::map<std::string, rtl::Variant>& binds,
                rtl::Variant& out) {
  std::string a = arg;
  while (!a.empty() && a.front() == ' ') a.erase(0, 1);
  while (!a.empty() && a.back() == ' ') a.pop_back();
  if (a.empty()) return false;
  if (UpperName(a) == "NULL") {
    out = rtl::Variant();
    return true;
  }
  if (a[0] == ':') {
    auto it = binds.find(UpperName(a.substr(1)));
    if (it == binds.end()) return false;
    for (size_t i = 1; i < a.size(); ++i)
      if (!(std::isalnum(static_cast<unsigned char>(a[i])) || a[i] == '_' || a[i] == '$'))
        return false;
    out = it->second;
    return true;
  }
  if (a.size() >= 2 && a.front() == '\'' && a.back() == '\'') {
    std::string s;
    for (size_t i = 1; i + 1 < a.size(); ++i) {
      if (a[i] == '\'') {
        if (a[i + 1] != '\'') return false;
        ++i;
      }
      s += a[i];
    }
    out = s.empty() ? rtl::Variant() : rtl::Variant(s);
    return true;
  }
  bool digits = true, dot = false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c == '-' && i == 0) continue;
    if (c == '.' && !dot) {
      dot = true;
      continue;
    }
    digits = digits && c >= '0' && c <= '9';
  }
  if (!digits || a == "-" || a == ".") return false;
  try {
    out = dot ? rtl::Variant(std::stod(a)) : rtl::Variant(static_cast<long long>(std::stoll(a)));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

class CallingStatement : public IStatement {
 public:
  CallingStatement(IConnection& conn, const Translation& t, CallFunction call, TableFunction table)
      : conn_(conn),
        sql_(t.sql),
        calls_(t.calls),
        call_(std::move(call)),
        table_(std::move(table)) {
    // The binds of the statement, and those only the calls' arguments read.
    std::string all = t.sql;
    for (const Translation::Call& c : t.calls) {
      tables_ = tables_ || c.table;
      for (const std::string& a : c.args) all += " " + a;
      for (const std::string& s : c.sources) all += " " + s;
    }
    for (const std::string& n : ScanParams(all))
      if (n.compare(0, 4, "ORA$") != 0) names_.push_back(n);
    values_.resize(names_.size());
  }

  const std::vector<std::string>& ParamNames() const override { return names_; }
  int ParamIndex(const std::string& name) const override { return IndexOfBind(names_, name); }
  void Bind(int index, const rtl::Variant& value) override {
    values_.at(static_cast<size_t>(index)) = value;
    if (!stepped_) inner_.Release();  // resolved for its columns with other values
  }
  void ClearBindings() override {
    for (auto& v : values_) v = rtl::Variant();
    if (!stepped_) inner_.Release();
  }

  bool Step() override {
    if (!inner_) Resolve();
    stepped_ = true;
    return inner_->Step();
  }
  void Reset() override {
    inner_.Release();
    stepped_ = false;
  }

  int ColumnCount() const override { return Shape().ColumnCount(); }
  const std::string& ColumnName(int i) const override { return Shape().ColumnName(i); }
  const std::string& ColumnDeclType(int i) const override { return Shape().ColumnDeclType(i); }
  ColumnKind ColumnType(int i) const override { return inner_->ColumnType(i); }
  std::int64_t ColumnInteger(int i) const override { return inner_->ColumnInteger(i); }
  double ColumnFloat(int i) const override { return inner_->ColumnFloat(i); }
  std::string ColumnText(int i) const override { return inner_->ColumnText(i); }
  rtl::Bytes ColumnBlob(int i) const override { return inner_->ColumnBlob(i); }
  void ReadRow(const ColumnSink* sinks, int count, rtl::Variant* values) const override {
    inner_->ReadRow(sinks, count, values);
  }
  bool ReadRowOwning(const ColumnSink* sinks, int count, rtl::Variant* values) const override {
    return inner_->ReadRowOwning(sinks, count, values);
  }
  const std::string& Sql() const override { return sql_; }
  void Released() override {
    Reset();
    shape_.Release();
    ClearBindings();
  }

 private:
  // Columns before the calls ran: the statement with NULL in their place. The
  // rows of TABLE() decide their columns' types, so such a statement runs its
  // calls first.
  IStatement& Shape() const {
    if (inner_) return *inner_;
    auto* self = const_cast<CallingStatement*>(this);
    if (tables_) {
      self->Resolve();
      return *inner_;
    }
    if (!shape_) {
      std::string sql = sql_;
      for (size_t k = 0; k < calls_.size(); ++k) ReplaceBind(sql, Placeholder(k), "NULL");
      self->shape_ = conn_.Prepare(sql);
      self->BindAll(*self->shape_, {});
    }
    return *shape_;
  }

  std::map<std::string, rtl::Variant> Binds(const std::map<std::string, rtl::Variant>& hidden) {
    std::map<std::string, rtl::Variant> all = hidden;
    for (size_t i = 0; i < names_.size(); ++i) all[names_[i]] = values_[i];
    return all;
  }

  void BindAll(IStatement& st, const std::map<std::string, rtl::Variant>& hidden) {
    std::map<std::string, rtl::Variant> all = Binds(hidden);
    const auto& names = st.ParamNames();
    for (size_t i = 0; i < names.size(); ++i) {
      auto it = all.find(names[i]);
      st.Bind(static_cast<int>(i), it == all.end() ? rtl::Variant() : it->second);
    }
  }

  // Rows of a query run with the statement's binds, as values.
  std::vector<std::vector<rtl::Variant>> Rows(const std::string& sql,
                                              const std::map<std::string, rtl::Variant>& hidden) {
    std::vector<std::vector<rtl::Variant>> rows;
    StatementLease st = conn_.Prepare(sql);
    BindAll(*st, hidden);
    int n = st->ColumnCount();
    while (st->Step()) {
      std::vector<rtl::Variant> row;
      for (int i = 0; i < n; ++i) row.push_back(st->ColumnValue(i));
      rows.push_back(std::move(row));
    }
    return rows;
  }

  void Resolve() {
    std::map<std::string, rtl::Variant> hidden;
    std::string cache;  // the results of the calls on columns, as JSON members
    std::string sql = sql_;
    std::vector<Translation::Call> calls = calls_;
    std::vector<bool> done(calls.size(), false);
    for (size_t left = calls.size(); left > 0;) {
      size_t before = left;
      for (size_t k = 0; k < calls.size(); ++k) {
        if (done[k]) continue;
        Translation::Call& c = calls[k];
        bool ready = true;
        for (const std::string& a : c.args) ready = ready && !HasPlaceholder(a);
        for (const std::string& s : c.sources) ready = ready && !HasPlaceholder(s);
        if (!ready) continue;
        std::string text = c.table             ? Table(k, c, hidden)
                           : c.sources.empty() ? Once(k, c, hidden)
                                               : PerRow(k, c, hidden, cache);
        std::string ph = Placeholder(k);
        ReplaceBind(sql, ph, text);
        for (Translation::Call& o : calls) {
          for (std::string& a : o.args) ReplaceBind(a, ph, text);
          for (std::string& s : o.sources) ReplaceBind(s, ph, text);
        }
        done[k] = true;
        --left;
      }
      if (left == before) throw EDatabaseError("Stored function calls depend on each other");
    }
    hidden["ORA$CACHE$"] = rtl::Variant("{" + cache + "}");
    inner_ = conn_.Prepare(sql);
    BindAll(*inner_, hidden);
  }

  // The values of the arguments of a call that reads no column.
  std::vector<rtl::Variant> ArgValues(const Translation::Call& c,
                                      const std::map<std::string, rtl::Variant>& hidden) {
    std::map<std::string, rtl::Variant> binds = Binds(hidden);
    std::vector<rtl::Variant> args(c.args.size());
    std::string exprs;
    for (size_t i = 0; i < c.args.size(); ++i)
      if (!PlainValue(c.args[i], binds, args[i])) exprs += (exprs.empty() ? "" : ", ") + c.args[i];
    if (!exprs.empty()) {
      // Expressions: the server works them all out in one query.
      std::string all;
      for (const std::string& a : c.args) all += (all.empty() ? "" : ", ") + a;
      auto rows = Rows("SELECT " + all, hidden);
      if (!rows.empty()) args = rows[0];
    }
    return args;
  }

  // A call whose arguments read no column: run now, its result bound in place.
  std::string Once(size_t k, const Translation::Call& c,
                   std::map<std::string, rtl::Variant>& hidden) {
    std::vector<rtl::Variant> args = ArgValues(c, hidden);
    rtl::Variant result = call_(c.routine, args);
    std::string type = ResultType({result});
    if (type.empty()) return "NULL";
    std::string name = "ORA$V" + std::to_string(k) + "$";
    hidden[name] = result;
    return "CAST(:" + name + " AS " + type + ")";
  }

  const TableFunction& Tables() {
    if (!table_)
      throw EDatabaseError("TABLE() of a pipelined function is not available on this connection");
    return table_;
  }

  // TABLE(routine(args)): its rows, run now, as a derived table of one bound JSON array.
  std::string Table(size_t k, const Translation::Call& c,
                    std::map<std::string, rtl::Variant>& hidden) {
    std::vector<rtl::Variant> args = ArgValues(c, hidden);
    TableRows rows = Tables()(c.routine, &args);
    std::string name = "ORA$V" + std::to_string(k) + "$";
    hidden[name] = rtl::Variant(RowsJson(rows));
    return DerivedTable(c.routine, rows, ":" + name);
  }

  // A call on columns: run for each distinct set of arguments the rows hold.
  std::string PerRow(size_t k, const Translation::Call& c,
                     std::map<std::string, rtl::Variant>& hidden, std::string& cache) {
    std::string key = "CAST(ARRAY[";
    std::string values;
    for (size_t i = 0; i < c.args.size(); ++i) {
      key += (i ? ", " : "") + std::string("CAST((") + c.args[i] + ") AS text)";
      values += ", (" + c.args[i] + ")";
    }
    key += "] AS text)";
    std::vector<std::vector<rtl::Variant>> rows;
    for (size_t s = 0; s < c.sources.size(); ++s) {
      try {
        rows = Rows("SELECT DISTINCT " + key + values + c.sources[s], hidden);
        break;
      } catch (const EDatabaseError& e) {
        // A correlated call reads the query around it: the next source joins it.
        bool unknownName = e.ErrorCode() == 942 || e.ErrorCode() == 904;
        if (!unknownName || s + 1 == c.sources.size()) throw;
      }
    }
    std::vector<rtl::Variant> results;
    std::string tag = std::to_string(k) + "|";
    for (auto& row : rows) {
      std::vector<rtl::Variant> args(row.begin() + 1, row.end());
      rtl::Variant r = call_(c.routine, args);
      cache += (cache.empty() ? "" : ",") + JsonText(tag + row[0].AsString()) + ":" +
               (ResultType({r}).empty() ? std::string("null") : JsonText(ResultText(r)));
      results.push_back(std::move(r));
    }
    // A call around this one reads these results while it gathers its own.
    hidden["ORA$CACHE$"] = rtl::Variant("{" + cache + "}");
    std::string type = ResultType(results);
    if (type.empty()) return "NULL";
    return "CAST(((SELECT CAST(:ORA$CACHE$ AS jsonb)) ->> ('" + tag + "' || " + key + ")) AS " +
           type + ")";
  }

  IConnection& conn_;
  std::string sql_;
  std::vector<Translation::Call> calls_;
  CallFunction call_;
  TableFunction table_;
  bool tables_ = false;   // TABLE() among the calls
  bool stepped_ = false;  // inner_ is being read
  std::vector<std::string> names_;
  std::vector<rtl::Variant> values_;
  StatementLease inner_;
  StatementLease shape_;
};

}  // namespace

StatementLease PrepareWithCalls(IConnection& conn, const Translation& t, CallFunction call) {
  return PrepareWithCalls(conn, t, std::move(call), nullptr);
}

StatementLease PrepareWithCalls(IConnection& conn, const Translation& t, CallFunction call,
                                TableFunction table) {
  return StatementLease(
      std::make_shared<CallingStatement>(conn, t, std::move(call), std::move(table)));
}

}  // namespace data
