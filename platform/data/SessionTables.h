#pragma once
// Session tables: Oracle's global temporary tables (ON COMMIT PRESERVE ROWS),
// whose rows each session sees and changes alone.
//
// The database keeps each as an ordinary table of its schema that is never
// written (the template) and lists it among its session tables. Every
// connection makes, when it opens, a copy of its own of each listed table,
// which goes with the connection: rows of a session that ended never show up
// in another. Statements name the table as on Oracle and read and write the
// copy, SCHEMA__TABLE: on the embedded engine a TEMP table that hides the
// template, on the server pg_temp.schema__table. DDL reaches the template;
// the connection's copy follows it (made again, empty, after an ALTER).
// Connections opened before a table became a session table still see the
// template until they are opened again.
#include <string>

namespace data {

// What a DDL statement does to a table, read from its Oracle text.
struct TableChange {
  enum class Kind { None, Create, CreateSession, Alter, Drop, Index };
  Kind kind = Kind::None;
  // SCHEMA.TABLE, upper case; MASTER_SCHEMA.TABLE when read through the MASTER link.
  std::string table;
};
TableChange TableChangeOf(const std::string& oracleSql, bool throughMaster);

// The table an INSERT, UPDATE, DELETE or MERGE writes, named as in
// TableChange; "" for any other statement.
std::string WrittenTable(const std::string& oracleSql, bool throughMaster);

// The name of a session table's copy: "ZELTA.CLAUSULA_IN" -> "ZELTA__CLAUSULA_IN".
std::string SessionCopyName(const std::string& table);

}  // namespace data
