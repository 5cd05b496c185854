#pragma once
// Registry of the host's stored code: anonymous blocks, TStoredProc and
// functions used inside SQL reach C++ stand-ins by upper-case dotted name
// ("ZELTA.PKG_ZELTA.SET_EMPRESA"). The registry belongs to the session, so a
// module that takes over the host's session sees the host's stand-ins.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Variant.h"

namespace data {

class TDatabase;

struct StoredArg {
  std::string Name;  // "P_EMPRESA" for named notation, "" for positional
  rtl::Variant Value;
  bool Out = false;  // the routine may write it back
};

class StoredCall {
 public:
  StoredCall(TDatabase& db, std::string routine, std::vector<StoredArg> args)
      : db_(db), routine_(std::move(routine)), args_(std::move(args)) {}

  TDatabase& Database() const { return db_; }
  const std::string& Routine() const { return routine_; }

  int Count() const { return static_cast<int>(args_.size()); }
  // By position (0-based) or by name given in the call; throws when absent.
  const rtl::Variant& Arg(int i) const;
  const rtl::Variant& Arg(const std::string& name) const;
  bool HasArg(const std::string& name) const;
  // Writes an out argument (the caller copies it to its bind or param).
  void SetOut(int i, const rtl::Variant& value);
  void SetOut(const std::string& name, const rtl::Variant& value);

  std::vector<StoredArg>& Args() { return args_; }
  const std::vector<StoredArg>& Args() const { return args_; }

 private:
  int IndexOf(const std::string& name) const;

  TDatabase& db_;
  std::string routine_;
  std::vector<StoredArg> args_;
};

// A procedure returns a null Variant; a function returns its result.
using StoredRoutine = std::function<rtl::Variant(StoredCall&)>;

// A function of the host whose rule is one query of the Oracle dialect over its arguments,
// which it reads as binds of the parameters' names (:TITULO). Its value is the first column of
// the first row, NULL without a row. The statements that call it run it where the data is: the
// embedded engine as a function of the connection over the query prepared once, the server as
// a function of its own made from the same text (TDatabase::CreateServerFunction). Blocks and
// stored procedures call it as any routine.
struct SqlFunction {
  // "TITULO NUMBER", "DATA DATE", "NOME VARCHAR2": name and Oracle type, in call order.
  std::vector<std::string> params;
  // Arguments a call must give; the later ones are NULL when left out.
  int required = -1;   // -1: all of them
  std::string result;  // Oracle type of the value: NUMBER, DATE or VARCHAR2
  std::string sql;
};

// A pipelined function, read as TABLE(pkg.fn(args)) in FROM: the columns of
// its row type and its rows for one call (arguments not given are NULL).
// A column is "NAME" or "NAME TYPE" with an Oracle type ("PRECO NUMBER",
// "VALIDADE DATE", "NOME VARCHAR2(60)"): with the type, an empty result or a
// column of NULLs still compares and sums as its type does on the server, and
// a date column reads as a date. Without it the values tell the type.
struct PipelinedRoutine {
  std::vector<std::string> columns;  // upper-case, in the row type's order
  int argCount = 0;
  std::function<std::vector<std::vector<rtl::Variant>>(StoredCall&)> rows;
};

struct PipelinedColumn {
  std::string name;  // upper-case
  std::string type;  // upper-case Oracle type as written, "" when not given
};
// The columns of a routine with their types; throws EDatabaseError on a
// column that is not a plain name.
std::vector<PipelinedColumn> PipelinedColumns(const std::string& routine,
                                              const PipelinedRoutine& r);

class StoredCodeRegistry {
 public:
  // Names are stored upper-case; registering a name again replaces it.
  void Register(const std::string& name, StoredRoutine routine);
  void Unregister(const std::string& name);
  bool Contains(const std::string& name) const;
  // Exact name first; a name without its schema resolves when exactly one
  // registered routine ends with it (the host's public synonyms).
  const StoredRoutine* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

  // Pipelined functions, by upper-case dotted name; registering again replaces.
  void RegisterPipelined(const std::string& name, PipelinedRoutine routine);
  // Exact name first, then a name without its schema, as Find.
  const PipelinedRoutine* FindPipelined(const std::string& name) const;
  // The rows of one call (arguments not given are NULL); an unknown name
  // raises ORA-00904, too many arguments PLS-00306.
  std::vector<std::vector<rtl::Variant>> CallPipelined(StoredCall& call) const;
  const std::map<std::string, PipelinedRoutine>& Pipelined() const { return pipelined_; }

  // A function written as a query (SqlFunction): registered under the name as any routine,
  // and kept so that the statements calling it run it inside the engine. Registering the name
  // again with Register replaces both.
  void RegisterSql(const std::string& name, SqlFunction function);
  // The query-written function the name stands for now (exact name first, then a name
  // without its schema, as Find); nullptr when it is none or was replaced by other code.
  const SqlFunction* FindSql(const std::string& name) const;
  const std::map<std::string, SqlFunction>& SqlFunctions() const { return sql_; }
  // Changes with every registration and removal, so that what was worked out from the
  // registry is worked out again.
  std::uint64_t Generation() const { return generation_; }
  // Changes only when the query-written functions do.
  std::uint64_t SqlGeneration() const { return sqlGeneration_; }

  // Runs the routine; an unknown name raises ORA-06550 / PLS-00201.
  rtl::Variant Call(StoredCall& call) const;

  // Seen before every call (tests watch what the modules ask of the host).
  std::function<void(const StoredCall&)> OnCall;

 private:
  std::map<std::string, StoredRoutine> routines_;
  std::map<std::string, PipelinedRoutine> pipelined_;
  std::map<std::string, SqlFunction> sql_;
  std::uint64_t generation_ = 0;
  std::uint64_t sqlGeneration_ = 1;
};

// The parameter's name and Oracle type of one SqlFunction::params entry ("TITULO", "NUMBER");
// throws EDatabaseError on an entry that is no plain name followed by a type.
std::pair<std::string, std::string> SqlFunctionParam(const std::string& routine,
                                                     const std::string& param);
// A mark of the function's whole text (parameters, type, query): the server keeps it beside
// the function it made, so that a function made from another text is never taken for it.
std::string SqlFunctionMark(const SqlFunction& f);

// Raises the Oracle application error a stand-in gives (RAISE_APPLICATION_ERROR):
// EDatabaseError "ORA-20001: text".
[[noreturn]] void RaiseApplicationError(int code, const std::string& text);

}  // namespace data
