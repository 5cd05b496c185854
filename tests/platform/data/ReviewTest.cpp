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
