#pragma once
// The Oracle built-ins, sequences and stored-function calls as SQLite
// functions, for SQL translated by OracleDialect.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

struct sqlite3;

namespace data {

// A pipelined function read as TABLE(pkg.fn(args)) in FROM.
struct OracleTableFunction {
  std::vector<std::string> columns;  // the row type's columns, upper-case
  int argCount = 0;                  // arguments not given are NULL
  std::function<std::vector<std::vector<rtl::Variant>>(const std::vector<rtl::Variant>& args)> rows;
  // Declared types of the columns ("DATE", "NUMBER"), read by the caller as
  // a table column's; empty or "" where not given.
  std::vector<std::string> types;
};

struct OracleHooks {
  // A stored function used inside SQL; routine is upper-case dotted
  // (ZELTA.PKG_ERRO.MENSAGEM_ERRO, QUANTIDADE_NOTAS_ROMANEIO). An exception
  // thrown here becomes the statement's error with the same text.
  std::function<rtl::Variant(const std::string& routine, const std::vector<rtl::Variant>& args)>
      callFunction;
  std::function<std::string()> user;    // USER
  std::function<rtl::TDateTime()> now;  // SYSDATE
  std::function<long long()> uid;       // UID; unset: a stable number made from USER
  // Pipelined functions by upper-case dotted name
  // (ZELTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO).
  std::map<std::string, OracleTableFunction> tableFunctions;
};

// Makes one more pipelined function readable on a prepared connection.
void RegisterOracleTableFunction(sqlite3* db, const std::string& routine, OracleTableFunction fn);

// The SQLite table-valued function that stands for TABLE(routine(...)).
std::string TableFunctionName(const std::string& routine);

// Name of the table that holds the sequences (NAME, LAST_VALUE, INCREMENT_BY).
inline constexpr const char* kSequenceTable = "ORA_SEQUENCE";

// Registers the Oracle built-ins as SQLite functions, makes LIKE
// case-sensitive, and creates the one-row table DUAL and the sequence table
// when missing. Call once per connection, before any translated statement.
// Throws rtl::Exception when SQLite refuses. The functions keep statements
// prepared on the connection: call the returned release before closing it.
[[nodiscard]] std::function<void()> PrepareOracleConnection(sqlite3* db, OracleHooks hooks);
// The dictionary views that read the host's tables (ALL_USERS): made once their table exists,
// dropped when it is gone. Run when a connection opens and after each table DDL.
void PrepareDictionaryViews(sqlite3* db);

// Oracle format models, session NLS (decimal ',', group '.', currency 'R$').
// Exposed for the data layer's own conversions; throw rtl::Exception with the
// ORA- text Oracle gives.
std::string OracleDateToChar(rtl::TDateTime d, const std::string& format);
rtl::TDateTime OracleToDate(const std::string& text, const std::string& format);
// As above; a model without year or month takes them from today (the
// session's clock), as Oracle does.
rtl::TDateTime OracleToDate(const std::string& text, const std::string& format,
                            rtl::TDateTime today);
std::string OracleNumberToChar(double value, const std::string& format);
double OracleToNumber(const std::string& text, const std::string& format);
// The same reading, as plain decimal text ("-1234.56") that keeps every digit.
std::string OracleNumberText(const std::string& text, const std::string& format);
// Oracle's own text of a number (implicit conversion): ',' as the decimal
// character, no leading zero before it.
std::string OracleNumberToText(double value);

// Half away from zero on the value's shortest decimal form (ROUND(2.675,2) = 2.68).
double OracleRound(double value, int digits);

}  // namespace data
