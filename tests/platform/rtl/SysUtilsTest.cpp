#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Variant.h"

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

// A conversion error reaches the clerk through the error window: its text is Portuguese.
TEST(SysUtils, ConversionErrorsSpeakPortuguese) {
  struct Caso {
    std::function<void()> converte;
    const char* texto;
  } casos[] = {
      {[] { StrToDate("31/02/2026"); }, "'31/02/2026' não é uma data válida"},
      {[] { StrToFloat("1.234,5"); }, "'1.234,5' não é um número válido"},
      {[] { StrToInt("12a"); }, "'12a' não é um número inteiro válido"},
      {[] { Variant(std::string("dez")).AsFloat(); }, "'dez' não é um número válido"},
      {[] { Variant(std::string("2,5")).AsInteger(); }, "'2,5' não é um número inteiro válido"},
  };
  for (const Caso& c : casos) {
    try {
      c.converte();
      ADD_FAILURE() << "converted: " << c.texto;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), c.texto);
    }
  }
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

TEST(SysUtils, IncMonthOutsideTheCalendarIsAConversionError) {
  EXPECT_EQ(IncMonth(EncodeDate(1, 3, 31), -2), EncodeDate(1, 1, 31));
  EXPECT_EQ(IncMonth(EncodeDate(2026, 1, 15), -1), EncodeDate(2025, 12, 15));
  EXPECT_EQ(IncMonth(EncodeDate(2026, 1, 15), -25), EncodeDate(2023, 12, 15));
  EXPECT_THROW(IncMonth(EncodeDate(1, 1, 1), -13), EConvertError);
  EXPECT_THROW(IncMonth(EncodeDate(1, 1, 1), -1), EConvertError);
  EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
  // No month outside 1..12 is ever looked up in the table of month lengths.
  for (int month : {-1, 0, 13}) EXPECT_THROW(DaysInMonth(2024, month), EConvertError) << month;
}

// Text that is not wholly a number or a date, or that no double or 64-bit
// integer can hold, is refused rather than read in part or clamped.
TEST(SysUtils, ConversionsRefuseWhatTheyCannotHold) {
  struct Case {
    const char* text;
    bool isFloat;  // else integer
  } refused[] = {
      {"1e400", true},
      {"-1e400", true},
      {"1e309", true},
      {"99999999999999999999", false},
      {"-99999999999999999999", false},
      {"9223372036854775808", false},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.text);
    if (c.isFloat) {
      EXPECT_THROW(StrToFloat(c.text), EConvertError);
      EXPECT_EQ(StrToFloatDef(c.text, 7), 7);
    } else {
      EXPECT_THROW(StrToInt(c.text), EConvertError);
      EXPECT_EQ(StrToIntDef(c.text, 7), 7);
    }
  }
  EXPECT_EQ(StrToInt("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(StrToInt("-9223372036854775808"), INT64_MIN);
  EXPECT_DOUBLE_EQ(StrToFloat("1e-400"), 0.0);  // too small is zero, as ever

  for (const char* text : {"31/12/2024xyz", "01/01/-5", "01/-1/2024", "+1/01/2024",
                           "1/1/2024 10:00x", "1/1/2024 10:00:00:00", "1/1/2024 10",
                           "1/1/2024 -1:00", "1/1/12345", "1//2024", "1/1/2024/1"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(StrToDateTime(text), EConvertError);
  }
  // A date alone: a time after it is refused like any other trailing text.
  for (const char* text : {"01/01/2024 10:00", "01/01/2024 00:00", "1/1/2024 10:00:05",
                           "31/12/2024xyz", "31/12/2024 x"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(StrToDate(text), EConvertError);
  }
  EXPECT_EQ(StrToDate(" 31/12/2024 "), EncodeDate(2024, 12, 31));
  EXPECT_EQ(StrToDate("1/2/26"), EncodeDate(2026, 2, 1));
  EXPECT_EQ(StrToDateTime("1/2/2026 7:05"), EncodeDateTime(2026, 2, 1, 7, 5, 0));
  EXPECT_EQ(StrToDateTime("01/02/2026  07:05:09"), EncodeDateTime(2026, 2, 1, 7, 5, 9));
}

TEST(SysUtils, FormatDateTimeOfNoDateIsAConversionError) {
  for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 3e6, -7e5}) {
    SCOPED_TRACE(v);
    EXPECT_THROW(FormatDateTime("dd/mm/yyyy hh:nn", TDateTime(v)), EConvertError);
    EXPECT_THROW(DateTimeToStr(TDateTime(v)), EConvertError);
  }
  // The calendar's ends still format.
  EXPECT_EQ(DateToStr(EncodeDate(1, 1, 1)), "01/01/0001");
  EXPECT_EQ(DateTimeToStr(EncodeDateTime(9999, 12, 31, 23, 59, 59)), "31/12/9999 23:59:59");
}

TEST(SysUtils, FormatFloatWritesLongNumbersWhole) {
  std::string whole = FormatFloat("0", 1e300);
  EXPECT_EQ(whole.size(), 301u);
  EXPECT_EQ(whole.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(whole.substr(0, 2), "10");
  std::string grouped = FormatFloat(",0.00", -1e300);
  EXPECT_EQ(grouped.size(), 1u + 301u + 100u + 3u);
  EXPECT_EQ(grouped.substr(grouped.size() - 3), ",00");
  EXPECT_EQ(grouped.substr(0, 4), "-1.0");
}
