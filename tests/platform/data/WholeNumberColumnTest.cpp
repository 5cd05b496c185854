// Whole-number columns (NUMBER(p), NUMBER(p,0) up to 18 digits), which the server keeps in 64
// bits: what the modules compute, bind, store and read of them is what they were as Oracle
// numbers, on both engines, and on the server a lookup by such a key still goes through its index.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "DataFixture.h"
#include "platform/data/DBTables.h"
#include "platform/data/Driver.h"
#include "platform/rtl/DateTime.h"

using namespace data;

namespace {

class WholeNumberColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::UseScratchDatabase(db.Params());
    db.Params().SetValue("USER NAME", "zelta");
    db.Open();
    db.Execute(
        "CREATE TABLE PEDIDO (ID NUMBER(10) PRIMARY KEY, CLIENTE NUMBER(9,0) NOT NULL,"
        " QTDE NUMBER(5), VALOR NUMBER(15,2), FATOR NUMBER, GRANDE NUMBER(18),"
        " NOTA NUMBER(20), DATA DATE, OBS VARCHAR2(20))");
    TParams p;
    p.CreateParam(ftDateTime, "D")->SetAsDateTime(rtl::EncodeDate(2026, 12, 1));
    db.Execute(
        "INSERT INTO PEDIDO (ID, CLIENTE, QTDE, VALOR, FATOR, GRANDE, NOTA, DATA, OBS) VALUES"
        " (10, 7, 3, 2.5, 1.5, 999999999999999999, 12345678901234567890, :D, 'abc')",
        &p);
    db.Execute(
        "INSERT INTO PEDIDO (ID, CLIENTE, QTDE, VALOR, GRANDE) VALUES"
        " (11, 7, 4, 10.25, 999999999999999999)");
  }

  std::string ErrorOf(const std::string& sql, TParams* params = nullptr) {
    try {
      db.Execute(sql, params);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  // The error of a statement run with :I set to id and :name to value ("" when it runs).
  std::string ErrorWith(const std::string& sql, long long id, const char* name,
                        const rtl::Variant& value) {
    TParams p;
    p.CreateParam(ftInteger, "I")->SetAsInteger(id);
    p.CreateParam(ftUnknown, name)->SetValue(value);
    return ErrorOf(sql, &p);
  }

  // The statement's first row, or the error it stops with.
  template <typename F>
  static std::string ValueOrError(F&& read) {
    try {
      return read();
    } catch (const std::exception& e) {
      return e.what();
    }
  }

  TDatabase db;
};

// Oracle computes in decimal numbers whatever the columns' precision: no division in whole
// numbers, no double precision, and mixing a whole-number column with a decimal one in one
// expression (the server's functions that take one type for all their arguments) works.
TEST_F(WholeNumberColumnTest, ExpressionsOverWholeNumberColumnsGiveOraclesNumbers) {
  struct Case {
    const char* expression;
    const char* expected;
  } cases[] = {
      {"ID / 4", "2,5"},
      {"QTDE / 2", "1,5"},
      {"-ID / 4 + QTDE", "0,5"},
      {"(ID + QTDE) / (QTDE - 1)", "6,5"},
      {"MOD(ID, 4)", "2"},
      {"MOD(ID, FATOR)", "1"},
      {"MOD(-ID, QTDE)", "-1"},
      {"ROUND(ID / 4)", "3"},
      {"ROUND(QTDE * 1.5)", "5"},
      {"ROUND(ID + 5, -1)", "20"},
      {"ROUND(ID / QTDE, 2)", "3,33"},
      {"TRUNC(ID / 4)", "2"},
      {"TRUNC(ID / -4)", "-2"},
      {"TRUNC(ID / QTDE, 1)", "3,3"},
      {"ABS(QTDE - ID)", "7"},
      {"SIGN(QTDE - ID)", "-1"},
      {"POWER(QTDE, 2)", "9"},
      {"POWER(ID, -1)", "0,1"},
      {"FLOOR(ID / 4)", "2"},
      {"CEIL(ID / 4)", "3"},
      {"SQRT(ID * 10)", "10"},
      {"TO_CHAR(FLOOR(GRANDE))", "999999999999999999"},
      {"TO_CHAR(CEIL(GRANDE))", "999999999999999999"},
      {"TO_CHAR(GRANDE)", "999999999999999999"},
      {"TO_CHAR(GRANDE - 1)", "999999999999999998"},
      {"TO_CHAR(ID, 'FM00000')", "00010"},
      {"ID || '-' || QTDE || '-' || VALOR", "10-3-2,5"},
      {"LPAD(ID, 5, '0')", "00010"},
      {"SUBSTR(GRANDE, 1, 3)", "999"},
      {"LENGTH(GRANDE)", "18"},
      {"NVL(QTDE, FATOR)", "3"},
      {"NVL(FATOR, ID)", "1,5"},
      {"NVL2(QTDE, FATOR, ID)", "1,5"},
      {"DECODE(QTDE, 3, FATOR, ID)", "1,5"},
      {"DECODE(ID, 10, QTDE, 1.5)", "3"},
      {"DECODE(FATOR, 1.5, ID, QTDE)", "10"},
      {"COALESCE(NULL, QTDE, FATOR)", "3"},
      {"GREATEST(QTDE, FATOR)", "3"},
      {"GREATEST(ID, VALOR, FATOR)", "10"},
      {"LEAST(QTDE, FATOR, VALOR)", "1,5"},
      {"LEAST(ID, 12)", "10"},
      {"CASE WHEN ID > 5 THEN FATOR ELSE QTDE END", "1,5"},
      {"CASE QTDE WHEN 3 THEN ID ELSE VALOR END", "10"},
      {"TO_CHAR(DATA + QTDE, 'DD/MM/YYYY')", "04/12/2026"},
      {"TO_CHAR(DATA - QTDE, 'DD/MM/YYYY')", "28/11/2026"},
      {"TO_NUMBER(ID || '5') / 2", "52,5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(ValueOrError([&] {
                return Valores(
                    db, std::string("SELECT ") + c.expression + " AS V FROM PEDIDO WHERE ID = 10");
              }),
              c.expected);
  }
}

