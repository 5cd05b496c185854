#include <gtest/gtest.h>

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
  EXPECT_EQ(OracleStyleMessage("no such table: X", 1, ""), "no such table: X");
  EXPECT_EQ(OracleStyleMessage("database is locked", 5, "").substr(0, 10), "ORA-00054:");
}

TEST_F(ErrorMappingTest, TwoStatementsInOneTextAreRefusedNotHalfRun) {
  EXPECT_THROW(db.Execute("DELETE FROM CLIENTE WHERE CODIGO = 1; DELETE FROM CLIENTE"),
               EDatabaseError);
  EXPECT_EQ(Count(db), 5);
  db.Execute("DELETE FROM CLIENTE WHERE CODIGO = 1; -- fim");
  EXPECT_EQ(Count(db), 4);
}
