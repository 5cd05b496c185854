#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "DataFixture.h"
#include "platform/data/DBTables.h"
#include "platform/data/SqliteDriver.h"

using namespace data;

class ErrorMappingTest : public DataFixture {};

TEST_F(ErrorMappingTest, ConstraintErrorsUseOracleWording) {
  struct Case {
    const char* sql;
    int code;
    const char* text;
  } cases[] = {
      {"INSERT INTO CLIENTE (CODIGO, NOME) VALUES (1, 'dup')", 1,
       "ORA-00001: unique constraint (\"CLIENTE\".\"CODIGO\") violated"},
      {"INSERT INTO CLIENTE (CODIGO) VALUES (99)", 1400,
       "ORA-01400: cannot insert NULL into (\"CLIENTE\".\"NOME\")"},
  };
  for (const Case& c : cases) {
    try {
      db.Execute(c.sql);
      ADD_FAILURE() << c.sql;
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.ErrorCode(), c.code) << c.sql;
      EXPECT_STREQ(e.what(), c.text);
    }
  }
}

TEST(ErrorMapping, SchemaTablesGetTheirOwnerBack) {
  EXPECT_EQ(OracleStyleMessage("NOT NULL constraint failed: ZELTA_VEN__ROMANEIO.DATA", 1299, ""),
            "ORA-01400: cannot insert NULL into (\"ZELTA_VEN\".\"ROMANEIO\".\"DATA\")");
  EXPECT_EQ(OracleStyleMessage("database is locked", 5, "").substr(0, 10), "ORA-00054:");
}

// Every engine error comes out as an Oracle error, with the engine's table names back in
// their Oracle form; errors raised as Oracle errors keep their text.
TEST(ErrorMapping, EngineErrorsGetAnOracleCode) {
  struct Case {
    const char* message;
    int code;
    const char* expected;
  } cases[] = {
      {"no such table: ZELTA__ZELTA_SESSION", 1,
       "ORA-00942: table or view does not exist (\"ZELTA\".\"ZELTA_SESSION\")"},
      {"no such column: X.NOME", 1, "ORA-00904: \"X\".\"NOME\": invalid identifier"},
      {"attempt to write a readonly database", 8,
       "ORA-16000: database open for read-only access (attempt to write a readonly database)"},
      {"database disk image is malformed", 11,
       "ORA-01578: ORACLE data block corrupted (database disk image is malformed)"},
      {"file is not a database", 26,
       "ORA-01157: cannot identify/lock data file (file is not a database)"},
      {"near \"SELEC\": syntax error", 1,
       "ORA-00900: invalid SQL statement (near \"SELEC\": syntax error)"},
      {"ORA-20001: Cliente bloqueado", 1, "ORA-20001: Cliente bloqueado"},
      {"something odd", 21, "ORA-00600: internal error code, arguments: [21], [something odd]"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OracleStyleMessage(c.message, c.code, ""), c.expected) << c.message;
}

// The same from a real database: a file opened read-only, and one whose pages are damaged.
TEST(ErrorMapping, ReadOnlyAndDamagedFilesGiveOracleErrors) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("zelta_errors_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string file = (dir / "dados.db").string();
  {
    TDatabase db;
    db.Params().SetValue("DATABASE NAME", file);
    db.Open();
    db.Execute("CREATE TABLE ZELTA.NOTAS (NUMERO NUMBER(9), OBS VARCHAR2(4000))");
    for (int i = 0; i < 200; ++i)
      db.Execute("INSERT INTO ZELTA.NOTAS VALUES (" + std::to_string(i) +
                 ", RPAD('x', 2000, 'y'))");
  }
  auto errorOf = [](const std::string& name, const std::string& sql) {
    try {
      TDatabase db;
      db.Params().SetValue("DATABASE NAME", name);
      db.Open();
      db.Execute(sql);
    } catch (const EDatabaseError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  std::string readOnly = errorOf("file:" + file + "?mode=ro", "DELETE FROM ZELTA.NOTAS");
  EXPECT_EQ(readOnly.substr(0, 10), "ORA-16000:") << readOnly;
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096 * 3);
    for (int i = 0; i < 4096 * 20; ++i) f.put('\x5A');
  }
  std::string damaged = errorOf(file, "SELECT SUM(LENGTH(OBS)) FROM ZELTA.NOTAS");
  EXPECT_EQ(damaged.substr(0, 10), "ORA-01578:") << damaged;
  fs::remove_all(dir);
}

TEST_F(ErrorMappingTest, TwoStatementsInOneTextAreRefusedNotHalfRun) {
  EXPECT_THROW(db.Execute("DELETE FROM CLIENTE WHERE CODIGO = 1; DELETE FROM CLIENTE"),
               EDatabaseError);
  EXPECT_EQ(Count(db), 5);
  db.Execute("DELETE FROM CLIENTE WHERE CODIGO = 1; -- fim");
  EXPECT_EQ(Count(db), 4);
}
