#include "platform/rtl/SysUtils.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Utf.h"

namespace rtl {
namespace {

// Splits "pos;neg;zero" at semicolons outside quotes.
std::vector<std::string> Sections(const std::string& format) {
  std::vector<std::string> out(1);
  char quote = 0;
  for (char c : format) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

struct NumberPattern {
  int intPlaceholders = 0;  // '0' and '#' before the decimal point
  int forcedInt = 0;        // integer positions that always print (from the first '0')
  int minDecimals = 0;
  int maxDecimals = 0;
  bool thousands = false;
};

NumberPattern Scan(const std::string& section) {
  NumberPattern p;
  bool afterPoint = false;
  int firstZero = -1;
  char quote = 0;
  for (char c : section) {
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',' && !afterPoint) {
      p.thousands = true;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        ++p.maxDecimals;
        if (c == '0') p.minDecimals = p.maxDecimals;
      } else {
        if (c == '0' && firstZero < 0) firstZero = p.intPlaceholders;
        ++p.intPlaceholders;
      }
    }
  }
  p.forcedInt = firstZero < 0 ? 0 : p.intPlaceholders - firstZero;
  return p;
}

std::string Render(const std::string& section, const NumberPattern& p, const std::string& intDigits,
                   const std::string& fracDigits) {
  const TFormatSettings& fs = FormatSettings();
  std::string out;
  const int len = static_cast<int>(intDigits.size());
  int k = 0;     // integer placeholders seen
  int frac = 0;  // fraction placeholders seen
  bool afterPoint = false;
  char quote = 0;
  auto separatorAfter = [&](int exponent) {
    if (p.thousands && exponent > 0 && exponent % 3 == 0) out += fs.ThousandSeparator;
  };
  for (char c : section) {
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        out += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '.') {
      if (!afterPoint && !fracDigits.empty()) out += fs.DecimalSeparator;
      afterPoint = true;
    } else if (c == ',') {
      // only switches the thousands separator on
    } else if ((c == '0' || c == '#') && !afterPoint) {
      if (k == 0) {
        // digits the pattern has no room for go in front of the first placeholder
        for (int e = len - 1; e >= p.intPlaceholders; --e) {
          out += intDigits[static_cast<size_t>(len - 1 - e)];
          separatorAfter(e);
        }
      }
      int e = p.intPlaceholders - 1 - k;
      if (e < len) {
        out += intDigits[static_cast<size_t>(len - 1 - e)];
        separatorAfter(e);
      } else if (e < p.forcedInt) {
        out += '0';
        separatorAfter(e);
      }
      ++k;
    } else if (c == '0' || c == '#') {
      if (frac < static_cast<int>(fracDigits.size())) out += fracDigits[static_cast<size_t>(frac)];
      ++frac;
    } else {
      out += c;
    }
  }
  return out;
}

std::string TrimChars(const std::string& s, bool left, bool right) {
  size_t b = 0, e = s.size();
  if (left)
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  if (right)
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

bool ParseFloat(const std::string& text, double& value) {
  std::string t = Trim(text);
  const char dec = FormatSettings().DecimalSeparator;
  for (char& c : t) {
    if (c == dec)
      c = '.';
    else if (c == '.')
      return false;  // a point that is not the decimal separator
  }
  if (t.empty() || t.find_first_of("xXnNiIpP") != std::string::npos) return false;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  // Too large for a double is no number; too small reads as zero.
  return end != t.c_str() && *end == '\0' && std::isfinite(value);
}

// Digits only, each field of the date or time: no sign, no blank, no other character.
bool ReadField(const std::string& s, size_t& i, size_t maxDigits, int& value) {
  size_t start = i;
  value = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - start < maxDigits)
    value = value * 10 + (s[i++] - '0');
  return i > start && (i == s.size() || s[i] < '0' || s[i] > '9');
}

}  // namespace

