#include "platform/data/StoredCode.h"

#include <cctype>
#include <cstdio>

#include "platform/data/DB.h"
#include "platform/data/DBTables.h"
#include "platform/data/Names.h"
#include "platform/data/Session.h"

namespace data {
namespace {}  // namespace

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
  routines_[UpperName(name)] = std::move(routine);
}

void StoredCodeRegistry::Unregister(const std::string& name) {
  routines_.erase(UpperName(name));
}

bool StoredCodeRegistry::Contains(const std::string& name) const {
  return Find(name) != nullptr;
}

const StoredRoutine* StoredCodeRegistry::Find(const std::string& name) const {
  std::string n = UpperName(name);
  auto it = routines_.find(n);
  if (it != routines_.end()) return &it->second;
  const StoredRoutine* found = nullptr;
  std::string suffix = "." + n;
  for (const auto& [key, routine] : routines_) {
    if (key.size() > suffix.size() &&
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0) {
      if (found) return nullptr;  // ambiguous
      found = &routine;
    }
  }
  return found;
}

std::vector<std::string> StoredCodeRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& kv : routines_) names.push_back(kv.first);
  return names;
}

void StoredCodeRegistry::RegisterPipelined(const std::string& name, PipelinedRoutine routine) {
  pipelined_[UpperName(name)] = std::move(routine);
}

const PipelinedRoutine* StoredCodeRegistry::FindPipelined(const std::string& name) const {
  std::string n = UpperName(name);
  auto it = pipelined_.find(n);
  if (it != pipelined_.end()) return &it->second;
  const PipelinedRoutine* found = nullptr;
  std::string suffix = "." + n;
  for (const auto& [key, routine] : pipelined_) {
    if (key.size() > suffix.size() &&
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0) {
      if (found) return nullptr;  // ambiguous
      found = &routine;
    }
  }
  return found;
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
