#include "platform/data/StoredCode.h"

#include <cctype>
#include <cstdio>

#include "platform/data/DB.h"
#include "platform/data/DBTables.h"
#include "platform/data/Names.h"
#include "platform/data/OracleDialect.h"
#include "platform/data/Session.h"

namespace data {
namespace {

// Exact name first; a name without its schema resolves when exactly one
// registered name ends with it (the host's public synonyms).
template <typename T>
const T* FindByName(const std::map<std::string, T>& all, const std::string& name) {
  std::string n = UpperName(name);
  auto it = all.find(n);
  if (it != all.end()) return &it->second;
  const T* found = nullptr;
  std::string suffix = "." + n;
  for (const auto& [key, routine] : all) {
    if (key.size() > suffix.size() &&
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0) {
      if (found) return nullptr;  // ambiguous
      found = &routine;
    }
  }
  return found;
}

}  // namespace

int StoredCall::IndexOf(const std::string& name) const {
  std::string n = UpperName(name);
  for (size_t i = 0; i < args_.size(); ++i)
    if (UpperName(args_[i].Name) == n) return static_cast<int>(i);
  return -1;
}

const rtl::Variant& StoredCall::Arg(int i) const {
  if (i < 0 || i >= Count())
    throw EDatabaseError("ORA-06550: PLS-00306: wrong number or types of arguments in call to '" +
                         routine_ + "'");
  return args_[static_cast<size_t>(i)].Value;
}

const rtl::Variant& StoredCall::Arg(const std::string& name) const {
  int i = IndexOf(name);
  if (i < 0)
    throw EDatabaseError("ORA-06550: PLS-00306: wrong number or types of arguments in call to '" +
                         routine_ + "'");
  return args_[static_cast<size_t>(i)].Value;
}

bool StoredCall::HasArg(const std::string& name) const {
  return IndexOf(name) >= 0;
}

void StoredCall::SetOut(int i, const rtl::Variant& value) {
  if (i < 0 || i >= Count())
    throw EDatabaseError("ORA-06550: PLS-00306: wrong number or types of arguments in call to '" +
                         routine_ + "'");
  args_[static_cast<size_t>(i)].Value = value;
}

void StoredCall::SetOut(const std::string& name, const rtl::Variant& value) {
  int i = IndexOf(name);
  if (i < 0)
    throw EDatabaseError("ORA-06550: PLS-00306: wrong number or types of arguments in call to '" +
                         routine_ + "'");
  args_[static_cast<size_t>(i)].Value = value;
}

void StoredCodeRegistry::Register(const std::string& name, StoredRoutine routine) {
  std::string n = UpperName(name);
  routines_[n] = std::move(routine);
  if (sql_.erase(n)) ++sqlGeneration_;
  ++generation_;
}

void StoredCodeRegistry::Unregister(const std::string& name) {
  std::string n = UpperName(name);
  routines_.erase(n);
  if (sql_.erase(n)) ++sqlGeneration_;
  ++generation_;
}

std::pair<std::string, std::string> SqlFunctionParam(const std::string& routine,
                                                     const std::string& param) {
  std::string text = UpperName(param);
  size_t b = text.find_first_not_of(' ');
  size_t e = b == std::string::npos ? b : text.find(' ', b);
  size_t t = e == std::string::npos ? e : text.find_first_not_of(' ', e);
  if (t == std::string::npos)
    throw EDatabaseError("Function " + UpperName(routine) + ": parameter '" + param +
                         "' needs a name and a type");
  std::string name = text.substr(b, e - b);
  std::string type = text.substr(t, text.find_last_not_of(' ') - t + 1);
  bool plain = !std::isdigit(static_cast<unsigned char>(name[0]));
  for (char ch : name) plain = plain && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_');
  if (!plain || name.compare(0, 4, "ORA$") == 0)
    throw EDatabaseError("Function " + UpperName(routine) + ": invalid parameter '" + param + "'");
  return {name, type};
}

std::string SqlFunctionMark(const SqlFunction& f) {
  std::uint64_t h = 1469598103934665603ULL;
  auto add = [&h](const std::string& text) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    h = (h ^ 0xff) * 1099511628211ULL;
  };
  for (const std::string& p : f.params) add(UpperName(p));
  const int count = static_cast<int>(f.params.size());
  add(std::to_string(f.required < 0 || f.required > count ? count : f.required));
  add(UpperName(f.result));
  add(f.sql);
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

void StoredCodeRegistry::RegisterSql(const std::string& name, SqlFunction function) {
  std::string n = UpperName(name);
  std::vector<std::pair<std::string, std::string>> params;
  for (const std::string& p : function.params) params.push_back(SqlFunctionParam(n, p));
  const int count = static_cast<int>(params.size());
  if (function.required < 0 || function.required > count) function.required = count;
  const int required = function.required;
  const std::string sql = function.sql;
  // On the server a bind whose value is NULL tells no type: each parameter is read as the
  // type it is declared, as the server's own function reads it.
  std::string typed;
  for (const SqlToken& t : TokenizeSql(sql)) {
    int k = -1;
    for (size_t i = 0; t.kind == TokenKind::Bind && i < params.size(); ++i)
      if (params[i].first == t.upper) k = static_cast<int>(i);
    if (k < 0) {
      typed += t.text;
      continue;
    }
    const std::string& type = params[static_cast<size_t>(k)].second;
    typed += "CAST(" + t.text + " AS " +
             (type == "VARCHAR2" ? std::string("VARCHAR2(4000)") : type) + ")";
  }
  // Blocks and stored procedures run the query as a statement of the caller's session.
  routines_[n] = [n, params, required, sql, typed](StoredCall& call) {
    if (call.Count() < required || call.Count() > static_cast<int>(params.size()))
      throw EDatabaseError("ORA-06550: PLS-00306: wrong number or types of arguments in call to '" +
                           n + "'");
    TQuery q(&call.Database());
    q.SetSQLText(call.Database().GetSession().Embedded() ? sql : typed);
    for (size_t i = 0; i < params.size(); ++i) {
      TParam* p = q.Params().FindParam(params[i].first);
      if (!p) continue;
      rtl::Variant v =
          static_cast<int>(i) < call.Count() ? call.Arg(static_cast<int>(i)) : rtl::Variant();
      if (!v.IsNull() && params[i].second == "DATE") v = rtl::Variant(v.AsDateTime());
      if (v.IsNull())
        p->SetDataType(params[i].second == "DATE"     ? ftDateTime
                       : params[i].second == "NUMBER" ? ftFloat
                                                      : ftString);
      p->SetValue(v);
    }
    q.Open();
    return q.Eof() ? rtl::Variant() : q.Fields()[0]->Value();
  };
  sql_[n] = std::move(function);
  ++generation_;
  ++sqlGeneration_;
}

const SqlFunction* StoredCodeRegistry::FindSql(const std::string& name) const {
  if (sql_.empty()) return nullptr;
  std::string n = UpperName(name);
  auto it = sql_.find(n);
  if (it != sql_.end()) return &it->second;
  if (routines_.count(n)) return nullptr;
  // A synonym: the one routine the name ends, when that one is query-written.
  const std::string suffix = "." + n;
  const SqlFunction* found = nullptr;
  for (const auto& [key, routine] : routines_) {
    if (key.size() > suffix.size() &&
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0) {
      if (found) return nullptr;
      auto s = sql_.find(key);
      if (s == sql_.end()) return nullptr;
      found = &s->second;
    }
  }
  return found;
}

bool StoredCodeRegistry::Contains(const std::string& name) const {
  return Find(name) != nullptr;
}

const StoredRoutine* StoredCodeRegistry::Find(const std::string& name) const {
  return FindByName(routines_, name);
}

std::vector<std::string> StoredCodeRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& kv : routines_) names.push_back(kv.first);
  return names;
}

