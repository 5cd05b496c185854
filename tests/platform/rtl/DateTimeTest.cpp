#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

using namespace rtl;

TEST(DateTime, DayNumbersMatchTheDatabaseCount) {
  struct Case {
    int y, m, d;
    double days;
  } cases[] = {
      {1899, 12, 30, 0},    {1899, 12, 31, 1},    {1900, 3, 1, 61},     {1997, 10, 7, 35710},
      {2000, 2, 29, 36585}, {2025, 2, 22, 45710}, {1800, 1, 1, -36522}, {9999, 12, 31, 2958465},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d).Value, c.days);
    int y, m, d;
    DecodeDate(TDateTime(c.days + 0.75), y, m, d);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(d, c.d);
  }
}

TEST(DateTime, TimeRoundTripsAndBadDatesAreRefused) {
  TDateTime t = EncodeDateTime(2026, 12, 17, 23, 59, 58, 999);
  int h, mi, s, ms;
  DecodeTime(t, h, mi, s, ms);
  EXPECT_EQ(h * 10000000 + mi * 100000 + s * 1000 + ms, 235958999);
  EXPECT_THROW(EncodeDate(2025, 2, 29), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
  EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 17)), 5);  // Thursday
}

TEST(Variant, ConversionsFollowTheModulesHabits) {
  EXPECT_EQ(Variant().AsString(), "");
  EXPECT_EQ(Variant().AsInteger(), 0);
  EXPECT_DOUBLE_EQ(Variant("12,5").AsFloat(), 12.5);
  EXPECT_EQ(Variant(EncodeDate(2026, 1, 2)).AsString(), "02/01/2026");
  EXPECT_EQ(Variant("02/01/2026").AsDateTime(), EncodeDate(2026, 1, 2));
  EXPECT_THROW(Variant("abc").AsInteger(), EConvertError);
  EXPECT_THROW(Variant("1,5").AsInteger(), EConvertError);
}

TEST(Variant, FloatsReadAsTextWithTheDecimalComma) {
  EXPECT_EQ(Variant(1234.5).AsString(), "1234,5");
  EXPECT_DOUBLE_EQ(Variant(Variant(0.1).AsString()).AsFloat(), 0.1);
}

// Day numbers run on through 1899-12-30: a date-time before it takes apart into
// the day and time that made it, as after it.
TEST(DateTime, DatesBeforeTheEpochKeepTheirDayAndTime) {
  struct Case {
    int y, m, d, h, mi, s;
  } cases[] = {{1899, 12, 29, 6, 0, 0}, {1800, 1, 2, 23, 59, 59}, {480, 12, 17, 10, 30, 5},
               {1, 1, 1, 12, 0, 0},     {1899, 12, 30, 6, 0, 0},  {2026, 3, 16, 9, 30, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
    TDateTime t = EncodeDateTime(c.y, c.m, c.d, c.h, c.mi, c.s);
    int y, m, d, h, mi, s, ms;
    DecodeDate(t, y, m, d);
    DecodeTime(t, h, mi, s, ms);
    EXPECT_EQ((std::vector<int>{y, m, d, h, mi, s}),
              (std::vector<int>{c.y, c.m, c.d, c.h, c.mi, c.s}));
    EXPECT_EQ(DateOf(t), EncodeDate(c.y, c.m, c.d));
    EXPECT_NEAR(TimeOf(t), EncodeTime(c.h, c.mi, c.s).Value, 1e-9);
    EXPECT_EQ(StrToDateTime(DateTimeToStr(t)), t);
    EXPECT_EQ(IncMonth(IncMonth(t, 1), -1), t);
  }
  EXPECT_EQ(DayOfWeek(EncodeDateTime(1899, 12, 29, 18, 0, 0)), 6);  // a Friday
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", TDateTime(-0.75)), "29/12/1899 06:00");
}
