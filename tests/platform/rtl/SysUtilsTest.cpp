#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"

using namespace rtl;

TEST(SysUtils, FormatFloatPatterns) {
  struct Case {
    const char* format;
    double value;
    const char* want;
  } cases[] = {
      {",0.00", 1234.5, "1.234,50"},
      {",0.00", -1234.567, "-1.234,57"},
      {",0.00", 0, "0,00"},
      {",0.00", 1000, "1.000,00"},
      {",0.00", 1234567.891, "1.234.567,89"},
      {",0", 1234567, "1.234.567"},
      {"###,###,##0.00", 0.5, "0,50"},
      {"###,###,##0.00", 1234567.5, "1.234.567,50"},
      {"0.000", 2.0005, "2,001"},
      {"0.00", 10.125, "10,13"},
      {"0.00", -0.001, "0,00"},
      {"00000000000", 123, "00000000123"},
      {"00000-000", 12345678, "12345-678"},
      {"#.##", 0, ""},
      {"#.##", 0.5, ",5"},
      {"#.##", 1234, "1234"},
      {"#.##", 12.345, "12,35"},
      {",0.00####", 1.5, "1,50"},
      {",0.00####", 1.1234567, "1,123457"},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"R$ ,0.00", 1234.5, "R$ 1.234,50"},
      {"0.00;(0.00)", -5, "(5,00)"},
      {"0.00;-0.00;'zero'", 0, "zero"},
      {"0.00;;\"nada\"", 0, "nada"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloat(c.format, c.value), c.want) << c.format << " " << c.value;
}

TEST(SysUtils, FormatDateTimePatterns) {
  TDateTime t = EncodeDateTime(2026, 12, 17, 8, 5, 9, 42);
  struct Case {
    const char* format;
    const char* want;
  } cases[] = {
      {"dd/mm/yyyy hh:nn:ss", "17/12/2026 08:05:09"},
      {"hh:mm", "08:05"},
      {"HH:MM", "08:05"},
      {"d/m/yy", "17/12/26"},
      {"d 'de' mmmm 'de' yyyy", "17 de dezembro de 2026"},
      {"dddd", "quinta-feira"},
      {"mmm/yyyy", "dez/2026"},
      {"yyyymmdd", "20261217"},
      {"hh:nn:ss.zzz", "08:05:09.042"},
      {"c", "17/12/2026 08:05:09"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, t), c.want) << c.format;
  EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 1, 2)), "02/01/2026");
}

TEST(SysUtils, Conversions) {
  EXPECT_DOUBLE_EQ(StrToFloat(" 12,5 "), 12.5);
  EXPECT_THROW(StrToFloat("1.234,5"), EConvertError);
  EXPECT_DOUBLE_EQ(StrToFloatDef("abc", -1), -1);
  EXPECT_EQ(StrToIntDef("12a", 7), 7);
  EXPECT_EQ(StrToInt("-42"), -42);
  EXPECT_EQ(FloatToStr(1234.5), "1234,5");
  EXPECT_EQ(StrToDate("17/12/2026"), EncodeDate(2026, 12, 17));
  EXPECT_EQ(StrToDateTime("17/12/2026 10:30:00"), EncodeDateTime(2026, 12, 17, 10, 30, 0));
  EXPECT_THROW(StrToDate("31/02/2026"), EConvertError);
}

TEST(SysUtils, TextRoutinesCountCharacters) {
  EXPECT_EQ(Trim("\t ab \r\n"), "ab");
  EXPECT_EQ(Copy("Conceição", 7, 3), "ção");
  EXPECT_EQ(Copy("abc", 3, 10), "c");
  EXPECT_EQ(Copy("abc", 4, 1), "");
  EXPECT_EQ(Pos("ção", "Conceição"), 7);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Length("ação"), 4);
  EXPECT_EQ(UpperCase("ação"), "AçãO");
  EXPECT_EQ(AnsiUpperCase("ação"), "AÇÃO");
  EXPECT_EQ(AnsiLowerCase("AÇÃO"), "ação");
}

TEST(SysUtils, IncMonthClampsToTheMonthEnd) {
  EXPECT_EQ(IncMonth(EncodeDate(2026, 1, 31)), EncodeDate(2026, 2, 28));
  EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 31)), EncodeDate(2024, 2, 29));
  EXPECT_EQ(IncMonth(EncodeDate(2026, 3, 15), -3), EncodeDate(2025, 12, 15));
  EXPECT_EQ(IncMonth(EncodeDate(2026, 12, 10), 13), EncodeDate(2028, 1, 10));
}
