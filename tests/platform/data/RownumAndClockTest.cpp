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
