#pragma once
// Oracle keeps a column's declared type whatever is written into it; SQLite
// stores what it is given. Triggers per table bring each written value to
// the declared type: text into DATE and NUMBER is converted as the session's
// formats read it, NUMBER(p,s) is rounded to s decimals, and values that
// Oracle would refuse (bad number or date, text longer than VARCHAR2(n),
// number beyond its precision) fail the statement with Oracle's error.
#include <functional>
#include <string>

namespace data {

class IConnection;

// (Re)creates the type triggers of a table from its declared column types.
// table is the SQLite name (ZELTA_VEN__PEDIDO); temp: the connection's TEMP
// table of that name (a session table's copy), not one it hides.
void ApplyColumnTypes(IConnection& conn, const std::string& table, bool temp = false);

// Runs a CREATE TABLE or ALTER TABLE of table and brings its type triggers up
// to date. An ALTER runs without them: SQLite refuses to drop a column a
// trigger names.
void RunTableDdl(IConnection& conn, bool alter, const std::string& table,
                 const std::function<void()>& run);

}  // namespace data
