// ORDER BY sorts NULL as Oracle does (the largest value: last going up, first going down) on
// both engines, also where a column that refuses NULL is read through an outer join, which gives
// it NULL on the rows it leaves empty.
#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"
#include "platform/data/DBTables.h"
#include "platform/data/OracleDialect.h"
#include "platform/data/Session.h"

using namespace data;

namespace {

class NullsOrderTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    db.Execute(
        "CREATE TABLE ZELTA_VEN.LOTE (CODIGO NUMBER(10) NOT NULL, GRUPO NUMBER(5),"
        " CONSTRAINT PK_LOTE PRIMARY KEY (CODIGO))");
    db.Execute(
        "CREATE TABLE ZELTA_VEN.GRUPO (CODIGO NUMBER(5) NOT NULL, NOME VARCHAR2(20) NOT NULL)");
    db.Execute("CREATE INDEX ZELTA_VEN.IX_LOTE_GRUPO ON ZELTA_VEN.LOTE (GRUPO, CODIGO)");
    db.Execute("CREATE TABLE FAIXA (CODIGO NUMBER(5) NOT NULL)");
    for (const char* lote : {"(1, 20)", "(2, NULL)", "(3, 10)", "(4, NULL)", "(5, 10)"})
      db.Execute(std::string("INSERT INTO ZELTA_VEN.LOTE (CODIGO, GRUPO) VALUES ") + lote);
    db.Execute("INSERT INTO ZELTA_VEN.GRUPO (CODIGO, NOME) VALUES (10, 'DEZ')");
    db.Execute("INSERT INTO ZELTA_VEN.GRUPO (CODIGO, NOME) VALUES (20, 'VINTE')");
  }
};

TEST_F(NullsOrderTest, NullsSortLastGoingUpAndFirstGoingDown) {
  struct Case {
    const char* sql;
    const char* rows;
  };
  // Lots 2 and 4 have no group.
  for (const Case& c : std::initializer_list<Case>{
           {"SELECT L.CODIGO FROM ZELTA_VEN.LOTE L ORDER BY L.GRUPO, L.CODIGO", "3;5;1;2;4"},
           {"SELECT L.CODIGO FROM ZELTA_VEN.LOTE L ORDER BY L.GRUPO DESC, L.CODIGO DESC",
            "4;2;1;5;3"},
           {"SELECT L.CODIGO FROM ZELTA_VEN.LOTE L ORDER BY L.CODIGO DESC", "5;4;3;2;1"},
           // The group's columns refuse NULL, but the lots without one read them as NULL.
           {"SELECT L.CODIGO FROM ZELTA_VEN.LOTE L LEFT JOIN ZELTA_VEN.GRUPO G"
            " ON G.CODIGO = L.GRUPO ORDER BY G.CODIGO, L.CODIGO",
            "3;5;1;2;4"},
           {"SELECT L.CODIGO FROM ZELTA_VEN.LOTE L LEFT OUTER JOIN ZELTA_VEN.GRUPO G"
            " ON G.CODIGO = L.GRUPO ORDER BY G.NOME DESC, L.CODIGO",
            "2;4;1;3;5"},
           {"SELECT L.CODIGO FROM ZELTA_VEN.LOTE L, ZELTA_VEN.GRUPO G"
            " WHERE G.CODIGO(+) = L.GRUPO ORDER BY G.NOME, L.CODIGO",
            "3;5;1;2;4"},
           {"SELECT L.CODIGO FROM ZELTA_VEN.GRUPO G RIGHT JOIN ZELTA_VEN.LOTE L"
            " ON G.CODIGO = L.GRUPO ORDER BY G.CODIGO DESC, L.CODIGO",
            "2;4;1;3;5"},
           // A query named as a table is not read as the table.
           {"WITH FAIXA AS (SELECT NULL CODIGO FROM DUAL UNION ALL SELECT 7 FROM DUAL)"
            " SELECT F.CODIGO FROM FAIXA F ORDER BY F.CODIGO",
            "7;"},
       })
    EXPECT_EQ(Valores(db, c.sql), c.rows) << c.sql;
}

// Where the column refuses NULL the embedded engine is told nothing of NULLs, so that it reads
// the rows in the order of an index on the columns instead of sorting them.
TEST_F(NullsOrderTest, AColumnThatRefusesNullIsSortedByItsIndex) {
  Session& s = db.GetSession();
  const std::string sql =
      s.Translate("SELECT L.CODIGO FROM ZELTA_VEN.LOTE L WHERE L.GRUPO = 10 ORDER BY L.CODIGO")
          .sql;
  if (s.Embedded()) {
    EXPECT_EQ(sql.find("NULLS"), std::string::npos) << sql;
  }
  EXPECT_EQ(Valores(db, "SELECT L.CODIGO FROM ZELTA_VEN.LOTE L WHERE L.GRUPO = 10"
                        " ORDER BY L.CODIGO DESC"),
            "5;3");
}

}  // namespace
