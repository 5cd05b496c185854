#include <gtest/gtest.h>

#include "platform/data/DBTables.h"

TEST(DataSmoke, OpensMemoryDatabase) {
  data::TDatabase db;
  db.Params().SetValue("DATABASE NAME", ":memory:");
  db.Open();
  data::TQuery q(&db);
  q.SQL().Add("SELECT DUMMY FROM DUAL");
  q.Open();
  EXPECT_EQ(q.FieldByName("dummy")->AsString(), "X");
}
