// A stored value keeps its column's declared type, as on Oracle, whichever
// way it was written (literal, bound text, block).
#include <gtest/gtest.h>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "tests/platform/data/DataFixture.h"

using namespace data;

namespace {

class ColumnTypesTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    db.Execute(
        "CREATE TABLE ZELTA_VEN.ITEM (CODIGO NUMBER(10), PESO NUMBER, SITUACAO CHAR(1), "
        "EMISSAO DATE, DESCRICAO VARCHAR2(5 CHAR), VALOR NUMBER(15, 2))");
    db.Execute("INSERT INTO ZELTA_VEN.ITEM (CODIGO) VALUES (1)");
  }

  // Value of an expression on client 1 (or on the rows of from) as text and as number.
  std::string Text(const std::string& expr, const std::string& from = "CLIENTE WHERE CODIGO = 1") {
    TQuery q(&db);
    q.SetSQLText("SELECT " + expr + " AS V FROM " + from);
    q.Open();
    return q.FieldByName("V")->AsString();
  }
  double Number(const std::string& expr, const std::string& from = "CLIENTE WHERE CODIGO = 1") {
    TQuery q(&db);
    q.SetSQLText("SELECT " + expr + " AS V FROM " + from);
    q.Open();
    return q.FieldByName("V")->AsFloat();
  }
  // The error text of a statement, "" when it ran.
  std::string ErrorOf(const std::string& sql, TParams* p = nullptr) {
    try {
      db.Execute(sql, p);
    } catch (const EDatabaseError& e) {
      return e.Message();
    }
    return "";
  }
};

const double k17Dec2026 = rtl::EncodeDate(2026, 12, 17).Value;
const double k1030 = rtl::EncodeTime(10, 30, 0).Value;

}  // namespace

// A date-shaped text assigned to a text column stays text; beside a
// comparison it is still read as a date.
TEST_F(ColumnTypesTest, DateShapedTextIsAssignedAsTheColumnWants) {
  db.Execute("UPDATE CLIENTE SET NOME = '17/12/2026', CADASTRO = '17/12/2026' WHERE CODIGO = 1");
  EXPECT_EQ(Text("NOME"), "17/12/2026");
  EXPECT_EQ(Count(db, "CADASTRO = '17/12/2026'"), 1);
  db.Execute(
      "UPDATE CLIENTE SET NOME = CASE WHEN CADASTRO = '17/12/2026' THEN 'dia' ELSE 'outro' END "
      "WHERE CODIGO = 1");
  EXPECT_EQ(Text("NOME"), "dia");
  db.Execute("INSERT INTO CLIENTE (CODIGO, NOME) VALUES (9, '01/02/2027 08:00')");
  EXPECT_EQ(Count(db, "NOME = '01/02/2027 08:00' AND CODIGO = 9"), 0);  // compared as a date
  TQuery q(&db);
  q.SetSQLText("SELECT NOME FROM CLIENTE WHERE CODIGO = 9");
  q.Open();
  EXPECT_EQ(q.FieldByName("NOME")->AsString(), "01/02/2027 08:00");
}

TEST_F(ColumnTypesTest, TextIntoADateColumnIsReadWithTheSessionFormat) {
  struct Case {
    const char* value;
    double expected;
  } cases[] = {{"17/12/2026", k17Dec2026},
               {"17/12/2026 10:30:00", k17Dec2026 + k1030},
               {"17/12/2026 10:30", k17Dec2026 + k1030}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    TParams p;
    p.CreateParam(ftString, "D")->SetAsString(c.value);
    db.Execute("UPDATE CLIENTE SET CADASTRO = :D WHERE CODIGO = 1", &p);
    EXPECT_NEAR(Number("CADASTRO"), c.expected, 1e-6);
    db.Execute("UPDATE ZELTA_VEN.ITEM SET EMISSAO = NULL");
    db.Execute(std::string("BEGIN UPDATE ZELTA_VEN.ITEM SET EMISSAO = '") + c.value + "'; END;");
    EXPECT_NEAR(Number("EMISSAO", "ZELTA_VEN.ITEM"), c.expected, 1e-6);
  }
  db.Execute("INSERT INTO CLIENTE (CODIGO, NOME, CADASTRO) VALUES (7, 'X', '17/12/2026')");
  EXPECT_EQ(Count(db, "CODIGO = 7 AND CADASTRO = TO_DATE('17/12/2026', 'DD/MM/YYYY')"), 1);
}