void StoredCodeRegistry::RegisterPipelined(const std::string& name, PipelinedRoutine routine) {
  pipelined_[UpperName(name)] = std::move(routine);
  ++generation_;
}

const PipelinedRoutine* StoredCodeRegistry::FindPipelined(const std::string& name) const {
  return FindByName(pipelined_, name);
}

std::vector<std::vector<rtl::Variant>> StoredCodeRegistry::CallPipelined(StoredCall& call) const {
  const PipelinedRoutine* r = FindPipelined(call.Routine());
  if (!r)
    throw EDatabaseError("ORA-00904: \"" + UpperName(call.Routine()) + "\": invalid identifier");
  if (call.Count() > r->argCount)
    throw EDatabaseError("ORA-06553: PLS-00306: wrong number or types of arguments in call to '" +
                         UpperName(call.Routine()) + "'");
  while (call.Count() < r->argCount) call.Args().push_back(StoredArg{});
  if (OnCall) OnCall(call);
  if (!r->rows) return {};
  return r->rows(call);
}

std::vector<PipelinedColumn> PipelinedColumns(const std::string& routine,
                                              const PipelinedRoutine& r) {
  std::vector<PipelinedColumn> out;
  for (const std::string& c : r.columns) {
    std::string text = UpperName(c);
    size_t b = text.find_first_not_of(' ');
    size_t e = b == std::string::npos ? b : text.find(' ', b);
    PipelinedColumn col;
    col.name = b == std::string::npos ? "" : text.substr(b, e == std::string::npos ? e : e - b);
    if (e != std::string::npos) {
      size_t t = text.find_first_not_of(' ', e);
      size_t te = text.find_last_not_of(' ');
      if (t != std::string::npos) col.type = text.substr(t, te - t + 1);
    }
    bool plain = !col.name.empty() && !std::isdigit(static_cast<unsigned char>(col.name[0]));
    for (char ch : col.name)
      plain = plain && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '$');
    if (!plain)
      throw EDatabaseError("Pipelined function " + UpperName(routine) + ": invalid column '" + c +
                           "'");
    out.push_back(std::move(col));
  }
  if (out.empty())
    throw EDatabaseError("Pipelined function " + UpperName(routine) + " has no columns");
  return out;
}

rtl::Variant StoredCodeRegistry::Call(StoredCall& call) const {
  // SCHEMA.PKG.FN@MASTER comes as MASTER_SCHEMA.PKG.FN: the same routine run
  // in the master database, every name it reads read through the link.
  const std::string& routine = call.Routine();
  if (routine.size() > 7 && UpperName(routine.substr(0, 7)) == "MASTER_" &&
      routine.find('.') != std::string::npos) {
    Session& session = call.Database().GetSession();
    if (!session.HasMasterLink())
      throw EDatabaseError("ORA-02019: connection description for remote database not found");
    StoredCall inner(call.Database(), routine.substr(7), call.Args());
    session.EnterMaster();
    rtl::Variant result;
    try {
      result = Call(inner);
    } catch (...) {
      session.LeaveMaster();
      throw;
    }
    session.LeaveMaster();
    call.Args() = inner.Args();
    return result;
  }
  if (OnCall) OnCall(call);
  const StoredRoutine* r = Find(call.Routine());
  if (!r)
    throw EDatabaseError("ORA-06550: line 1, column 7:\nPLS-00201: identifier '" +
                         UpperName(call.Routine()) + "' must be declared");
  return (*r)(call);
}

void RaiseApplicationError(int code, const std::string& text) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "ORA-%05d: ", code < 0 ? -code : code);
  throw EDatabaseError(buf + text);
}

}  // namespace data
