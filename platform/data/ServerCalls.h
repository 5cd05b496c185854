#pragma once
// Stored functions of the host inside SQL on the server. The server cannot
// call back into this process, so the calls of a statement
// (Translation::calls) are worked out before it runs:
//   - a call whose arguments read no column runs once, with the arguments'
//     values, and its result is bound in its place;
//   - a call on columns runs once for each distinct set of arguments the
//     rows hold (read first from the rows of the query around the call), and
//     the statement reads each row's result from that table of results.
// The stand-ins therefore stay C++ on either engine.
#include <functional>
#include <string>
#include <vector>

#include "platform/data/Driver.h"
#include "platform/data/OracleDialect.h"

namespace data {

using CallFunction =
    std::function<rtl::Variant(const std::string& routine, const std::vector<rtl::Variant>& args)>;

// The rows of a pipelined function for one call (args given), or only its
// columns (args null). Types are Oracle types, "" where not declared.
struct TableRows {
  std::vector<std::string> columns;  // upper-case
  std::vector<std::string> types;
  std::vector<std::vector<rtl::Variant>> rows;
};
using TableFunction =
    std::function<TableRows(const std::string& routine, const std::vector<rtl::Variant>* args)>;

// A statement of t (which has calls) on conn; calls run through call.
StatementLease PrepareWithCalls(IConnection& conn, const Translation& t, CallFunction call);
// The same with TABLE(routine(args)) in FROM: the rows come from table, run
// once with the arguments' values, and the statement reads them as a derived
// table whose columns keep their types, empty or not.
StatementLease PrepareWithCalls(IConnection& conn, const Translation& t, CallFunction call,
                                TableFunction table);

}  // namespace data
