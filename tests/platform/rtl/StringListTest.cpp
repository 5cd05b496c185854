#include "platform/rtl/StringList.h"

#include <gtest/gtest.h>

using rtl::TStringList;

TEST(StringList, TextSplitsOnEveryLineBreakKind) {
  TStringList l;
  l.SetText("SELECT *\r\nFROM T\nWHERE 1=1\r/* Clausula WHERE */");
  ASSERT_EQ(l.Count(), 4);
  EXPECT_EQ(l[3], "/* Clausula WHERE */");
  EXPECT_EQ(l.Text(), "SELECT *\nFROM T\nWHERE 1=1\n/* Clausula WHERE */\n");
}

TEST(StringList, NameValuePairsIgnoreCaseOfNames) {
  TStringList p{"SERVER NAME=ORCL", "USER NAME=joao", "PASSWORD=a=b"};
  EXPECT_EQ(p.Values("user name"), "joao");
  EXPECT_EQ(p.Values("PASSWORD"), "a=b");
  EXPECT_EQ(p.Values("LANGUAGE"), "");
  p.SetValue("language", "2");
  p.SetValue("Server Name", "");
  EXPECT_EQ(p.Count(), 3);
  EXPECT_EQ(p.IndexOfName("SERVER NAME"), -1);
  EXPECT_EQ(p.Values("LANGUAGE"), "2");
}
