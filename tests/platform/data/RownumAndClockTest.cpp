// ROWNUM limits and dates without a year read as Oracle does.
#include <gtest/gtest.h>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "tests/platform/data/DataFixture.h"

using namespace data;

class RownumAndClockTest : public DataFixture {
 protected:
  long long Rows(const std::string& sql, const rtl::Variant& n = rtl::Variant()) {
    TQuery q(&db);
    q.SetSQLText(sql);
    if (q.Params().Count() > 0) q.Params()[0].SetValue(n);
    q.Open();
    long long rows = 0;
    for (; !q.Eof(); q.Next()) ++rows;
    return rows;
  }
};

// A row is numbered only once it passed: ROWNUM > 1 never holds.
TEST_F(RownumAndClockTest, RownumAboveOneKeepsNoRow) {
  struct Case {
    const char* sql;
    long long rows;
  } cases[] = {
      {"SELECT * FROM CLIENTE WHERE ROWNUM > 1", 0},
      {"SELECT * FROM CLIENTE WHERE CODIGO > 0 AND ROWNUM > 2", 0},
      {"SELECT * FROM CLIENTE WHERE ROWNUM >= 2", 0},
      {"SELECT * FROM CLIENTE WHERE 1 < ROWNUM", 0},
      {"SELECT * FROM CLIENTE WHERE ROWNUM > 0", 5},
      {"SELECT * FROM CLIENTE WHERE ROWNUM >= 1 AND CODIGO <= 3", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(Rows(c.sql), c.rows);
  }
}

TEST_F(RownumAndClockTest, RownumLimitFromABind) {
  const std::string le = "SELECT * FROM CLIENTE WHERE ROWNUM <= :N";
  const std::string lt = "SELECT * FROM CLIENTE WHERE CODIGO > 0 AND ROWNUM < :N";
  EXPECT_EQ(Rows(le, 3), 3);
  EXPECT_EQ(Rows(le, rtl::Variant()), 0);
  EXPECT_EQ(Rows(lt, 3), 2);
  EXPECT_EQ(Rows(lt, rtl::Variant()), 0);
  EXPECT_EQ(Rows("SELECT * FROM CLIENTE WHERE ROWNUM > :N", 0), 5);
  EXPECT_EQ(Rows("SELECT * FROM CLIENTE WHERE ROWNUM > :N", 1), 0);
}

// Row numbers are whole numbers from 1: a limit with a fraction, below one or
// beyond any count keeps the rows Oracle keeps.
TEST_F(RownumAndClockTest, RownumLimitsWithFractionsAndExtremes) {
  struct Case {
    const char* sql;
    rtl::Variant n;
    long long rows;
  } cases[] = {
      {"SELECT * FROM CLIENTE WHERE ROWNUM < .5", {}, 0},
      {"SELECT * FROM CLIENTE WHERE ROWNUM < 1.5", {}, 1},
      {"SELECT * FROM CLIENTE WHERE ROWNUM <= 2.5", {}, 2},
      {"SELECT * FROM CLIENTE WHERE ROWNUM < 0", {}, 0},
      {"SELECT * FROM CLIENTE WHERE ROWNUM <= 0", {}, 0},
      {"SELECT * FROM CLIENTE WHERE ROWNUM < 1e30", {}, 5},
      {"SELECT * FROM CLIENTE WHERE ROWNUM <= 99999999999999999999", {}, 5},
      {"SELECT * FROM CLIENTE WHERE ROWNUM = 1.0", {}, 1},
      {"SELECT * FROM CLIENTE WHERE ROWNUM = 2", {}, 0},
      {"SELECT * FROM CLIENTE WHERE ROWNUM <= :N", 2.5, 2},
      {"SELECT * FROM CLIENTE WHERE ROWNUM < :N", 2.5, 2},
      {"SELECT * FROM CLIENTE WHERE ROWNUM <= :N", -3, 0},
      {"SELECT * FROM CLIENTE WHERE ROWNUM < :N", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql + (" " + c.n.AsString()));
    EXPECT_EQ(Rows(c.sql, c.n), c.rows);
  }
}

// Missing year and month come from the session's clock, not the machine's.
TEST_F(RownumAndClockTest, DateWithoutYearOrMonthTakesTheSessionsToday) {
  db.SetClock([] { return rtl::EncodeDateTime(2031, 5, 20, 9, 0, 0, 0); });
  struct Case {
    const char* expr;
    rtl::TDateTime expected;
  } cases[] = {
      {"TO_DATE('17', 'DD')", rtl::EncodeDate(2031, 5, 17)},
      {"TO_DATE('17/12', 'DD/MM')", rtl::EncodeDate(2031, 12, 17)},
      {"TO_DATE('10:30', 'HH24:MI')", rtl::EncodeDateTime(2031, 5, 1, 10, 30, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expr);
    TQuery q(&db);
    q.SetSQLText(std::string("SELECT ") + c.expr + " AS D FROM DUAL");
    q.Open();
    EXPECT_DOUBLE_EQ(q.FieldByName("D")->AsFloat(), c.expected.Value);
  }
}
