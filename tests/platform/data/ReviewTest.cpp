// Faults found in review: each case shows the behaviour the modules rely on.
#include <gtest/gtest.h>

#include "platform/data/DBTables.h"
#include "tests/platform/data/DataFixture.h"

using namespace data;

namespace {

long long NextValue(TDatabase& db, const std::string& seq) {
  TQuery q(&db);
  q.SetSQLText("SELECT " + seq + ".NEXTVAL N FROM DUAL");
  q.Open();
  return q.FieldByName("N")->AsInteger();
}

}  // namespace

class ReviewTest : public DataFixture {};

// A number handed out once (printed, sent to the tax authority) must never
// come back, whatever happens to the transaction that took it.
TEST_F(ReviewTest, SequenceValuesAreNotHandedOutAgainAfterRollback) {
  db.Execute("CREATE SEQUENCE SQ_NOTA");
  db.Execute("CREATE TABLE NOTA (NUMERO NUMBER(10) NOT NULL)");
  EXPECT_EQ(NextValue(db, "SQ_NOTA"), 1);
  db.StartTransaction();
  EXPECT_EQ(NextValue(db, "SQ_NOTA"), 2);
  db.Rollback();
  EXPECT_EQ(NextValue(db, "SQ_NOTA"), 3);

  db.StartTransaction();
  EXPECT_THROW(db.Execute("BEGIN INSERT INTO NOTA (NUMERO) VALUES (SQ_NOTA.NEXTVAL); "
                          "INSERT INTO NOTA (NUMERO) VALUES (NULL); END;"),
               EDatabaseError);
  db.Rollback();
  EXPECT_EQ(NextValue(db, "SQ_NOTA"), 5);

  db.StartTransaction();
  EXPECT_EQ(NextValue(db, "SQ_NOTA"), 6);
  db.Commit();
  db.StartTransaction();
  db.Rollback();
  EXPECT_EQ(NextValue(db, "SQ_NOTA"), 7);
}

// A price per kilo over a zero weight is an error on the server, never a
// silent NULL written into the row.
TEST_F(ReviewTest, DivisionByZeroIsAnErrorAsOnTheServer) {
  auto value = [&](const std::string& expr) {
    TQuery q(&db);
    q.SetSQLText("SELECT " + expr + " V FROM CLIENTE WHERE CODIGO = 2");
    q.Open();
    return q.FieldByName("V")->IsNull() ? std::string("NULL") : q.FieldByName("V")->AsString();
  };
  struct Case {
    const char* expr;
    const char* result;  // nullptr: ORA-01476
  } cases[] = {
      {"10 / 4", "2,5"},
      {"LIMITE / CODIGO / 2", "50,25"},
      {"LIMITE / -CODIGO * 2", "-201"},
      {"LIMITE / (CODIGO - 1) / 4", "50,25"},
      {"LIMITE / NVL(EXTRACT(YEAR FROM CADASTRO), 4)", "50,25"},
      {"SUM(LIMITE) / COUNT(*)", "201"},
      {"LIMITE / NULL", "NULL"},
      {"10 / 0", nullptr},
      {"LIMITE / (CODIGO - 2)", nullptr},
      {"LIMITE / -(CODIGO - 2) + 1", nullptr},
      {"LIMITE / NVL(EXTRACT(YEAR FROM CADASTRO), 0)", nullptr},
      {"LIMITE / CASE WHEN CODIGO = 2 THEN 0 ELSE 1 END", nullptr},
      {"LIMITE / CLIENTE.CODIGO * 0 / (CODIGO * 0)", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expr);
    if (c.result) {
      EXPECT_EQ(value(c.expr), c.result);
    } else {
      try {
        value(c.expr);
        ADD_FAILURE() << "no error";
      } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-01476"), std::string::npos) << e.what();
      }
    }
  }
  TParams p;
  p.CreateParam(ftFloat, "PESO")->SetAsFloat(0);
  EXPECT_THROW(db.Execute("UPDATE CLIENTE SET LIMITE = LIMITE / :PESO", &p), EDatabaseError);
  EXPECT_EQ(Count(db, "LIMITE IS NULL"), 0);
}

// The clock carries milliseconds; a date on the server has whole seconds, so
// the last instant of a year still belongs to it.
TEST_F(ReviewTest, FractionsOfASecondNeverPushADateIntoTheNextDay) {
  db.SetClock([] { return rtl::EncodeDateTime(2026, 12, 31, 23, 59, 59, 600); });
  TQuery q(&db);
  q.SetSQLText(
      "SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS DY') A, TO_CHAR(TRUNC(SYSDATE, 'MM'), "
      "'DD/MM/YYYY') B, EXTRACT(YEAR FROM SYSDATE) C, TO_CHAR(LAST_DAY(SYSDATE), 'DD/MM/YYYY') D, "
      "TO_CHAR(TO_DATE('10/03/2026 10:00', 'DD/MM/YYYY HH24:MI') + 1/24, 'HH24:MI:SS') E FROM "
      "DUAL");
  q.Open();
  EXPECT_EQ(q.FieldByName("A")->AsString(), "31/12/2026 23:59:59 QUI");
  EXPECT_EQ(q.FieldByName("B")->AsString(), "01/12/2026");
  EXPECT_EQ(q.FieldByName("C")->AsInteger(), 2026);
  EXPECT_EQ(q.FieldByName("D")->AsString(), "31/12/2026");
  EXPECT_EQ(q.FieldByName("E")->AsString(), "11:00:00");
}

// Two columns of one name (a client's and a seller's NOME) both reach the
// window: the later one is named NOME_1, as the BDE names it.
TEST_F(ReviewTest, RepeatedColumnNamesAreNumberedNotDropped) {
  TQuery q(&db);
  q.SetSQLText(
      "SELECT C.NOME, D.NOME, C.CODIGO, D.NOME FROM CLIENTE C, CLIENTE D WHERE C.CODIGO = 1 AND "
      "D.CODIGO = 2");
  for (int pass = 0; pass < 2; ++pass) {
    q.Open();
    ASSERT_EQ(q.FieldCount(), 4);
    EXPECT_EQ(q.Fields()[1]->FieldName(), "NOME_1");
    EXPECT_EQ(q.Fields()[1]->AsString(), "Cliente 2");
    EXPECT_EQ(q.Fields()[3]->FieldName(), "NOME_2");
    EXPECT_EQ(q.FieldByName("NOME")->AsString(), "Cliente 1");
    EXPECT_EQ(q.Fields()[2]->AsInteger(), 1);
    q.Close();
  }
}