TEST_F(ColumnTypesTest, TextIntoANumberColumnUsesTheDecimalComma) {
  struct Case {
    const char* value;
    double expected;
  } cases[] = {{"12,5", 12.5}, {"1.234,56", 1234.56}, {" 7 ", 7}, {"-0,25", -0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    TParams p;
    p.CreateParam(ftString, "P")->SetAsString(c.value);
    db.Execute("UPDATE ZELTA_VEN.ITEM SET PESO = :P", &p);
    EXPECT_DOUBLE_EQ(Number("PESO", "ZELTA_VEN.ITEM"), c.expected);
    EXPECT_EQ(Number("PESO * 2", "ZELTA_VEN.ITEM"), c.expected * 2);
  }
}

// Oracle refuses the statement; the row keeps what it had.
TEST_F(ColumnTypesTest, ValuesOracleRefusesFailTheStatement) {
  struct Case {
    const char* sql;
    const char* error;
  } cases[] = {
      {"UPDATE ZELTA_VEN.ITEM SET PESO = 'doze'", "ORA-01722: invalid number"},
      {"UPDATE CLIENTE SET LIMITE = '1,2,3' WHERE CODIGO = 1", "ORA-01722: invalid number"},
      {"UPDATE CLIENTE SET CADASTRO = 'amanha' WHERE CODIGO = 1", "ORA-01858"},
      {"UPDATE CLIENTE SET CADASTRO = '31/02/2026' WHERE CODIGO = 1", "ORA-01847"},
      {"UPDATE CLIENTE SET CADASTRO = '17/13/2026' WHERE CODIGO = 1", "ORA-01843"},
      {"INSERT INTO ZELTA_VEN.ITEM (CODIGO, EMISSAO) VALUES (2, 'x')", "ORA-01858"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(ErrorOf(c.sql).rfind(c.error, 0), 0u) << ErrorOf(c.sql);
  }
  EXPECT_EQ(Number("PESO IS NULL", "ZELTA_VEN.ITEM"), 1);
  EXPECT_EQ(Number("LIMITE"), 100.5);
  EXPECT_EQ(Count(db, "CADASTRO IS NULL"), 5);
  EXPECT_EQ(Number("COUNT(*)", "ZELTA_VEN.ITEM"), 1);
}

// NUMBER(p,s) keeps s decimals, rounded half away from zero.
TEST_F(ColumnTypesTest, NumberKeepsItsScale) {
  struct Case {
    const char* set;
    const char* column;
    double expected;
  } cases[] = {
      {"VALOR = 10.005", "VALOR", 10.01}, {"VALOR = -10.005", "VALOR", -10.01},
      {"VALOR = 2.675", "VALOR", 2.68},   {"VALOR = '10,004'", "VALOR", 10},
      {"VALOR = 1 / 3", "VALOR", 0.33},   {"VALOR = 9999999999999.99", "VALOR", 9999999999999.99},
      {"CODIGO = 1.5", "CODIGO", 2},      {"CODIGO = -1.5", "CODIGO", -2},
      {"CODIGO = '1,4'", "CODIGO", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    db.Execute(std::string("UPDATE ZELTA_VEN.ITEM SET ") + c.set);
    EXPECT_EQ(Number(c.column, "ZELTA_VEN.ITEM"), c.expected);
  }
  EXPECT_EQ(Text("CODIGO || '/' || LIMITE"), "1/100,5");
  db.Execute("UPDATE CLIENTE SET LIMITE = LIMITE / 7");
  EXPECT_EQ(Number("LIMITE"), 14.36);
  TParams p;
  p.CreateParam(ftFloat, "Q")->SetAsFloat(3.999);
  db.Execute("UPDATE ZELTA_VEN.ITEM SET CODIGO = :Q, PESO = :Q", &p);
  EXPECT_EQ(Text("CODIGO || '/' || PESO", "ZELTA_VEN.ITEM"), "4/3,999");
}

TEST_F(ColumnTypesTest, TooLargeValuesAreRefusedWithOraclesMessage) {
  struct Case {
    std::string sql;
    std::string error;
  } cases[] = {
      {"UPDATE CLIENTE SET NOME = RPAD('x', 61, 'x') WHERE CODIGO = 1",
       "ORA-12899: value too large for column \"CLIENTE\".\"NOME\" (actual: 61, maximum: 60)"},
      {"UPDATE ZELTA_VEN.ITEM SET DESCRICAO = 'maçãs!'",
       "ORA-12899: value too large for column \"ZELTA_VEN\".\"ITEM\".\"DESCRICAO\" (actual: 6, "
       "maximum: 5)"},
      {"UPDATE ZELTA_VEN.ITEM SET SITUACAO = 'AB'",
       "ORA-12899: value too large for column \"ZELTA_VEN\".\"ITEM\".\"SITUACAO\" (actual: 2, "
       "maximum: 1)"},
      {"UPDATE CLIENTE SET LIMITE = 10000000000000 WHERE CODIGO = 1",
       "ORA-01438: value larger than specified precision allowed for this column"},
      {"UPDATE CLIENTE SET LIMITE = -10000000000000 WHERE CODIGO = 1",
       "ORA-01438: value larger than specified precision allowed for this column"},
      {"INSERT INTO ZELTA_VEN.ITEM (CODIGO) VALUES (12345678901)",
       "ORA-01438: value larger than specified precision allowed for this column"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(ErrorOf(c.sql), c.error);
  }
  EXPECT_EQ(ErrorOf("UPDATE ZELTA_VEN.ITEM SET DESCRICAO = 'maçãs', SITUACAO = 'A'"), "");
  EXPECT_EQ(Text("DESCRICAO", "ZELTA_VEN.ITEM"), "maçãs");
  EXPECT_EQ(Text("NOME"), "Cliente 1");
  EXPECT_EQ(Number("LIMITE"), 100.5);

  // A column added later is typed too.
  db.Execute("ALTER TABLE CLIENTE ADD (UF VARCHAR2(2))");
  EXPECT_EQ(ErrorOf("UPDATE CLIENTE SET UF = 'SCX' WHERE CODIGO = 1"),
            "ORA-12899: value too large for column \"CLIENTE\".\"UF\" (actual: 3, maximum: 2)");
  db.Execute("UPDATE CLIENTE SET UF = 'SC', LIMITE = 0.125 WHERE CODIGO = 1");
  EXPECT_EQ(Number("LIMITE"), 0.13);
}

TEST_F(ColumnTypesTest, ColumnsCanStillBeDroppedAndRenamed) {
  db.Execute("ALTER TABLE ZELTA_VEN.ITEM DROP COLUMN PESO");
  db.Execute("ALTER TABLE ZELTA_VEN.ITEM RENAME COLUMN DESCRICAO TO TEXTO");
  EXPECT_EQ(ErrorOf("UPDATE ZELTA_VEN.ITEM SET TEXTO = 'abcdef'"),
            "ORA-12899: value too large for column \"ZELTA_VEN\".\"ITEM\".\"TEXTO\" (actual: 6, "
            "maximum: 5)");
  EXPECT_NE(ErrorOf("ALTER TABLE ZELTA_VEN.ITEM DROP COLUMN NADA"), "");
  EXPECT_EQ(ErrorOf("UPDATE ZELTA_VEN.ITEM SET VALOR = '1,255'"), "");
  EXPECT_EQ(Number("VALOR", "ZELTA_VEN.ITEM"), 1.26);
}

// Rows keep their column types however the table came to be as it is, step after step:
// written many at a time with only some values to bring to their types, after the table was
// made again under its name or given a column, and in a session table's own copy.
TEST_F(ColumnTypesTest, TypesHoldAcrossTheTablesChanges) {
  struct Step {
    const char* sql;
    const char* query;  // nullptr: nothing to look at after this step
    const char* rows;
  } steps[] = {
      {"INSERT INTO ZELTA_VEN.ITEM (CODIGO, PESO, VALOR) SELECT CODIGO + 1, CODIGO / 4,"
       " DECODE(MOD(CODIGO, 2), 0, LIMITE, LIMITE / 7) FROM CLIENTE",
       "SELECT CODIGO, VALOR FROM ZELTA_VEN.ITEM WHERE CODIGO > 1 ORDER BY CODIGO",
       "2|14,36;3|201;4|43,07;5|402;6|71,79"},
      {"UPDATE ZELTA_VEN.ITEM SET VALOR = DECODE(CODIGO, 2, VALOR, CODIGO / 3) WHERE CODIGO < 4",
       "SELECT CODIGO, VALOR FROM ZELTA_VEN.ITEM WHERE CODIGO < 4 ORDER BY CODIGO",
       "1|0,33;2|14,36;3|1"},
      {"DROP TABLE ZELTA_VEN.ITEM", nullptr, nullptr},
      {"CREATE TABLE ZELTA_VEN.ITEM (CODIGO NUMBER(10), PESO NUMBER, SITUACAO CHAR(1), "
       "EMISSAO DATE, DESCRICAO VARCHAR2(5 CHAR), VALOR NUMBER(15, 2))",
       nullptr, nullptr},
      {"INSERT INTO ZELTA_VEN.ITEM (CODIGO, VALOR) VALUES (7, 1 / 3)",
       "SELECT CODIGO, VALOR FROM ZELTA_VEN.ITEM", "7|0,33"},
      {"ALTER TABLE ZELTA_VEN.ITEM ADD (TAXA NUMBER(5, 1))", nullptr, nullptr},
      {"INSERT INTO ZELTA_VEN.ITEM (CODIGO, VALOR, TAXA) VALUES (8, 2.675, 3.14159)",
       "SELECT CODIGO, VALOR, TAXA FROM ZELTA_VEN.ITEM ORDER BY CODIGO", "7|0,33|;8|2,68|3,1"},
      {"CREATE GLOBAL TEMPORARY TABLE ZELTA.MARCA (CHAVE NUMBER(10) NOT NULL, "
       "VALOR NUMBER(15, 2)) ON COMMIT PRESERVE ROWS",
       nullptr, nullptr},
      {"INSERT INTO ZELTA.MARCA (CHAVE, VALOR) SELECT CODIGO, LIMITE / 7 FROM CLIENTE"
       " WHERE CODIGO <= 2",
       "SELECT CHAVE, VALOR FROM ZELTA.MARCA ORDER BY CHAVE", "1|14,36;2|28,71"},
      {"UPDATE ZELTA.MARCA SET VALOR = VALOR / 3",
       "SELECT CHAVE, VALOR FROM ZELTA.MARCA ORDER BY CHAVE", "1|4,79;2|9,57"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.sql);
    db.Execute(s.sql);
    if (s.query) {
      EXPECT_EQ(Valores(db, s.query), s.rows);
    }
  }
}
