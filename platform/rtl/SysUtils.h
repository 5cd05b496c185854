#pragma once
// Conversion and text routines with the Delphi run-time's names and rules,
// under the module's format settings (decimal comma, "." thousands,
// dd/mm/yyyy). Positions and lengths count 16-bit code units, 1-based.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace rtl {

// Patterns: "0" digit, "#" optional digit, "." decimal point, "," thousands,
// quoted literals, up to three sections "positive;negative;zero". Halves round
// away from zero on the value's decimal form.
std::string FormatFloat(const std::string& format, double value);
// Patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm,
// "/" and ":" as the separators, quoted literals, "c" for date and time;
// "m" right after an hour means minutes.
std::string FormatDateTime(const std::string& format, TDateTime value);

std::string IntToStr(std::int64_t value);
std::string FloatToStr(double value);        // shortest form, decimal comma
double StrToFloat(const std::string& text);  // throws EConvertError
double StrToFloatDef(const std::string& text, double fallback);
std::int64_t StrToInt(const std::string& text);  // throws EConvertError
std::int64_t StrToIntDef(const std::string& text, std::int64_t fallback);
std::string DateToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value);    // time left out at midnight
TDateTime StrToDate(const std::string& text);  // dd/mm/yyyy; throws EConvertError
TDateTime StrToDateTime(const std::string& text);

std::string Trim(const std::string& text);  // blanks and control characters
std::string TrimLeft(const std::string& text);
std::string TrimRight(const std::string& text);
std::string UpperCase(const std::string& text);  // ASCII letters only
std::string LowerCase(const std::string& text);
std::string AnsiUpperCase(const std::string& text);  // accented letters too
std::string AnsiLowerCase(const std::string& text);
// One character: the Latin-1 letters cover the Portuguese accents.
char32_t AnsiUpperChar(char32_t c);
char32_t AnsiLowerChar(char32_t c);
std::string Copy(const std::string& text, int index, int count);
int Pos(const std::string& sub, const std::string& text);  // 0 when absent
int Length(const std::string& text);

TDateTime IncMonth(TDateTime value, int months = 1);  // day kept or clamped to month end

}  // namespace rtl

namespace rtl {

// Breaks a text into lines of at most maxCol characters after one of the
// break characters (the break character stays at the end of its line); a word
// longer than maxCol stays whole, and no break falls inside a text enclosed in
// single or double quotes. Line breaks already in the text are kept.
std::vector<std::string> WrapText(const std::string& text, const std::string& breakChars,
                                  int maxCol);

}  // namespace rtl
