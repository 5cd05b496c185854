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

// Bytes that are not well-formed UTF-8 each read as one U+FFFD: no surrogate
// halves, nothing past U+10FFFF, no overlong second spelling of a character.
TEST(Utf, MalformedInputBecomesTheReplacementCharacter) {
  struct Case {
    const char* bytes;
    std::u16string want;
  } cases[] = {
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate half
      {"\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},  // overlong "/"
      {"\xC1\xBF", u"\uFFFD\uFFFD"},
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"a\xC3", u"a\uFFFD"},  // cut short
      {"\xE2\x82", u"\uFFFD\uFFFD"},
      // the edges of what is allowed stay
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"\xED\x9F\xBF", u"\uD7FF"},
      {"\xEE\x80\x80", u"\uE000"},
      {"\xC2\x80", u"\u0080"},
      {"\xE0\xA0\x80", u"\u0800"},
      {"\xF0\x90\x80\x80", u"\U00010000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(Utf8ToUtf16(c.bytes), c.want);
    // What comes out is well-formed again.
    std::string back = Utf16ToUtf8(Utf8ToUtf16(c.bytes));
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(back)), back);
  }
  // A lone half of a pair, as a cut in the middle of a pair leaves it, is written as U+FFFD.
  EXPECT_EQ(Utf16ToUtf8(u"a\xD834"), "a\xEF\xBF\xBD");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xDD1E') + u"b"),
            "\xEF\xBF\xBD"
            "b");
}
