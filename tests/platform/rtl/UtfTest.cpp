#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

using namespace rtl;

TEST(Utf, RoundTripsAndCountsCodeUnits) {
  for (std::string s : {"", "abc", "Conceição", "€ 10", "𝄞"})
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(s)), s);
  EXPECT_EQ(Utf16Length("Conceição"), 9);
  EXPECT_EQ(Utf16Length("𝄞"), 2);
  EXPECT_EQ(Utf8ToUtf16("a\xFF"
                        "b"),
            u"a\uFFFDb");
}

TEST(Utf, WindowsCodePage) {
  EXPECT_EQ(Utf8ToCp1252("ação €"), "a\xE7\xE3o \x80");
  EXPECT_EQ(Cp1252ToUtf8("a\xE7\xE3o \x80"), "ação €");
  EXPECT_EQ(Utf8ToCp1252("日"), "?");
}