std::string FormatFloat(const std::string& format, double value) {
  std::vector<std::string> sections = Sections(format);
  auto pick = [&](size_t i) {
    return i < sections.size() && !sections[i].empty() ? sections[i] : sections[0];
  };
  const bool negative = value < 0;
  std::string section = negative ? pick(1) : sections[0];
  bool ownNegativeSection = negative && sections.size() > 1 && !sections[1].empty();

  NumberPattern p = Scan(section);
  double rounded = RoundDecimal(std::fabs(value), p.maxDecimals, TieBreak::HalfAwayFromZero);
  // A double can have over 300 integer digits: room for all of them.
  std::string digits(320 + static_cast<size_t>(p.maxDecimals), '\0');
  auto written = std::to_chars(digits.data(), digits.data() + digits.size(), rounded,
                               std::chars_format::fixed, p.maxDecimals);
  digits.resize(static_cast<size_t>(written.ptr - digits.data()));
  size_t point = digits.find('.');
  std::string intDigits = digits.substr(0, point);
  std::string fracDigits = point == std::string::npos ? "" : digits.substr(point + 1);
  if (intDigits == "0") intDigits.clear();
  bool isZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
  if (isZero && sections.size() > 2 && !sections[2].empty()) {
    section = sections[2];
    p = Scan(section);
    ownNegativeSection = true;  // the zero section carries no sign
  }
  while (static_cast<int>(fracDigits.size()) > p.minDecimals && !fracDigits.empty() &&
         fracDigits.back() == '0')
    fracDigits.pop_back();
  std::string out = Render(section, p, intDigits, fracDigits);
  if (negative && !isZero && !ownNegativeSection) out = "-" + out;
  return out;
}

std::string FormatDateTime(const std::string& format, TDateTime value) {
  const TFormatSettings& fs = FormatSettings();
  int y, mo, d, h, mi, s, ms;
  DecodeDate(value, y, mo, d);
  DecodeTime(value, h, mi, s, ms);
  std::string out;
  bool lastWasHour = false;
  auto two = [](int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return std::string(b);
  };
  auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  size_t i = 0;
  auto run = [&](char c) {
    size_t n = 0;
    while (i + n < format.size() && lower(format[i + n]) == c) ++n;
    return n;
  };
  while (i < format.size()) {
    char c = lower(format[i]);
    if (format[i] == '"' || format[i] == '\'') {
      char q = format[i++];
      while (i < format.size() && format[i] != q) out += format[i++];
      ++i;
      continue;
    }
    if (c == 'c') {
      out += FormatDateTime(fs.ShortDateFormat, value);
      // Appended in two steps: GCC 12 at -O3 misreads " " + std::string as an overlapping copy.
      if (h || mi || s) {
        out += ' ';
        out += FormatDateTime(fs.LongTimeFormat, value);
      }
      ++i;
      continue;
    }
    if (c == 'a' && format.compare(i, 5, "am/pm") == 0) {
      out += h < 12 ? "am" : "pm";
      i += 5;
      continue;
    }
    size_t n = run(c);
    bool hour = false;
    switch (c) {
      case 'd':
        if (n == 1)
          out += std::to_string(d);
        else if (n == 2)
          out += two(d);
        else if (n == 3)
          out += fs.ShortDayNames[DayOfWeek(value) - 1];
        else
          out += fs.LongDayNames[DayOfWeek(value) - 1];
        break;
      case 'm':
        if (lastWasHour && n <= 2) {
          out += n == 1 ? std::to_string(mi) : two(mi);
        } else if (n == 1) {
          out += std::to_string(mo);
        } else if (n == 2) {
          out += two(mo);
        } else if (n == 3) {
          out += fs.ShortMonthNames[mo - 1];
        } else {
          out += fs.LongMonthNames[mo - 1];
        }
        break;
      case 'y':
        if (n <= 2) {
          out += two(y % 100);
        } else {
          char b[8];
          std::snprintf(b, sizeof b, "%04d", y);
          out += b;
        }
        break;
      case 'h':
        out += n == 1 ? std::to_string(h) : two(h);
        hour = true;
        break;
      case 'n':
        out += n == 1 ? std::to_string(mi) : two(mi);
        break;
      case 's':
        out += n == 1 ? std::to_string(s) : two(s);
        break;
      case 'z': {
        char b[8];
        std::snprintf(b, sizeof b, n >= 3 ? "%03d" : "%d", ms);
        out += b;
        break;
      }
      case '/':
        out += std::string(n, fs.DateSeparator);
        break;
      case ':':
        out += std::string(n, fs.TimeSeparator);
        break;
      default:
        out += format.substr(i, n);
        break;
    }
    if (c != ' ' && c != ':') lastWasHour = hour;
    i += n;
  }
  return out;
}

