#include "platform/rtl/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/rtl/Exceptions.h"

namespace rtl {
namespace {

// Days from 0001-01-01 (proleptic Gregorian) to 1899-12-30.
constexpr long kDelphiEpochOffset = 693594;

long DaysFromCivil(int y, int m, int d) {
  // Day number counted from 0001-01-01 = 1.
  long days = d;
  for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
  long py = y - 1;
  return days + py * 365 + py / 4 - py / 100 + py / 400;
}

// 0001-01-01 and the day after 9999-12-31: outside them (NaN included) no
// date exists to take apart.
constexpr double kFirstDay = 1.0 - kDelphiEpochOffset;
constexpr double kEndDay = 2958466.0;

void CheckDateRange(TDateTime d) {
  if (!(d.Value >= kFirstDay && d.Value < kEndDay)) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", d.Value);
    throw EConvertError(std::string("Invalid date value ") + shown);
  }
}

}  // namespace

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw EConvertError("Invalid month " + std::to_string(month));
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

TDateTime EncodeDate(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) throw EConvertError("Invalid argument to date encode");
  return TDateTime(static_cast<double>(DaysFromCivil(year, month, day) - kDelphiEpochOffset));
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
      msec > 999)
    throw EConvertError("Invalid argument to time encode");
  return TDateTime((hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / 86400000.0);
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
  return TDateTime(EncodeDate(year, month, day).Value +
                   EncodeTime(hour, minute, second, msec).Value);
}

void DecodeDate(TDateTime d, int& year, int& month, int& day) {
  CheckDateRange(d);
  long n = static_cast<long>(std::floor(d.Value)) + kDelphiEpochOffset;  // 1 = 0001-01-01
  // Walk 400/100/4/1-year cycles.
  long t = n - 1;
  long y400 = t / 146097;
  t %= 146097;
  long y100 = t / 36524;
  if (y100 == 4) y100 = 3;
  t -= y100 * 36524;
  long y4 = t / 1461;
  t %= 1461;
  long y1 = t / 365;
  if (y1 == 4) y1 = 3;
  t -= y1 * 365;
  year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  month = 1;
  while (t >= DaysInMonth(year, month)) {
    t -= DaysInMonth(year, month);
    ++month;
  }
  day = static_cast<int>(t + 1);
}

void DecodeTime(TDateTime d, int& hour, int& minute, int& second, int& msec) {
  CheckDateRange(d);
  // The same day as DecodeDate's: the time runs forward from the day's start,
  // before 1899-12-30 too (-0.75 is 29/12/1899 06:00).
  double frac = d.Value - std::floor(d.Value);
  long long ms = std::llround(frac * 86400000.0);
  if (ms >= 86400000) ms = 86399999;
  hour = static_cast<int>(ms / 3600000);
  minute = static_cast<int>(ms / 60000 % 60);
  second = static_cast<int>(ms / 1000 % 60);
  msec = static_cast<int>(ms % 1000);
}

TDateTime DateOf(TDateTime d) {
  return TDateTime(std::floor(d.Value));
}

double TimeOf(TDateTime d) {
  return d.Value - std::floor(d.Value);
}

int DayOfWeek(TDateTime d) {
  // 1899-12-30 was a Saturday.
  long n = static_cast<long>(std::floor(d.Value));
  long r = ((n + 6) % 7 + 7) % 7;  // 0 = Sunday
  return static_cast<int>(r) + 1;
}

TDateTime Now() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec, static_cast<int>(ms));
}

TDateTime Date() {
  return DateOf(Now());
}

}  // namespace rtl