// Sums and averages of whole numbers are decimal numbers that do not overflow past 64 bits; set
// operations and groups mix whole-number columns with decimal ones.
TEST_F(WholeNumberColumnTest, AggregatesAndSetOperationsKeepTheirValues) {
  struct Case {
    const char* sql;
    const char* expected;
  } cases[] = {
      {"SELECT SUM(QTDE), AVG(QTDE), COUNT(*), MAX(ID), MIN(CLIENTE) FROM PEDIDO", "7|3,5|2|11|7"},
      {"SELECT SUM(QTDE) / COUNT(*), SUM(ID * VALOR) FROM PEDIDO", "3,5|137,75"},
      {"SELECT TO_CHAR(SUM(GRANDE)) FROM PEDIDO", "1999999999999999998"},
      {"SELECT CLIENTE, SUM(QTDE), SUM(VALOR) FROM PEDIDO GROUP BY CLIENTE", "7|7|12,75"},
      {"SELECT FATOR FROM PEDIDO WHERE ID = 10 UNION ALL SELECT ID FROM PEDIDO WHERE ID = 10"
       " UNION ALL SELECT VALOR FROM PEDIDO ORDER BY 1",
       "1,5;2,5;10;10,25"},
      {"SELECT 3.5 FROM DUAL UNION SELECT QTDE FROM PEDIDO ORDER BY 1", "3;3,5;4"},
      {"SELECT NVL(MAX(ID), 0) + 1 FROM PEDIDO", "12"},
      {"SELECT COUNT(*) FROM PEDIDO WHERE ID IN (SELECT ID + 0.5 FROM PEDIDO)", "0"},
      {"SELECT COUNT(*) FROM PEDIDO A, PEDIDO B WHERE A.ID = B.VALOR * 4", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(ValueOrError([&] { return Valores(db, c.sql); }), c.expected);
  }
}

// The fields a dataset makes of the columns, and the values they hold, are those of Oracle's
// numbers: whole numbers up to 18 digits are integer fields, wider ones decimal fields.
TEST_F(WholeNumberColumnTest, FieldsKeepTheirTypesAndValues) {
  db.Execute("CREATE SEQUENCE SQ_PEDIDO START WITH 100");
  db.Execute("INSERT INTO PEDIDO (ID, CLIENTE) VALUES (SQ_PEDIDO.NEXTVAL, 8)");
  TQuery q(&db);
  q.SetSQLText(
      "SELECT ID, CLIENTE, QTDE, GRANDE, NOTA, VALOR, FATOR FROM PEDIDO WHERE ID IN (10, 100)"
      " ORDER BY ID");
  q.Open();
  struct Case {
    const char* field;
    TFieldType type;
    const char* text;
    long long integer;
    double number;
  } cases[] = {
      {"ID", ftInteger, "10", 10, 10.0},
      {"CLIENTE", ftInteger, "7", 7, 7.0},
      {"QTDE", ftInteger, "3", 3, 3.0},
      {"GRANDE", ftInteger, "999999999999999999", 999999999999999999LL, 1e18},
      {"NOTA", ftFloat, "1,23456789012346e+19", 0, 12345678901234567890.0},
      {"VALOR", ftFloat, "2,5", 2, 2.5},
      {"FATOR", ftFloat, "1,5", 1, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    TField* f = q.FieldByName(c.field);
    EXPECT_EQ(f->DataType(), c.type);
    EXPECT_EQ(f->AsString(), c.text);
    if (c.type == ftInteger) {
      EXPECT_EQ(f->AsInteger(), c.integer);
      EXPECT_EQ(f->Value().Type(), rtl::VarType::Integer);
    }
    EXPECT_DOUBLE_EQ(f->AsFloat(), c.number);
  }
  q.Next();
  EXPECT_EQ(q.FieldByName("ID")->AsInteger(), 100);
  EXPECT_EQ(q.FieldByName("CLIENTE")->AsString(), "8");
  EXPECT_TRUE(q.FieldByName("QTDE")->IsNull());
  EXPECT_EQ(Valores(db, "SELECT SQ_PEDIDO.CURRVAL FROM DUAL"), "100");
}

// A value bound for a whole-number column is an Oracle number: a decimal one finds no whole
// number (the server must not refuse its text as a whole number's) and is rounded when stored.
TEST_F(WholeNumberColumnTest, BoundDecimalValuesCompareAndRoundAsOracleNumbers) {
  struct Lookup {
    const char* where;
    rtl::Variant value;
    const char* expected;
  } lookups[] = {
      {"ID = :P", rtl::Variant(10LL), "1"},
      {"ID = :P", rtl::Variant(10.0), "1"},
      {"ID = :P", rtl::Variant(10.5), "0"},
      {"ID = :P", rtl::Variant(std::string("10")), "1"},
      {"ID = :P", rtl::Variant(std::string("10,5")), "0"},
      {"ID <> :P", rtl::Variant(std::string("10,5")), "2"},
      {"QTDE < :P", rtl::Variant(3.5), "1"},
      {"ID BETWEEN :P AND 11", rtl::Variant(10.5), "1"},
      {"CLIENTE = :P AND ID > :P", rtl::Variant(7.0), "2"},
      {"ID = NVL(:P, ID)", rtl::Variant(10.5), "0"},
      {"ID = '10,5' OR ID = :P", rtl::Variant(11LL), "1"},
      // The server refuses the statement until the bind goes typed; the text it holds stays text.
      {"CASE WHEN ID = 10 THEN :P END > 0 AND OBS = 'abc'", rtl::Variant(1LL), "1"},
  };
  for (const Lookup& c : lookups) {
    SCOPED_TRACE(std::string(c.where) + " with " + c.value.AsString());
    TQuery q(&db);
    q.SetSQLText(std::string("SELECT COUNT(*) FROM PEDIDO WHERE ") + c.where);
    q.ParamByName("P")->SetValue(c.value);
    EXPECT_EQ(ValueOrError([&] {
                q.Open();
                return q.Fields()[0]->AsString();
              }),
              c.expected);
  }

  struct Stored {
    rtl::Variant value;
    const char* expected;
  } stored[] = {
      {rtl::Variant(2.5), "3"},
      {rtl::Variant(-2.5), "-3"},
      {rtl::Variant(2.4999), "2"},
      {rtl::Variant(std::string("2,5")), "3"},
      {rtl::Variant(std::string("7")), "7"},
      {rtl::Variant(std::string("-0,5")), "-1"},
  };
  long long id = 20;
  for (const Stored& c : stored) {
    SCOPED_TRACE(c.value.AsString());
    ++id;
    EXPECT_EQ(
        ErrorWith("INSERT INTO PEDIDO (ID, CLIENTE, QTDE) VALUES (:I, 1, :Q)", id, "Q", c.value),
        "");
    EXPECT_EQ(Valores(db, "SELECT QTDE FROM PEDIDO WHERE ID = " + std::to_string(id)), c.expected);
    EXPECT_EQ(ErrorWith("UPDATE PEDIDO SET CLIENTE = :Q WHERE ID = :I", id, "Q", c.value), "");
    EXPECT_EQ(Valores(db, "SELECT CLIENTE FROM PEDIDO WHERE ID = " + std::to_string(id)),
              c.expected);
  }
}

// One bind stored into a decimal column and compared with a whole-number one, as a booking
// stores a code and looks up what the code leads to: a NULL or a text takes both places.
TEST_F(WholeNumberColumnTest, ABindThatIsBothADecimalAndAWholeNumberTakesItsValueInEither) {
  struct Case {
    rtl::Variant value;
    const char* expected;
  } cases[] = {
      {rtl::Variant(), "|"},
      {rtl::Variant(std::string("3")), "3|3"},
      {rtl::Variant(std::string("3,5")), "3,5|"},
      {rtl::Variant(3LL), "3|3"},
  };
  long long id = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.AsString());
    ++id;
    EXPECT_EQ(ErrorWith("INSERT INTO PEDIDO (ID, CLIENTE, FATOR, QTDE) VALUES (:I, 1, :F,"
                        " (SELECT MAX(P.QTDE) FROM PEDIDO P WHERE P.QTDE = :F))",
                        id, "F", c.value),
              "");
    EXPECT_EQ(Valores(db, "SELECT FATOR, QTDE FROM PEDIDO WHERE ID = " + std::to_string(id)),
              c.expected);
  }
}