std::string IntToStr(std::int64_t value) {
  return std::to_string(value);
}

std::string FloatToStr(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string s(buf);
  for (char& c : s)
    if (c == '.') c = FormatSettings().DecimalSeparator;
  return s;
}

double StrToFloat(const std::string& text) {
  double v;
  if (!ParseFloat(text, v)) throw EConvertError("'" + text + "' não é um número válido");
  return v;
}

double StrToFloatDef(const std::string& text, double fallback) {
  double v;
  return ParseFloat(text, v) ? v : fallback;
}

std::int64_t StrToInt(const std::string& text) {
  std::string t = Trim(text);
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(t.c_str(), &end, 10);
  // Out of range is refused, not clamped to the largest value.
  if (t.empty() || *end != '\0' || errno == ERANGE)
    throw EConvertError("'" + text + "' não é um número inteiro válido");
  return v;
}

std::int64_t StrToIntDef(const std::string& text, std::int64_t fallback) {
  try {
    return StrToInt(text);
  } catch (const EConvertError&) {
    return fallback;
  }
}

std::string DateToStr(TDateTime value) {
  return FormatDateTime(FormatSettings().ShortDateFormat, value);
}

std::string DateTimeToStr(TDateTime value) {
  return FormatDateTime("c", value);
}

namespace {

// d/m/y with, when withTime, an optional " h:n" or " h:n:s"; the whole text
// must be read.
TDateTime ParseDateTime(const std::string& text, bool withTime) {
  const std::string t = Trim(text);
  const char sep = FormatSettings().DateSeparator;
  const char timeSep = FormatSettings().TimeSeparator;
  auto fail = [&]() -> TDateTime { throw EConvertError("'" + text + "' não é uma data válida"); };
  int d = 0, m = 0, y = 0, h = 0, mi = 0, s = 0;
  size_t i = 0;
  if (!ReadField(t, i, 2, d) || i >= t.size() || t[i++] != sep) return fail();
  if (!ReadField(t, i, 2, m) || i >= t.size() || t[i++] != sep) return fail();
  size_t yearStart = i;
  if (!ReadField(t, i, 4, y)) return fail();
  if (i - yearStart <= 2) y += y < 50 ? 2000 : 1900;
  if (i < t.size()) {
    if (!withTime || t[i] != ' ') return fail();
    while (i < t.size() && t[i] == ' ') ++i;
    if (!ReadField(t, i, 2, h) || i >= t.size() || t[i++] != timeSep) return fail();
    if (!ReadField(t, i, 2, mi)) return fail();
    if (i < t.size() && (t[i++] != timeSep || !ReadField(t, i, 2, s))) return fail();
    if (i != t.size()) return fail();
  }
  if (!IsValidDate(y, m, d) || h > 23 || mi > 59 || s > 59) return fail();
  return EncodeDateTime(y, m, d, h, mi, s);
}

}  // namespace

TDateTime StrToDateTime(const std::string& text) {
  return ParseDateTime(text, true);
}

// A time after the date is trailing text here: dropping it would change the
// value without a word.
TDateTime StrToDate(const std::string& text) {
  return ParseDateTime(text, false);
}

