#pragma once
// Anonymous PL/SQL blocks broken into steps the session runs one by one.
//
// How to run the steps (executor contract):
//   - Run the steps whose onError is false, in order.
//   - If one of them throws, run the steps whose onError is true, in order
//     (the block's "EXCEPTION WHEN OTHERS THEN" handler). A step of kind Raise
//     throws the original error again; a handler without Raise swallows it, as
//     Oracle does, and the block ends normally. Without onError steps the
//     error simply propagates.
//   The replication pattern
//     BEGIN ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE; <dml>;
//           ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;
//     EXCEPTION WHEN OTHERS THEN ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE; RAISE; END;
//   therefore comes out as Call, Sql, Call, then Call(onError), Raise(onError).
//
// Step kinds:
//   Call     routine(args): a stored procedure.
//   Assign   :target := routine(args). When the right side is not a plain call,
//            routine is empty and args holds one Expr with the Oracle expression
//            (evaluate it as "SELECT <expr> FROM DUAL").
//   Sql      a DML (or LOCK TABLE) statement; sql is Oracle text for
//            OracleDialect::Translate, its binds are the block's binds.
//   Commit, Rollback, Null, Raise.
//
// Variables of a DECLARE section become binds of their own (upper-case) name:
// "v NUMBER := f(:a);" gives the step V := f(:A) and later uses of v read :V,
// so the executor creates them like any other out bind. "SELECT x INTO v
// FROM ..." is an Assign of the scalar sub-query "(SELECT x FROM ...)"; a
// missing row gives NULL rather than NO_DATA_FOUND.
#include <string>
#include <vector>

namespace data {

struct BlockArg {
  enum class Kind { Bind, Expr } kind = Kind::Expr;
  std::string name;  // upper-case formal name of "name => value", else empty
  std::string bind;  // upper-case bind name without colon, for Bind
  std::string expr;  // Oracle expression text, for Expr
};

struct BlockStep {
  enum class Kind { Call, Assign, Sql, Commit, Rollback, Null, Raise } kind = Kind::Null;
  std::string routine;  // upper-case dotted, e.g. ZELTA.PKG_ZELTA.SET_EMPRESA
  std::vector<BlockArg> args;
  std::string target;    // upper-case out bind of Assign, without colon
  std::string sql;       // Oracle text of Sql steps
  bool onError = false;  // part of the WHEN OTHERS handler
};

// Accepts [DECLARE variables] BEGIN ... [EXCEPTION WHEN OTHERS THEN ...] END;
// Throws rtl::Exception naming the construct on what it does not take (IF,
// loops, nested blocks, cursors, other handlers).
std::vector<BlockStep> ParseBlock(const std::string& blockText);

}  // namespace data