// A whole-number column refuses a value of more digits than it was declared with, after
// rounding, as Oracle does, though the server's 64 bits would hold it.
TEST_F(WholeNumberColumnTest, ValuesPastTheDeclaredDigitsAreRefused) {
  const std::string tooLarge =
      "ORA-01438: value larger than specified precision allowed for this column";
  db.Execute("ALTER TABLE PEDIDO ADD NIVEL NUMBER(2)");
  struct Case {
    const char* sql;
    std::string error;
  } cases[] = {
      {"UPDATE PEDIDO SET QTDE = 100000 WHERE ID = 10", tooLarge},
      {"UPDATE PEDIDO SET QTDE = -100000 WHERE ID = 10", tooLarge},
      {"UPDATE PEDIDO SET QTDE = 99999.5 WHERE ID = 10", tooLarge},
      {"UPDATE PEDIDO SET CLIENTE = 1234567890 WHERE ID = 10", tooLarge},
      {"UPDATE PEDIDO SET GRANDE = GRANDE + 1 WHERE ID = 10", tooLarge},
      {"UPDATE PEDIDO SET NIVEL = 100 WHERE ID = 10", tooLarge},
      {"INSERT INTO PEDIDO (ID, CLIENTE) VALUES (12345678901, 1)", tooLarge},
      {"UPDATE PEDIDO SET QTDE = 99999.4 WHERE ID = 10", ""},
      {"UPDATE PEDIDO SET QTDE = -99999 WHERE ID = 11", ""},
      {"UPDATE PEDIDO SET NIVEL = -99 WHERE ID = 10", ""},
      {"UPDATE PEDIDO SET GRANDE = -999999999999999999 WHERE ID = 11", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(ErrorOf(c.sql), c.error);
  }
  EXPECT_EQ(Valores(db, "SELECT QTDE, NIVEL, TO_CHAR(GRANDE) FROM PEDIDO ORDER BY ID"),
            "99999|-99|999999999999999999;-99999||-999999999999999999");
}

// A function written as a query divides the whole numbers it is given as Oracle does, written
// into the statement (a column with its table, a bind, a number), called as the server's own
// function (a column without its table) or from a block.
TEST_F(WholeNumberColumnTest, FunctionsWrittenAsQueriesDivideWholeNumbersAsDecimals) {
  const char* kMetade = "ZELTA.PKG_TESTE_PEDIDO.METADE";
  const char* kRazao = "ZELTA.PKG_TESTE_PEDIDO.RAZAO";
  const SqlFunction metade{{"N NUMBER"}, -1, "NUMBER", "SELECT :N / 2 FROM DUAL"};
  const SqlFunction razao{{"A NUMBER", "B NUMBER"}, -1, "NUMBER", "SELECT :A / :B FROM DUAL"};
  db.StoredCode().RegisterSql(kMetade, metade);
  db.StoredCode().RegisterSql(kRazao, razao);
  db.CreateServerFunction(kMetade, metade);
  db.CreateServerFunction(kRazao, razao);
  struct Case {
    const char* call;
    const char* expected;
  } cases[] = {
      {"ZELTA.PKG_TESTE_PEDIDO.METADE(P.QTDE)", "1,5"},
      {"ZELTA.PKG_TESTE_PEDIDO.METADE(QTDE)", "1,5"},
      {"ZELTA.PKG_TESTE_PEDIDO.METADE(:P)", "1,5"},
      {"ZELTA.PKG_TESTE_PEDIDO.METADE(3)", "1,5"},
      {"ZELTA.PKG_TESTE_PEDIDO.METADE(P.QTDE + P.ID)", "6,5"},
      {"ROUND(ZELTA.PKG_TESTE_PEDIDO.RAZAO(P.ID, P.QTDE), 4)", "3,3333"},
      {"ROUND(ZELTA.PKG_TESTE_PEDIDO.RAZAO(ID, QTDE), 4)", "3,3333"},
      {"ZELTA.PKG_TESTE_PEDIDO.RAZAO(:P, P.CLIENTE - 5)", "1,5"},
      {"ZELTA.PKG_TESTE_PEDIDO.RAZAO(P.GRANDE, P.GRANDE)", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    TQuery q(&db);
    q.SetSQLText(std::string("SELECT ") + c.call + " AS V FROM PEDIDO P WHERE P.ID = 10");
    if (q.ParamCount() > 0) q.ParamByName("P")->SetAsInteger(3);
    EXPECT_EQ(ValueOrError([&] {
                q.Open();
                return q.Fields()[0]->AsString();
              }),
              c.expected);
  }
  TQuery bloco(&db);
  bloco.SetSQLText("BEGIN :S := ZELTA.PKG_TESTE_PEDIDO.METADE(:N) + :A / :B; END;");
  bloco.ParamByName("N")->SetAsInteger(3);
  bloco.ParamByName("A")->SetAsInteger(10);
  bloco.ParamByName("B")->SetAsInteger(4);
  bloco.ParamByName("S")->SetDataType(ftFloat);
  bloco.ExecSQL();
  EXPECT_EQ(bloco.ParamByName("S")->AsString(), "4");
}

// A function written as a query that takes a text compares a whole number given to it as the
// text Oracle makes of it, also where the query compares the parameter with a column alone.
TEST_F(WholeNumberColumnTest, AFunctionsTextParameterTakesAWholeNumberAsItsText) {
  const char* kPorObs = "ZELTA.PKG_TESTE_PEDIDO.POR_OBS";
  db.StoredCode().RegisterSql(
      kPorObs,
      SqlFunction{{"T VARCHAR2"}, -1, "NUMBER", "SELECT MAX(O.ID) FROM PEDIDO O WHERE O.OBS = :T"});
  db.Execute("UPDATE PEDIDO SET OBS = '4' WHERE ID = 11");
  EXPECT_EQ(ValueOrError([&] {
              return Valores(db,
                             "SELECT ZELTA.PKG_TESTE_PEDIDO.POR_OBS(P.QTDE) FROM PEDIDO P"
                             " WHERE P.ID = 11");
            }),
            "11");
}

// Items of an order found by the order's key: a bound value, an order of the statement's own
// rows and a function written as a query that takes the key as a NUMBER. Each finds its rows,
// and on the server reads them through the key's index, not the whole table.
TEST_F(WholeNumberColumnTest, LookupsByAWholeNumberKeyUseItsIndex) {
  db.Execute(
      "CREATE TABLE ITEM (ID NUMBER(10) PRIMARY KEY, PEDIDO NUMBER(10) NOT NULL,"
      " VALOR NUMBER(15,2))");
  db.Execute("CREATE INDEX IX_ITEM_PEDIDO ON ITEM (PEDIDO)");
  db.Execute("INSERT INTO ITEM (ID, PEDIDO, VALOR) VALUES (1, 1, 1.5)");
  for (long long n = 1; n < 4096; n *= 2) {
    TParams p;
    p.CreateParam(ftInteger, "N")->SetAsInteger(n);
    db.Execute(
        "INSERT INTO ITEM (ID, PEDIDO, VALOR) SELECT ID + :N, MOD(ID + :N, 512), VALOR"
        " FROM ITEM",
        &p);
  }
  db.Execute("ANALYZE");
  const char* kTotal = "ZELTA.PKG_TESTE_ITEM.TOTAL";
  db.StoredCode().RegisterSql(
      kTotal, SqlFunction{{"PEDIDO NUMBER"},
                          -1,
                          "NUMBER",
                          "SELECT SUM(I.VALOR) FROM ITEM I WHERE I.PEDIDO = :PEDIDO"});
  // The key as a range of one value, as a function reads the values an index holds with it.
  db.StoredCode().RegisterSql(
      "ZELTA.PKG_TESTE_ITEM.TOTAL_FAIXA",
      SqlFunction{{"PEDIDO NUMBER"},
                  -1,
                  "NUMBER",
                  "SELECT SUM(I.VALOR) FROM ITEM I WHERE I.PEDIDO BETWEEN :PEDIDO AND :PEDIDO"});
  struct Case {
    const char* sql;
    rtl::Variant value;
    const char* expected;
    bool indexed;
  } cases[] = {
      {"SELECT COUNT(*), SUM(VALOR) FROM ITEM WHERE PEDIDO = :P", rtl::Variant(10.0), "8|12", true},
      {"SELECT COUNT(*) FROM ITEM WHERE PEDIDO = :P", rtl::Variant(std::string("11")), "8", true},
      // No whole number equals it: compared as decimal numbers, the key's index is of no use.
      {"SELECT COUNT(*) FROM ITEM WHERE PEDIDO = :P", rtl::Variant(10.5), "0", false},
      {"SELECT P.ID, ZELTA.PKG_TESTE_ITEM.TOTAL(P.ID) FROM PEDIDO P WHERE P.ID = :P",
       rtl::Variant(10LL), "10|12", true},
      // The function only compares its parameter with the key: a bind takes the key's type
      // there, a NULL finds nothing and a decimal number is compared as one.
      {"SELECT ZELTA.PKG_TESTE_ITEM.TOTAL(:P) FROM DUAL", rtl::Variant(11LL), "12", true},
      {"SELECT ZELTA.PKG_TESTE_ITEM.TOTAL(:P) FROM DUAL", rtl::Variant(11.0), "12", true},
      {"SELECT NVL(ZELTA.PKG_TESTE_ITEM.TOTAL(:P), -1) FROM DUAL", rtl::Variant(), "-1", false},
      {"SELECT NVL(ZELTA.PKG_TESTE_ITEM.TOTAL(:P), 0) FROM DUAL", rtl::Variant(11.5), "0", false},
      {"SELECT ZELTA.PKG_TESTE_ITEM.TOTAL(5) FROM DUAL", rtl::Variant(), "12", true},
      {"SELECT P.ID, ZELTA.PKG_TESTE_ITEM.TOTAL_FAIXA(P.ID) FROM PEDIDO P WHERE P.ID = :P",
       rtl::Variant(10LL), "10|12", true},
      {"SELECT ZELTA.PKG_TESTE_ITEM.TOTAL_FAIXA(:P) FROM DUAL", rtl::Variant(11.0), "12", true},
      {"SELECT NVL(ZELTA.PKG_TESTE_ITEM.TOTAL_FAIXA(:P), 0) FROM DUAL", rtl::Variant(11.5), "0",
       false},
      {"SELECT P.ID, COUNT(*) FROM PEDIDO P JOIN ITEM I ON I.PEDIDO = P.ID"
       " WHERE P.ID = :P GROUP BY P.ID",
       rtl::Variant(11LL), "11|8", true},
  };
  // The reads of ITEM the server counted on this connection and has not yet published.
  auto reads = [&]() -> std::pair<long long, long long> {
    if (!testsupport::OnServer()) return {0, 0};
    PGconn* conn = static_cast<PGconn*>(db.Connection().NativeHandle());
    PGresult* r = PQexec(conn,
                         "SELECT seq_scan, idx_scan FROM pg_stat_xact_user_tables"
                         " WHERE relname = 'item'");
    std::pair<long long, long long> n{-1, -1};
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
      n = {std::atoll(PQgetvalue(r, 0, 0)), std::atoll(PQgetvalue(r, 0, 1))};
    PQclear(r);
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    db.StartTransaction();
    const auto before = reads();
    TQuery q(&db);
    q.SetSQLText(c.sql);
    if (q.ParamCount() > 0) q.ParamByName("P")->SetValue(c.value);
    q.Open();
    std::string got;
    for (; !q.Eof(); q.Next())
      for (int i = 0; i < q.FieldCount(); ++i)
        got += (i ? "|" : "") + q.Fields().Fields(i)->AsString();
    EXPECT_EQ(got, c.expected);
    const auto after = reads();
    if (!c.indexed) {
      db.Rollback();
      continue;
    }
    EXPECT_EQ(after.first, before.first) << "whole-table reads of ITEM";
    if (testsupport::OnServer()) {
      EXPECT_GT(after.second, before.second) << "index reads of ITEM";
    }
    db.Rollback();
  }
}

}  // namespace