std::string Trim(const std::string& text) {
  return TrimChars(text, true, true);
}
std::string TrimLeft(const std::string& text) {
  return TrimChars(text, true, false);
}
std::string TrimRight(const std::string& text) {
  return TrimChars(text, false, true);
}

std::string UpperCase(const std::string& text) {
  std::string s = text;
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

std::string LowerCase(const std::string& text) {
  std::string s = text;
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

char32_t AnsiUpperChar(char32_t c) {
  // 0xF7 and 0xD7 are the division and multiplication signs.
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  return c;
}

char32_t AnsiLowerChar(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  return c;
}

std::string AnsiUpperCase(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) AppendUtf8(out, AnsiUpperChar(NextCodePoint(text, i)));
  return out;
}

std::string AnsiLowerCase(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) AppendUtf8(out, AnsiLowerChar(NextCodePoint(text, i)));
  return out;
}

std::string Copy(const std::string& text, int index, int count) {
  std::u16string s = Utf8ToUtf16(text);
  if (index < 1) index = 1;
  if (count <= 0 || index > static_cast<int>(s.size())) return "";
  return Utf16ToUtf8(s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count)));
}

int Pos(const std::string& sub, const std::string& text) {
  if (sub.empty()) return 0;
  std::u16string s = Utf8ToUtf16(text);
  size_t at = s.find(Utf8ToUtf16(sub));
  return at == std::u16string::npos ? 0 : static_cast<int>(at) + 1;
}

int Length(const std::string& text) {
  return Utf16Length(text);
}

TDateTime IncMonth(TDateTime value, int months) {
  int y, m, d;
  DecodeDate(value, y, m, d);
  // Months counted from year 0; a count before it has no year and fails in EncodeDate.
  long long total = static_cast<long long>(y) * 12 + (m - 1) + months;
  long long year = total >= 0 ? total / 12 : -((11 - total) / 12);
  int month = static_cast<int>(total - year * 12) + 1;
  if (year < 1 || year > 9999) throw EConvertError("Invalid argument to date encode");
  y = static_cast<int>(year);
  if (d > DaysInMonth(y, month)) d = DaysInMonth(y, month);
  return EncodeDate(y, month, d) + TimeOf(value);
}

}  // namespace rtl

namespace rtl {

std::vector<std::string> WrapText(const std::string& text, const std::string& breakChars,
                                  int maxCol) {
  const std::u16string s = Utf8ToUtf16(text);
  const std::u16string quebras = Utf8ToUtf16(breakChars);
  std::vector<std::string> linhas;
  size_t inicio = 0, i = 0;
  long ultimaQuebra = -1;  // index of the last break character outside quotes
  char16_t aspa = 0;
  auto fecha = [&](size_t fim) {  // the line is s[inicio, fim)
    linhas.push_back(Utf16ToUtf8(s.substr(inicio, fim - inicio)));
    inicio = fim;
    ultimaQuebra = -1;
  };
  while (i < s.size()) {
    char16_t c = s[i];
    if (c == u'\r' || c == u'\n') {
      fecha(i);
      i += (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') ? 2 : 1;
      inicio = i;
      continue;
    }
    // The character would pass the margin: break after the last break
    // character, unless the line is inside quotes or has none.
    if (aspa == 0 && static_cast<long>(i - inicio) + 1 > maxCol &&
        ultimaQuebra >= static_cast<long>(inicio))
      fecha(static_cast<size_t>(ultimaQuebra) + 1);
    if (c == u'"' || c == u'\'') {
      if (aspa == c)
        aspa = 0;
      else if (aspa == 0)
        aspa = c;
    } else if (aspa == 0 && quebras.find(c) != std::u16string::npos) {
      ultimaQuebra = static_cast<long>(i);
    }
    ++i;
  }
  if (inicio < s.size() || linhas.empty()) fecha(s.size());
  return linhas;
}

}  // namespace rtl
