#pragma once
// Dates as the modules count them: days since 1899-12-30, time of day as the
// fraction. Arithmetic in days works as on the database (d - 1, d + 0.5).
#include <compare>
#include <string>

namespace rtl {

struct TDateTime {
  double Value = 0.0;

  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double days) : Value(days) {}

  constexpr TDateTime operator+(double days) const { return TDateTime(Value + days); }
  constexpr TDateTime operator-(double days) const { return TDateTime(Value - days); }
  constexpr double operator-(TDateTime other) const { return Value - other.Value; }
  TDateTime& operator+=(double days) {
    Value += days;
    return *this;
  }
  constexpr auto operator<=>(const TDateTime&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Throws EConvertError on an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int msec = 0);
void DecodeDate(TDateTime d, int& year, int& month, int& day);
void DecodeTime(TDateTime d, int& hour, int& minute, int& second, int& msec);

TDateTime DateOf(TDateTime d);  // midnight of the same day
double TimeOf(TDateTime d);     // fraction of the day
int DayOfWeek(TDateTime d);     // 1 = Sunday .. 7 = Saturday

TDateTime Now();
TDateTime Date();

}  // namespace rtl
