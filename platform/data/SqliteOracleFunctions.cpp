#include "platform/data/SqliteOracleFunctions.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/data/Names.h"
#include "platform/data/OracleDialect.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

namespace data {
namespace {

using rtl::Exception;

// ---------------------------------------------------------------- UTF-8 text

std::u32string Decode(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) out.push_back(rtl::NextCodePoint(s, i));
  return out;
}

std::string Encode(const std::u32string& s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t cp : s) rtl::AppendUtf8(out, cp);
  return out;
}

using rtl::AnsiLowerChar;
using rtl::AnsiUpperChar;

bool IsLetterOrDigit(char32_t c) {
  return (c >= '0' && c <= '9') || AnsiUpperChar(c) != AnsiLowerChar(c);
}

// ---------------------------------------------------------------- numbers

// Truncates on the shortest decimal form of the value (rounding is the
// run-time's RoundDecimal).
double DecimalTrunc(double value, int digits) {
  if (!std::isfinite(value)) return value;
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  std::string text(buf, res.ptr);
  size_t dot = text.find('.');
  std::string intPart = dot == std::string::npos ? text : text.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
  std::string all = intPart + frac;  // digits; the point sits after intPart.size()
  long keep = static_cast<long>(intPart.size()) + digits;  // digits kept
  if (keep >= static_cast<long>(all.size())) return value;
  if (keep < 0) return 0.0;
  std::string kept = all.substr(0, keep);
  long intLen = static_cast<long>(intPart.size());
  std::string out;
  if (keep <= intLen) {
    out = kept + std::string(intLen - keep, '0');
  } else {
    out = kept.substr(0, intLen) + "." + kept.substr(intLen);
  }
  if (out.empty()) out = "0";
  double r = std::strtod(out.c_str(), nullptr);
  return value < 0 ? -r : r;
}

// Oracle's own text of a number (implicit conversion): ',' as the decimal
// character, no leading zero before it.
std::string NumberText(double v) {
  if (v == 0) return "0";
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  std::string s(buf, res.ptr);
  size_t dot = s.find('.');
  if (dot != std::string::npos) {
    s[dot] = ',';
    if (s.compare(0, 2, "0,") == 0) s.erase(0, 1);
    if (s.compare(0, 3, "-0,") == 0) s.erase(1, 1);
  }
  return s;
}

double ParseNumberStrict(std::string s) {
  if (s.empty()) throw Exception("ORA-01722: invalid number");
  const char* b = s.c_str();
  char* end = nullptr;
  double v = std::strtod(b, &end);
  if (end != b + s.size() || s.find_first_of("xXnN") != std::string::npos)
    throw Exception("ORA-01722: invalid number");
  return v;
}

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

bool IsNumberModel(const std::string& fmt) {
  std::string f = rtl::UpperCase(fmt);
  if (f.compare(0, 2, "FM") == 0) f.erase(0, 2);
  if (f.empty()) return false;
  bool digit = false;
  for (char c : f) {
    if (c == '9' || c == '0')
      digit = true;
    else if (std::string("DGL.,$SBMIPRV").find(c) == std::string::npos)
      return false;
  }
  return digit;
}

// ---------------------------------------------------------------- dates

const char* const kMonths[] = {"JANEIRO",  "FEVEREIRO", "MARÇO",    "ABRIL",
                               "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                               "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
const char* const kMonthsShort[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                    "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
const char* const kDays[] = {"DOMINGO",      "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA",
                             "QUINTA-FEIRA", "SEXTA-FEIRA",   "SÁBADO"};
const char* const kDaysShort[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"};

struct DateParts {
  int y = 0, m = 0, d = 0, hh = 0, mi = 0, ss = 0;
};

DateParts Split(double value) {
  // Years 1..9999, as Oracle dates.
  if (!(value >= -693593 && value < 2958466))
    throw Exception("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  // Whole seconds, as a server date holds: fractions are cut, not rounded
  // (23:59:59.6 is still that day); rounding to milliseconds first only
  // clears the noise of day fractions such as 1/24.
  long long ms = std::llround(value * 86400000.0);
  long long secs = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  long long days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
  long long rest = secs - days * 86400;
  DateParts p;
  rtl::DecodeDate(rtl::TDateTime(static_cast<double>(days)), p.y, p.m, p.d);
  p.hh = static_cast<int>(rest / 3600);
  p.mi = static_cast<int>(rest / 60 % 60);
  p.ss = static_cast<int>(rest % 60);
  return p;
}

double Join(const DateParts& p) {
  return rtl::EncodeDate(p.y, p.m, p.d).Value + (p.hh * 3600 + p.mi * 60 + p.ss) / 86400.0;
}

// Case of a name element follows the model: MONTH, Month, month.
std::string CaseLike(const std::string& model, const std::string& upperName) {
  bool firstUpper = std::isupper(static_cast<unsigned char>(model[0]));
  bool secondUpper = model.size() > 1 && std::isupper(static_cast<unsigned char>(model[1]));
  if (firstUpper && secondUpper) return upperName;
  std::u32string u = Decode(upperName);
  for (size_t i = 0; i < u.size(); ++i) {
    bool start = i == 0 || !IsLetterOrDigit(u[i - 1]);
    u[i] = (start && firstUpper) ? AnsiUpperChar(u[i]) : AnsiLowerChar(u[i]);
  }
  return Encode(u);
}

std::string PadName(const std::string& s, size_t width, bool fm) {
  size_t len = Decode(s).size();
  return fm || len >= width ? s : s + std::string(width - len, ' ');
}

std::string Num(long long v, int width, bool fm) {
  std::string s = std::to_string(v);
  if (!fm && static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
  return s;
}

// Elements of a date model, longest first.
const char* const kDateElements[] = {"SSSSS", "MONTH", "HH24", "HH12", "YYYY", "RRRR", "YEAR",
                                     "DDD",   "MON",   "DAY",  "YYY",  "FM",   "FX",   "MM",
                                     "DD",    "DY",    "YY",   "RR",   "HH",   "MI",   "SS",
                                     "AM",    "PM",    "Q",    "D",    "Y",    "J"};

// Compared in place, letter by letter: a list formats a date on every row.
std::string MatchElement(const std::string& fmt, size_t i) {
  for (const char* e : kDateElements) {
    size_t n = std::char_traits<char>::length(e);
    if (i + n > fmt.size()) continue;
    size_t k = 0;
    while (k < n && std::toupper(static_cast<unsigned char>(fmt[i + k])) == e[k]) ++k;
    if (k == n) return e;
  }
  return "";
}

bool IsDateSeparator(char c) {
  return !std::isalnum(static_cast<unsigned char>(c)) && c != '"';
}

}  // namespace

std::string OracleNumberToText(double value) {
  return NumberText(value);
}

double OracleRound(double value, int digits) {
  return rtl::RoundDecimal(value, digits, rtl::TieBreak::HalfAwayFromZero);
}

namespace {

// The elements of a date model in order, read once: a list writes every row's
// date with the same model.
enum class DateEl {
  Literal,
  FM,
  FX,
  YYYY,
  YYY,
  YY,
  Y,
  MM,
  DD,
  DDD,
  D,
  Q,
  J,
  HH24,
  HH12,
  MI,
  SS,
  SSSSS,
  AmPm,
  Month,
  Mon,
  Day,
  Dy,
};

struct DatePiece {
  DateEl el;
  std::string text;  // a literal's text, or the element as the model writes it (its case)
};

using DateModel = std::vector<DatePiece>;

DateEl DateElementOf(const std::string& el) {
  static const std::pair<const char*, DateEl> kKinds[] = {
      {"FM", DateEl::FM},     {"FX", DateEl::FX},       {"YYYY", DateEl::YYYY},
      {"RRRR", DateEl::YYYY}, {"YYY", DateEl::YYY},     {"YY", DateEl::YY},
      {"RR", DateEl::YY},     {"Y", DateEl::Y},         {"MM", DateEl::MM},
      {"DD", DateEl::DD},     {"DDD", DateEl::DDD},     {"D", DateEl::D},
      {"Q", DateEl::Q},       {"J", DateEl::J},         {"HH24", DateEl::HH24},
      {"HH", DateEl::HH12},   {"HH12", DateEl::HH12},   {"MI", DateEl::MI},
      {"SS", DateEl::SS},     {"SSSSS", DateEl::SSSSS}, {"AM", DateEl::AmPm},
      {"PM", DateEl::AmPm},   {"MONTH", DateEl::Month}, {"MON", DateEl::Mon},
      {"DAY", DateEl::Day},   {"DY", DateEl::Dy}};
  for (const auto& [name, kind] : kKinds)
    if (el == name) return kind;
  throw Exception("ORA-01821: date format not recognized");
}

DateModel ReadDateModel(const std::string& fmt) {
  DateModel model;
  auto literal = [&model](std::string_view text) {
    if (model.empty() || model.back().el != DateEl::Literal)
      model.push_back(DatePiece{DateEl::Literal, {}});
    model.back().text += text;
  };
  for (size_t i = 0; i < fmt.size();) {
    char c = fmt[i];
    if (c == '"') {
      size_t e = fmt.find('"', i + 1);
      if (e == std::string::npos) throw Exception("ORA-01821: date format not recognized");
      literal(std::string_view(fmt).substr(i + 1, e - i - 1));
      i = e + 1;
      continue;
    }
    if (IsDateSeparator(c)) {
      literal(std::string_view(&fmt[i], 1));
      ++i;
      continue;
    }
    std::string el = MatchElement(fmt, i);
    if (el.empty()) throw Exception("ORA-01821: date format not recognized");
    model.push_back(DatePiece{DateElementOf(el), fmt.substr(i, el.size())});
    i += el.size();
  }
  return model;
}

// A date out of range is the error told before a model not recognized.
DateModel ReadDateModel(const std::string& fmt, rtl::TDateTime date) {
  try {
    return ReadDateModel(fmt);
  } catch (const Exception&) {
    Split(date.Value);
    throw;
  }
}

std::string WriteDate(rtl::TDateTime date, const DateModel& model) {
  DateParts p = Split(date.Value);
  int dow = rtl::DayOfWeek(rtl::TDateTime(std::floor(date.Value))) - 1;
  std::string out;
  bool fm = false;
  for (const DatePiece& piece : model) {
    switch (piece.el) {
      case DateEl::Literal:
        out += piece.text;
        break;
      case DateEl::FM:
        fm = !fm;
        break;
      case DateEl::FX:
        break;
      case DateEl::YYYY:
        out += Num(p.y, 4, fm);
        break;
      case DateEl::YYY:
        out += Num(p.y % 1000, 3, fm);
        break;
      case DateEl::YY:
        out += Num(p.y % 100, 2, fm);
        break;
      case DateEl::Y:
        out += Num(p.y % 10, 1, fm);
        break;
      case DateEl::MM:
        out += Num(p.m, 2, fm);
        break;
      case DateEl::DD:
        out += Num(p.d, 2, fm);
        break;
      case DateEl::DDD:
        out += Num(
            static_cast<long long>(std::floor(date.Value) - rtl::EncodeDate(p.y, 1, 1).Value) + 1,
            3, fm);
        break;
      case DateEl::D:
        out += Num(dow + 1, 1, fm);
        break;
      case DateEl::Q:
        out += Num((p.m - 1) / 3 + 1, 1, fm);
        break;
      case DateEl::J:
        out += Num(static_cast<long long>(std::floor(date.Value)) + 2415019, 7, fm);
        break;
      case DateEl::HH24:
        out += Num(p.hh, 2, fm);
        break;
      case DateEl::HH12:
        out += Num(p.hh % 12 == 0 ? 12 : p.hh % 12, 2, fm);
        break;
      case DateEl::MI:
        out += Num(p.mi, 2, fm);
        break;
      case DateEl::SS:
        out += Num(p.ss, 2, fm);
        break;
      case DateEl::SSSSS:
        out += Num(p.hh * 3600 + p.mi * 60 + p.ss, 5, fm);
        break;
      case DateEl::AmPm:
        out += p.hh < 12 ? "AM" : "PM";
        break;
      case DateEl::Month:
        out += PadName(CaseLike(piece.text, kMonths[p.m - 1]), 9, fm);
        break;
      case DateEl::Mon:
        out += CaseLike(piece.text, kMonthsShort[p.m - 1]);
        break;
      case DateEl::Day:
        out += PadName(CaseLike(piece.text, kDays[dow]), 13, fm);
        break;
      case DateEl::Dy:
        out += CaseLike(piece.text, kDaysShort[dow]);
        break;
    }
  }
  return out;
}

}  // namespace

std::string OracleDateToChar(rtl::TDateTime date, const std::string& fmt) {
  return WriteDate(date, ReadDateModel(fmt, date));
}

rtl::TDateTime OracleToDate(const std::string& text, const std::string& fmtIn) {
  return OracleToDate(text, fmtIn, rtl::Date());
}

rtl::TDateTime OracleToDate(const std::string& text, const std::string& fmtIn,
                            rtl::TDateTime today) {
  std::string fmt = fmtIn.empty() ? "DD/MM/YYYY HH24:MI:SS" : fmtIn;
  DateParts p;
  int today_y, today_m, today_d;
  rtl::DecodeDate(today, today_y, today_m, today_d);
  p.y = today_y;
  p.m = today_m;
  p.d = 1;
  bool pm = false, twelve = false;
  size_t t = 0;
  auto skipSpaces = [&] {
    while (t < text.size() && text[t] == ' ') ++t;
  };
  auto readInt = [&](size_t maxDigits) {
    skipSpaces();
    size_t start = t;
    bool neg = false;
    if (t < text.size() && text[t] == '-') {
      neg = true;
      ++t;
      ++start;
    }
    while (t < text.size() && t - start < maxDigits &&
           std::isdigit(static_cast<unsigned char>(text[t])))
      ++t;
    if (t == start)
      throw Exception("ORA-01858: a non-numeric character was found where a numeric was expected");
    int v = std::atoi(text.substr(start, t - start).c_str());
    return neg ? -v : v;
  };
  auto readName = [&](const char* const* names, int count) {
    std::u32string rest = Decode(text.substr(t));
    for (auto& c : rest) c = AnsiUpperChar(c);
    std::string up = Encode(rest);
    int best = -1;
    size_t bestLen = 0;
    for (int k = 0; k < count; ++k) {
      size_t n = std::char_traits<char>::length(names[k]);
      if (up.compare(0, n, names[k]) == 0 && n > bestLen) {
        best = k;
        bestLen = n;
      }
    }
    if (best < 0) throw Exception("ORA-01843: not a valid month");
    t += bestLen;
    return best;
  };
  for (size_t i = 0; i < fmt.size();) {
    if (t >= text.size()) break;  // the input may stop early; the rest stays default
    char c = fmt[i];
    if (c == '"') {
      size_t e = fmt.find('"', i + 1);
      if (e == std::string::npos) throw Exception("ORA-01821: date format not recognized");
      t += e - i - 1;
      i = e + 1;
      continue;
    }
    if (IsDateSeparator(c)) {
      ++i;
      if (t < text.size() && !std::isalnum(static_cast<unsigned char>(text[t]))) ++t;
      continue;
    }
    std::string el = MatchElement(fmt, i);
    if (el.empty()) throw Exception("ORA-01821: date format not recognized");
    i += el.size();
    if (el == "FM" || el == "FX") continue;
    if (el == "YYYY" || el == "YEAR")
      p.y = readInt(4);
    else if (el == "YY" || el == "RR" || el == "RRRR") {
      // RR and RRRR read two digits as 1950..2049, YY as this century.
      size_t before = t;
      int y = readInt(el == "YY" ? 2 : 4);
      if (t - before <= 2) y = el != "YY" && y >= 50 ? 1900 + y : 2000 + y;
      p.y = y;
    } else if (el == "MM") {
      p.m = readInt(2);
      if (p.m < 1 || p.m > 12) throw Exception("ORA-01843: not a valid month");
    } else if (el == "MONTH")
      p.m = readName(kMonths, 12) + 1;
    else if (el == "MON")
      p.m = readName(kMonthsShort, 12) + 1;
    else if (el == "DD")
      p.d = readInt(2);
    else if (el == "HH24") {
      p.hh = readInt(2);
      if (p.hh > 23) throw Exception("ORA-01850: hour must be between 0 and 23");
    } else if (el == "HH" || el == "HH12") {
      p.hh = readInt(2);
      twelve = true;
      if (p.hh < 1 || p.hh > 12) throw Exception("ORA-01849: hour must be between 1 and 12");
    } else if (el == "MI") {
      p.mi = readInt(2);
      if (p.mi > 59) throw Exception("ORA-01851: minutes must be between 0 and 59");
    } else if (el == "SS") {
      p.ss = readInt(2);
      if (p.ss > 59) throw Exception("ORA-01852: seconds must be between 0 and 59");
    } else if (el == "AM" || el == "PM") {
      skipSpaces();
      std::string ap = rtl::UpperCase(text.substr(t, 2));
      pm = ap == "PM";
      t += 2;
    } else {
      throw Exception("ORA-01821: date format not recognized");
    }
  }
  skipSpaces();
  if (t < text.size())
    throw Exception("ORA-01830: date format picture ends before converting entire input string");
  if (twelve) p.hh = p.hh % 12 + (pm ? 12 : 0);
  if (p.y < 1 || p.y > 9999)
    throw Exception("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  if (p.d < 1 || p.d > rtl::DaysInMonth(p.y, p.m))
    throw Exception("ORA-01847: day of month must be between 1 and last day of month");
  return rtl::TDateTime(Join(p));
}

std::string OracleNumberToChar(double value, const std::string& fmtIn) {
  std::string f = rtl::UpperCase(fmtIn);
  bool fm = false;
  if (f.compare(0, 2, "FM") == 0) {
    fm = true;
    f.erase(0, 2);
  }
  bool trailingMinus = false;
  if (f.size() >= 2 && f.compare(f.size() - 2, 2, "MI") == 0) {
    trailingMinus = true;
    f.erase(f.size() - 2);
  }
  std::string currency;
  std::string body;
  for (char c : f) {
    if (c == 'L')
      currency = "R$";
    else if (c == '$')
      currency = "$";
    else if (c == 'S' || c == 'B') {
    } else if (std::string("90GD.,").find(c) != std::string::npos)
      body.push_back(c);
    else
      throw Exception("ORA-01481: invalid number format model");
  }
  size_t dpos = body.find_first_of("D.");
  std::string intPat = body.substr(0, dpos);
  std::string fracPat = dpos == std::string::npos ? "" : body.substr(dpos + 1);
  int fracDigits = 0;
  for (char c : fracPat)
    if (c == '9' || c == '0') ++fracDigits;
  if (fracDigits > 60 || intPat.size() > 60)
    throw Exception("ORA-01481: invalid number format model");
  double r = OracleRound(value, fracDigits);
  bool negative = r < 0;
  double a = std::fabs(r);
  char buf[512];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, fracDigits);
  std::string digits(buf, res.ptr);
  std::string intDigits = digits.substr(0, digits.find('.'));
  std::string fracText = fracDigits ? digits.substr(digits.find('.') + 1) : "";
  if (intDigits == "0") intDigits = (a == 0 && fracDigits == 0) ? "0" : "";
  int intPositions = 0;
  for (char c : intPat)
    if (c == '9' || c == '0') ++intPositions;
  if (static_cast<int>(intDigits.size()) > intPositions)
    return std::string(fmtIn.size() + 1 - (fm ? 2 : 0), '#');
  size_t firstZero = intPat.find('0');
  // Integer part, right to left.
  std::string intOut;
  int di = static_cast<int>(intDigits.size()) - 1;
  bool printed = true;  // something printed at or right of this position
  for (int k = static_cast<int>(intPat.size()) - 1; k >= 0; --k) {
    char c = intPat[k];
    bool zeroFill = firstZero != std::string::npos && static_cast<size_t>(k) >= firstZero;
    if (c == '9' || c == '0') {
      if (di >= 0) {
        intOut.insert(intOut.begin(), intDigits[di--]);
        printed = true;
      } else if (zeroFill) {
        intOut.insert(intOut.begin(), '0');
        printed = true;
      } else {
        intOut.insert(intOut.begin(), ' ');
        printed = false;
      }
    } else {  // group separator
      bool more = di >= 0 || (firstZero != std::string::npos && static_cast<size_t>(k) > firstZero);
      intOut.insert(intOut.begin(), more && printed ? (c == 'G' ? '.' : ',') : ' ');
    }
  }
  std::string fracOut;
  if (dpos != std::string::npos) {
    fracOut.push_back(body[dpos] == 'D' ? ',' : '.');
    int fi = 0;
    for (char c : fracPat) {
      if (c == '9' || c == '0')
        fracOut.push_back(fracText[fi++]);
      else
        fracOut.push_back(c == 'G' ? '.' : ',');
    }
    if (fm) {  // FM drops trailing zeros of '9' positions
      size_t k = fracPat.size();
      while (k > 0 && fracPat[k - 1] == '9' && fracOut.back() == '0') {
        fracOut.pop_back();
        --k;
      }
    }
  }
  size_t lead = intOut.find_first_not_of(' ');
  if (lead == std::string::npos) lead = intOut.size();
  std::string sign = trailingMinus ? "" : (negative ? "-" : (fm ? "" : " "));
  std::string out = intOut.substr(0, lead) + sign + currency + intOut.substr(lead) + fracOut;
  if (trailingMinus) out += negative ? "-" : (fm ? "" : " ");
  if (fm) out.erase(0, out.find_first_not_of(' '));
  return out;
}

std::string OracleNumberText(const std::string& textIn, const std::string& fmtIn) {
  std::string text = Trimmed(textIn);
  std::string f = rtl::UpperCase(fmtIn);
  char decimal = '.';
  char group = 0;
  if (!f.empty()) {
    if (f.find('D') != std::string::npos) decimal = ',';
    if (f.find('G') != std::string::npos)
      group = '.';
    else if (f.find(',') != std::string::npos)
      group = ',';
  } else if (text.find(',') != std::string::npos) {
    decimal = ',';
    group = '.';
  }
  std::string clean;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (text.compare(i, 2, "R$") == 0) {
      ++i;
      continue;
    }
    if (c == ' ' || c == '$' || (group && c == group)) continue;
    clean.push_back(c == decimal ? '.' : c);
  }
  if (clean.size() > 1 && clean.back() == '-') clean = "-" + clean.substr(0, clean.size() - 1);
  ParseNumberStrict(clean);
  return clean;
}

double OracleToNumber(const std::string& textIn, const std::string& fmtIn) {
  return ParseNumberStrict(OracleNumberText(textIn, fmtIn));
}

namespace {

// ---------------------------------------------------------------- SQLite glue

// A column type as the type triggers write it: "D" date, "N" number,
// "N15,2" / "N10,0" / "N,2" number with precision and scale, "C60" text of
// at most 60 characters.
struct ColumnSpec {
  char kind = 0;
  long precision = -1;
  long scale = -1;
  double bound = 0;  // a number with precision and scale: the magnitude it must stay below
};

ColumnSpec ParseSpec(const std::string& typeCode) {
  ColumnSpec c;
  if (typeCode.empty()) return c;
  c.kind = typeCode[0];
  size_t comma = typeCode.find(',');
  std::string p = typeCode.substr(1, comma == std::string::npos ? std::string::npos : comma - 1);
  if (!p.empty()) c.precision = std::atol(p.c_str());
  if (comma != std::string::npos) c.scale = std::atol(typeCode.c_str() + comma + 1);
  if (c.precision > 0 && c.scale >= 0)
    c.bound = std::pow(10.0, static_cast<double>(c.precision - c.scale));
  return c;
}

struct State {
  OracleHooks hooks;
  std::unordered_map<std::string, long long> currval;
  // Values taken inside the open transaction: a rollback must not hand them
  // out again, as a sequence stands outside transactions.
  std::unordered_map<std::string, long long> taken;
  // Statements the sequence functions run, prepared once per connection:
  // keyed by their SQL text, finalized by the release before the close.
  std::unordered_map<std::string, sqlite3_stmt*> statements;
  // The database ("main", "temp", "MASTER") of the last row written to each table, by its
  // upper-case name: a type trigger's table may sit in any of them under one name.
  std::unordered_map<std::string, std::pair<std::string, sqlite3_int64>> lastWrite;
  // The row a type trigger is bringing to its types: its own update fires the trigger again.
  std::string fixingTable;
  sqlite3_int64 fixingRow = 0;
  // Each table's typed columns as its trigger lists them, parsed once, with the statements
  // that read and fix a row of it in each database that holds the table.
  struct FixStatements {
    std::string schema;  // "" where the last row written is not known, else "main", "temp"...
    std::string readSql, updateSql;
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* update = nullptr;
  };
  struct TypedRow {
    std::string list;
    std::string key;                 // the table's name in upper case
    std::vector<std::string> names;  // quoted
    std::vector<std::string> shown;  // "SCHEMA"."TABLE"."COLUMN"
    std::vector<ColumnSpec> specs;
    std::deque<FixStatements> fixes;  // each stays in place while more are made
    TypedRow() = default;
    TypedRow(const TypedRow&) = delete;
    TypedRow& operator=(const TypedRow&) = delete;
    ~TypedRow() { FinalizeFixes(); }
    void FinalizeFixes() {
      for (FixStatements& f : fixes) {
        sqlite3_finalize(f.read);
        sqlite3_finalize(f.update);
      }
      fixes.clear();
    }
  };
  // Looked up by the trigger's text as it stands, without a copy of it for each row.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Shared: a trigger fired inside another's fix may find the table listed anew.
  std::unordered_map<std::string, std::shared_ptr<TypedRow>, NameHash, std::equal_to<>> typedRows;
  std::string writtenTable;  // the update hook's upper-case name, kept to spare its allocation

  void Finalize() {
    for (auto& [sql, stmt] : statements) sqlite3_finalize(stmt);
    statements.clear();
    typedRows.clear();
  }
  ~State() { Finalize(); }
};

using Args = sqlite3_value**;

// Longest text a function makes: VARCHAR2 in SQL, and in a block's expression (the ORA_PL_
// twins the dialect writes there). Past it Oracle refuses the result (ORA-01489 in SQL,
// ORA-06502 in a block); a text already longer (a CLOB read) passes where the function does
// not lengthen it.
constexpr long kMaxText = 4000;
constexpr long kMaxBlockText = 32767;

[[noreturn]] void TooLong(long limit) {
  if (limit > kMaxText)
    throw Exception("ORA-06502: PL/SQL: numeric or value error: character string buffer too small");
  throw Exception("ORA-01489: result of string concatenation is too long");
}

// Characters of UTF-8 text.
size_t CharCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Whether s holds more than limit characters; cheap on the byte count first.
bool Beyond(const std::string& s, long limit) {
  auto l = static_cast<size_t>(limit);
  if (s.size() <= l) return false;
  return s.size() > 4 * l || CharCount(s) > l;
}

bool IsNull(sqlite3_value* v) {
  return sqlite3_value_type(v) == SQLITE_NULL;
}
bool IsNumeric(sqlite3_value* v) {
  int t = sqlite3_value_type(v);
  return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

std::string Text(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
      return NumberText(sqlite3_value_double(v));
    default: {
      const unsigned char* p = sqlite3_value_text(v);
      return p ? std::string(reinterpret_cast<const char*>(p), sqlite3_value_bytes(v)) : "";
    }
  }
}

double Number(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
      return sqlite3_value_double(v);
    default:
      return OracleToNumber(Text(v), "");
  }
}

// Whole part of a count or position, kept in a range that cannot overflow.
long Whole(double d) {
  if (std::isnan(d)) throw Exception("ORA-01722: invalid number");
  return static_cast<long>(std::clamp(std::trunc(d), -1e9, 1e9));
}

int Int(sqlite3_value* v) {
  return static_cast<int>(Whole(Number(v)));
}

void ResultText(sqlite3_context* ctx, const std::string& s) {
  if (s.empty())
    sqlite3_result_null(ctx);  // Oracle: '' is NULL
  else
    sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void ResultNumber(sqlite3_context* ctx, double v) {
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15)
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(v));
  else
    sqlite3_result_double(ctx, v);
}

void ResultDate(sqlite3_context* ctx, double v) {
  sqlite3_result_double(ctx, v);
}

void ResultVariant(sqlite3_context* ctx, const rtl::Variant& v) {
  switch (v.Type()) {
    case rtl::VarType::Null:
    case rtl::VarType::Empty:
      sqlite3_result_null(ctx);
      break;
    case rtl::VarType::Integer:
      sqlite3_result_int64(ctx, v.AsInteger());
      break;
    case rtl::VarType::Float:
      sqlite3_result_double(ctx, v.AsFloat());
      break;
    case rtl::VarType::Text:
      ResultText(ctx, v.AsString());
      break;
    case rtl::VarType::DateTime:
      sqlite3_result_double(ctx, v.AsDateTime().Value);
      break;
    case rtl::VarType::Bytes: {
      const auto& b = v.AsBytes();
      sqlite3_result_blob(ctx, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

rtl::Variant ToVariant(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return rtl::Variant(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
      return rtl::Variant(sqlite3_value_double(v));
    case SQLITE_TEXT:
      return rtl::Variant(Text(v));
    case SQLITE_BLOB: {
      auto p = static_cast<const std::uint8_t*>(sqlite3_value_blob(v));
      return rtl::Variant(rtl::Bytes(p, p + sqlite3_value_bytes(v)));
    }
    default:
      return rtl::Variant();
  }
}

// Oracle comparison: numbers by value when either side is a number, else text.
int Compare(sqlite3_value* a, sqlite3_value* b) {
  if (IsNumeric(a) || IsNumeric(b)) {
    double x = Number(a), y = Number(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  return Text(a).compare(Text(b));
}

using Fn = void (*)(sqlite3_context*, State&, int, Args);

// Any NULL argument gives NULL (the common Oracle rule).
bool AnyNull(int argc, Args argv) {
  for (int i = 0; i < argc; ++i)
    if (IsNull(argv[i])) return true;
  return false;
}

// ---- built-ins

void FnNvl(sqlite3_context* ctx, State&, int, Args a) {
  sqlite3_result_value(ctx, IsNull(a[0]) ? a[1] : a[0]);
}
void FnNvl2(sqlite3_context* ctx, State&, int, Args a) {
  sqlite3_result_value(ctx, IsNull(a[0]) ? a[2] : a[1]);
}
void FnDecode(sqlite3_context* ctx, State&, int argc, Args a) {
  if (argc < 3) throw Exception("ORA-00938: not enough arguments for function");
  for (int i = 1; i + 1 < argc; i += 2) {
    bool match =
        IsNull(a[0]) || IsNull(a[i]) ? (IsNull(a[0]) && IsNull(a[i])) : Compare(a[0], a[i]) == 0;
    if (match) {
      sqlite3_result_value(ctx, a[i + 1]);
      return;
    }
  }
  if (argc % 2 == 0)
    sqlite3_result_value(ctx, a[argc - 1]);
  else
    sqlite3_result_null(ctx);
}

double TruncDate(double v, const std::string& fmtIn, bool round) {
  std::string f = rtl::UpperCase(Trimmed(fmtIn));
  DateParts p = Split(v);
  if (f == "DD" || f == "DDD" || f == "J") return round ? std::floor(v + 0.5) : std::floor(v);
  if (f == "MM" || f == "MON" || f == "MONTH") {
    double first = rtl::EncodeDate(p.y, p.m, 1).Value;
    if (round && p.d >= 16)
      return p.m == 12 ? rtl::EncodeDate(p.y + 1, 1, 1).Value
                       : rtl::EncodeDate(p.y, p.m + 1, 1).Value;
    return first;
  }
  if (f == "YYYY" || f == "YY" || f == "YEAR" || f == "RRRR" || f == "RR" || f == "Y" ||
      f == "SYYYY") {
    if (round && p.m >= 7) return rtl::EncodeDate(p.y + 1, 1, 1).Value;
    return rtl::EncodeDate(p.y, 1, 1).Value;
  }
  if (round) throw Exception("ORA-01899: bad precision specifier");
  if (f == "Q") return rtl::EncodeDate(p.y, (p.m - 1) / 3 * 3 + 1, 1).Value;
  if (f == "HH" || f == "HH24" || f == "HH12") return std::floor(v) + p.hh / 24.0;
  if (f == "MI") return std::floor(v) + (p.hh * 60 + p.mi) / 1440.0;
  if (f == "D" || f == "DY" || f == "DAY")
    return std::floor(v) - (rtl::DayOfWeek(rtl::TDateTime(std::floor(v))) - 1);
  if (f == "IW") return std::floor(v) - (rtl::DayOfWeek(rtl::TDateTime(std::floor(v))) + 5) % 7;
  throw Exception("ORA-01899: bad precision specifier");
}

// A second argument that is text and no number is a date model.
bool IsDateModelArg(sqlite3_value* v) {
  if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
  std::string s = Trimmed(Text(v));
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return s.empty() || *end != '\0';
}

void FnTruncRound(sqlite3_context* ctx, int argc, Args a, bool round) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  double v = Number(a[0]);
  if (argc > 1 && IsDateModelArg(a[1])) return ResultDate(ctx, TruncDate(v, Text(a[1]), round));
  int digits = argc > 1 ? Int(a[1]) : 0;
  ResultNumber(ctx, round ? OracleRound(v, digits) : DecimalTrunc(v, digits));
}
void FnTrunc(sqlite3_context* ctx, State&, int argc, Args a) {
  FnTruncRound(ctx, argc, a, false);
}
void FnRound(sqlite3_context* ctx, State&, int argc, Args a) {
  FnTruncRound(ctx, argc, a, true);
}

struct ToCharModel {
  std::string text;
  bool number = false;
  DateModel date;
};

void FnToChar(sqlite3_context* ctx, State&, int argc, Args a) {
  if (IsNull(a[0])) return sqlite3_result_null(ctx);
  if (argc < 2 || IsNull(a[1])) {
    if (argc >= 2) return sqlite3_result_null(ctx);
    return ResultText(ctx, Text(a[0]));
  }
  // The model is read once for a statement that writes every row with the same one.
  auto* model = static_cast<const ToCharModel*>(sqlite3_get_auxdata(ctx, 1));
  std::unique_ptr<ToCharModel> read;
  if (!model) {
    read = std::make_unique<ToCharModel>();
    read->text = Text(a[1]);
    read->number = IsNumberModel(read->text);
    model = read.get();
  }
  if (model->number) {
    ResultText(ctx, OracleNumberToChar(Number(a[0]), model->text));
  } else {
    rtl::TDateTime d(IsNumeric(a[0]) ? Number(a[0]) : OracleToDate(Text(a[0]), "").Value);
    if (read) read->date = ReadDateModel(read->text, d);
    ResultText(ctx, WriteDate(d, model->date));
  }
  // Last: the engine may drop what it is given at once.
  if (read)
    sqlite3_set_auxdata(ctx, 1, read.release(),
                        [](void* p) { delete static_cast<ToCharModel*>(p); });
}

rtl::TDateTime SessionNow(const State& st) {
  return st.hooks.now ? st.hooks.now() : rtl::Now();
}

void FnToDate(sqlite3_context* ctx, State& st, int argc, Args a) {
  if (IsNull(a[0]) || (argc > 1 && IsNull(a[1]))) return sqlite3_result_null(ctx);
  std::string fmt = argc > 1 ? Text(a[1]) : "";
  if (IsNumeric(a[0])) {
    // A date given where text was expected: Oracle writes it with the model
    // and reads it back, so the model's precision applies.
    double d = Number(a[0]);
    if (fmt.empty()) return ResultDate(ctx, d);
    return ResultDate(
        ctx, OracleToDate(OracleDateToChar(rtl::TDateTime(d), fmt), fmt, SessionNow(st)).Value);
  }
  ResultDate(ctx, OracleToDate(Text(a[0]), fmt, SessionNow(st)).Value);
}

void FnToNumber(sqlite3_context* ctx, State&, int argc, Args a) {
  if (IsNull(a[0])) return sqlite3_result_null(ctx);
  if (IsNumeric(a[0])) return sqlite3_result_value(ctx, a[0]);
  ResultNumber(ctx, OracleToNumber(Text(a[0]), argc > 1 ? Text(a[1]) : ""));
}

// ORA_NUMBER_OF_TEXT(v): a text compared with a number column, read as a number the way
// TO_NUMBER reads it (a decimal comma); a text that is no number, or a value of another kind,
// as it came.
void FnNumberOfText(sqlite3_context* ctx, State&, int, Args a) {
  if (sqlite3_value_type(a[0]) != SQLITE_TEXT) return sqlite3_result_value(ctx, a[0]);
  try {
    ResultNumber(ctx, OracleToNumber(Text(a[0]), ""));
  } catch (const std::exception&) {
    sqlite3_result_value(ctx, a[0]);
  }
}

// A whole number of a column whose digits 64 bits hold (NUMBER(18) reaches past a double's
// 2^53): whether it has more of them than the column's. False when the column is no such one.
bool WholeBeyondDigits(const ColumnSpec& c, sqlite3_value* v, bool& beyond) {
  if (sqlite3_value_type(v) != SQLITE_INTEGER || c.kind != 'N' || c.precision <= 0 ||
      c.scale < 0 || c.precision - c.scale > 18)
    return false;
  sqlite3_int64 most = 1;
  for (long k = 0; k < c.precision - c.scale; ++k) most *= 10;
  sqlite3_int64 i = sqlite3_value_int64(v);
  beyond = i >= most || i <= -most;
  return true;
}

bool NeedsWork(const ColumnSpec& c, sqlite3_value* v) {
  int type = sqlite3_value_type(v);
  if (type == SQLITE_NULL || type == SQLITE_BLOB) return false;
  if (type == SQLITE_TEXT) {
    if (c.kind != 'C') return true;
    return sqlite3_value_bytes(v) > c.precision &&
           Decode(Text(v)).size() > static_cast<size_t>(c.precision);
  }
  if (c.kind != 'N' || c.scale < 0) return false;
  if (bool beyond = false; WholeBeyondDigits(c, v, beyond)) return beyond;
  double d = sqlite3_value_double(v);
  if (c.precision > 0 && std::fabs(d) >= c.bound) return true;
  if (type != SQLITE_FLOAT) return false;
  return c.scale <= 0 || OracleRound(d, static_cast<int>(c.scale)) != d;
}

// ORA_TYPES_NEEDED('typeCode;typeCode;...', value, value, ...): whether any value
// is not yet what its column keeps.
void FnTypesNeeded(sqlite3_context* ctx, State&, int argc, Args a) {
  std::string specs = Text(a[0]);
  size_t from = 0;
  for (int i = 1; i < argc; ++i) {
    size_t semi = specs.find(';', from);
    ColumnSpec c = ParseSpec(specs.substr(from, semi - from));
    from = semi == std::string::npos ? specs.size() : semi + 1;
    if (NeedsWork(c, a[i])) return sqlite3_result_int(ctx, 1);
  }
  sqlite3_result_int(ctx, 0);
}

// What a typed column keeps of a value written into it: the value itself, or a number.
struct KeptValue {
  bool same = true;
  bool whole = false;  // an integer, in i
  sqlite3_int64 i = 0;
  double d = 0;
};

KeptValue Kept(bool whole, double v) {
  KeptValue k;
  k.same = false;
  k.whole = whole;
  // Past 64 bits (a NUMBER(19) or wider) the value stays a double: the cast would wrap it.
  if (whole && !(std::fabs(v) < 9.2e18)) k.whole = false;
  if (k.whole) k.i = static_cast<sqlite3_int64>(v);
  k.d = v;
  return k;
}

// The value as Oracle converts it into the column; name is "SCHEMA"."TABLE"."COLUMN" for
// the messages.
KeptValue ColumnValue(const ColumnSpec& c, sqlite3_value* value, const std::string& name,
                      const State& st) {
  if (!NeedsWork(c, value)) return {};
  if (c.kind == 'D')
    return Kept(false, OracleToDate(Trimmed(Text(value)), "", SessionNow(st)).Value);
  if (c.kind == 'C')
    throw Exception("ORA-12899: value too large for column " + name +
                    " (actual: " + std::to_string(Decode(Text(value)).size()) +
                    ", maximum: " + std::to_string(c.precision) + ")");
  if (bool beyond = false; WholeBeyondDigits(c, value, beyond)) {
    if (beyond)
      throw Exception("ORA-01438: value larger than specified precision allowed for this column");
    return {};
  }
  double v = Number(value);
  if (c.scale >= 0 || c.precision > 0) {
    long scale = std::max(c.scale, 0L);
    v = OracleRound(v, static_cast<int>(scale));
    if (c.precision > 0 && std::fabs(v) >= std::pow(10.0, static_cast<double>(c.precision - scale)))
      throw Exception("ORA-01438: value larger than specified precision allowed for this column");
    if (scale == 0) return Kept(true, v);
  }
  return Kept(std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15, v);
}

// ORA_COLUMN_VALUE(value, typeCode, name): the value the typed column keeps (the type
// triggers of databases made by earlier versions call it).
void FnColumnValue(sqlite3_context* ctx, State& st, int, Args a) {
  KeptValue k = ColumnValue(ParseSpec(Text(a[1])), a[0], Text(a[2]), st);
  if (k.same) return sqlite3_result_value(ctx, a[0]);
  if (k.whole) return sqlite3_result_int64(ctx, k.i);
  sqlite3_result_double(ctx, k.d);
}

// Oracle gives at most the longest text there is, however many characters are asked for.
void Pad(sqlite3_context* ctx, int argc, Args a, bool left, long limit) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  std::u32string s = Decode(Text(a[0]));
  long n = Whole(Number(a[1]));
  std::u32string pad = argc > 2 ? Decode(Text(a[2])) : U" ";
  if (n <= 0 || pad.empty()) return sqlite3_result_null(ctx);
  n = std::min(n, limit);
  size_t len = static_cast<size_t>(n);
  if (s.size() >= len) return ResultText(ctx, Encode(s.substr(0, len)));
  std::u32string fill;
  while (fill.size() < len - s.size()) fill += pad;
  fill.resize(len - s.size());
  ResultText(ctx, Encode(left ? fill + s : s + fill));
}
template <long Limit>
void FnLpad(sqlite3_context* ctx, State&, int argc, Args a) {
  Pad(ctx, argc, a, true, Limit);
}
template <long Limit>
void FnRpad(sqlite3_context* ctx, State&, int argc, Args a) {
  Pad(ctx, argc, a, false, Limit);
}

void FnInstr(sqlite3_context* ctx, State&, int argc, Args a) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  std::u32string s = Decode(Text(a[0])), sub = Decode(Text(a[1]));
  long pos = argc > 2 ? Int(a[2]) : 1;
  long occ = argc > 3 ? Int(a[3]) : 1;
  if (pos == 0 || occ <= 0) return sqlite3_result_int(ctx, 0);
  long n = static_cast<long>(s.size()), m = static_cast<long>(sub.size());
  long found = 0;
  if (pos > 0) {
    for (long i = pos - 1; i + m <= n; ++i)
      if (s.compare(i, m, sub) == 0 && ++found == occ) return sqlite3_result_int64(ctx, i + 1);
  } else {
    for (long i = n + pos; i >= 0; --i)
      if (i + m <= n && s.compare(i, m, sub) == 0 && ++found == occ)
        return sqlite3_result_int64(ctx, i + 1);
  }
  sqlite3_result_int(ctx, 0);
}

void FnSubstr(sqlite3_context* ctx, State&, int argc, Args a) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  std::u32string s = Decode(Text(a[0]));
  long n = static_cast<long>(s.size());
  long pos = Int(a[1]);
  if (pos == 0) pos = 1;
  if (pos < 0) pos = n + pos + 1;
  if (pos < 1 || pos > n) return sqlite3_result_null(ctx);
  long len = n - pos + 1;
  if (argc > 2) {
    long l = Whole(Number(a[2]));
    if (l < 1) return sqlite3_result_null(ctx);
    len = std::min(len, l);
  }
  ResultText(ctx, Encode(s.substr(pos - 1, len)));
}

void FnLength(sqlite3_context* ctx, State&, int, Args a) {
  if (IsNull(a[0])) return sqlite3_result_null(ctx);
  size_t n = Decode(Text(a[0])).size();
  if (n == 0) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(n));
}

void ChangeCase(sqlite3_context* ctx, Args a, int mode) {
  if (IsNull(a[0])) return sqlite3_result_null(ctx);
  if (sqlite3_value_type(a[0]) != SQLITE_TEXT) return sqlite3_result_value(ctx, a[0]);
  std::u32string s = Decode(Text(a[0]));
  for (size_t i = 0; i < s.size(); ++i) {
    bool up = mode == 1 || (mode == 2 && (i == 0 || !IsLetterOrDigit(s[i - 1])));
    s[i] = up ? AnsiUpperChar(s[i]) : AnsiLowerChar(s[i]);
  }
  ResultText(ctx, Encode(s));
}
void FnUpper(sqlite3_context* ctx, State&, int, Args a) {
  ChangeCase(ctx, a, 1);
}
void FnLower(sqlite3_context* ctx, State&, int, Args a) {
  ChangeCase(ctx, a, 0);
}
void FnInitcap(sqlite3_context* ctx, State&, int, Args a) {
  ChangeCase(ctx, a, 2);
}

void TrimSides(sqlite3_context* ctx, int argc, Args a, bool left, bool right) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  std::u32string s = Decode(Text(a[0]));
  std::u32string set = argc > 1 ? Decode(Text(a[1])) : U" ";
  size_t b = 0, e = s.size();
  if (left)
    while (b < e && set.find(s[b]) != std::u32string::npos) ++b;
  if (right)
    while (e > b && set.find(s[e - 1]) != std::u32string::npos) --e;
  ResultText(ctx, Encode(s.substr(b, e - b)));
}
void FnTrim(sqlite3_context* ctx, State&, int argc, Args a) {
  TrimSides(ctx, argc, a, true, true);
}
void FnLtrim(sqlite3_context* ctx, State&, int argc, Args a) {
  TrimSides(ctx, argc, a, true, false);
}
void FnRtrim(sqlite3_context* ctx, State&, int argc, Args a) {
  TrimSides(ctx, argc, a, false, true);
}

// Stops as soon as the text grows past the limit, so that a replacement inside a replacement
// never builds what it would refuse.
template <long Limit>
void FnReplace(sqlite3_context* ctx, State&, int argc, Args a) {
  if (IsNull(a[0])) return sqlite3_result_null(ctx);
  std::string s = Text(a[0]);
  std::string from = IsNull(a[1]) ? "" : Text(a[1]);
  std::string to = argc > 2 && !IsNull(a[2]) ? Text(a[2]) : "";
  if (from.empty()) return ResultText(ctx, s);
  const bool grows = to.size() > from.size();
  const size_t most = std::max(s.size(), 4 * static_cast<size_t>(Limit));
  std::string out;
  for (size_t i = 0;;) {
    size_t k = s.find(from, i);
    if (k == std::string::npos) {
      out.append(s, i, std::string::npos);
      break;
    }
    out.append(s, i, k - i).append(to);
    i = k + from.size();
    if (grows && out.size() > most) TooLong(Limit);
  }
  if (grows && out.size() > s.size() && Beyond(out, Limit)) TooLong(Limit);
  ResultText(ctx, out);
}

void FnTranslate(sqlite3_context* ctx, State&, int argc, Args a) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  std::u32string s = Decode(Text(a[0])), from = Decode(Text(a[1])), to = Decode(Text(a[2]));
  std::u32string out;
  for (char32_t c : s) {
    size_t k = from.find(c);
    if (k == std::u32string::npos)
      out.push_back(c);
    else if (k < to.size())
      out.push_back(to[k]);
  }
  ResultText(ctx, Encode(out));
}

void FnChr(sqlite3_context* ctx, State&, int, Args a) {
  if (IsNull(a[0])) return sqlite3_result_null(ctx);
  long n = Int(a[0]);
  if (n < 0 || n > 0x10FFFF) throw Exception("ORA-01722: invalid number");
  std::string s = Encode(std::u32string(1, static_cast<char32_t>(n)));
  sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void FnAscii(sqlite3_context* ctx, State&, int, Args a) {
  if (IsNull(a[0])) return sqlite3_result_null(ctx);
  std::u32string s = Decode(Text(a[0]));
  if (s.empty()) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, s[0]);
}

double AddMonths(double d, int months) {
  DateParts p = Split(d);
  bool lastDay = p.d == rtl::DaysInMonth(p.y, p.m);
  long total = p.y * 12L + (p.m - 1) + months;
  if (total < 12 || total >= 12 * 10000L)
    throw Exception("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  p.y = static_cast<int>(total / 12);
  p.m = static_cast<int>(total % 12) + 1;
  int dim = rtl::DaysInMonth(p.y, p.m);
  if (lastDay || p.d > dim) p.d = dim;
  return Join(p);
}

void FnAddMonths(sqlite3_context* ctx, State&, int argc, Args a) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  ResultDate(ctx, AddMonths(Number(a[0]), Int(a[1])));
}

void FnLastDay(sqlite3_context* ctx, State&, int, Args a) {
  if (IsNull(a[0])) return sqlite3_result_null(ctx);
  double d = Number(a[0]);
  DateParts p = Split(d);
  p.d = rtl::DaysInMonth(p.y, p.m);
  ResultDate(ctx, Join(p));
}

void FnMonthsBetween(sqlite3_context* ctx, State&, int argc, Args a) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  double d1 = Number(a[0]), d2 = Number(a[1]);
  DateParts p = Split(d1), q = Split(d2);
  double months = (p.y - q.y) * 12.0 + (p.m - q.m);
  bool last1 = p.d == rtl::DaysInMonth(p.y, p.m), last2 = q.d == rtl::DaysInMonth(q.y, q.m);
  if (p.d == q.d || (last1 && last2)) return ResultNumber(ctx, months);
  double t1 = d1 - std::floor(d1), t2 = d2 - std::floor(d2);
  ResultNumber(ctx, months + (p.d + t1 - q.d - t2) / 31.0);
}

void Extreme(sqlite3_context* ctx, int argc, Args a, int sign) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  int best = 0;
  for (int i = 1; i < argc; ++i)
    if (Compare(a[i], a[best]) * sign > 0) best = i;
  sqlite3_result_value(ctx, a[best]);
}
void FnGreatest(sqlite3_context* ctx, State&, int argc, Args a) {
  Extreme(ctx, argc, a, 1);
}
void FnLeast(sqlite3_context* ctx, State&, int argc, Args a) {
  Extreme(ctx, argc, a, -1);
}

void FnMod(sqlite3_context* ctx, State&, int argc, Args a) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  double x = Number(a[0]), y = Number(a[1]);
  ResultNumber(ctx, y == 0 ? x : x - y * std::trunc(x / y));
}

// The divisor of a / b, checked: Oracle raises where SQLite gives NULL.
void FnDivisor(sqlite3_context* ctx, State&, int, Args a) {
  if (!IsNull(a[0]) && Number(a[0]) == 0) throw Exception("ORA-01476: divisor is equal to zero");
  sqlite3_result_value(ctx, a[0]);
}

double Ceil(double v) {
  return std::ceil(v);
}
double Floor(double v) {
  return std::floor(v);
}
template <double (*F)(double)>
void Unary(sqlite3_context* ctx, State&, int argc, Args a) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  // A whole number is its own floor and ceiling, every digit of it (a double keeps 15).
  if constexpr (F == Floor || F == Ceil)
    if (sqlite3_value_type(a[0]) == SQLITE_INTEGER) return sqlite3_result_value(ctx, a[0]);
  ResultNumber(ctx, F(Number(a[0])));
}
double SignOf(double v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
double Abs(double v) {
  return std::fabs(v);
}
double Sqrt(double v) {
  if (v < 0) throw Exception("ORA-01428: argument is out of range");
  return std::sqrt(v);
}

void FnPower(sqlite3_context* ctx, State&, int argc, Args a) {
  if (AnyNull(argc, a)) return sqlite3_result_null(ctx);
  ResultNumber(ctx, std::pow(Number(a[0]), Number(a[1])));
}

template <long Limit>
void FnConcat(sqlite3_context* ctx, State&, int argc, Args a) {
  std::string out;
  for (int i = 0; i < argc; ++i) {
    if (IsNull(a[i])) continue;
    out += Text(a[i]);
    if (out.size() > 4 * static_cast<size_t>(Limit)) TooLong(Limit);
  }
  if (Beyond(out, Limit)) TooLong(Limit);
  ResultText(ctx, out);
}

void FnExtract(sqlite3_context* ctx, State&, int, Args a) {
  if (IsNull(a[1])) return sqlite3_result_null(ctx);
  std::string part = rtl::UpperCase(Text(a[0]));
  DateParts p = Split(Number(a[1]));
  if (part == "YEAR")
    sqlite3_result_int(ctx, p.y);
  else if (part == "MONTH")
    sqlite3_result_int(ctx, p.m);
  else if (part == "DAY")
    sqlite3_result_int(ctx, p.d);
  else if (part == "HOUR")
    sqlite3_result_int(ctx, p.hh);
  else if (part == "MINUTE")
    sqlite3_result_int(ctx, p.mi);
  else if (part == "SECOND")
    sqlite3_result_int(ctx, p.ss);
  else
    throw Exception("ORA-00907: missing right parenthesis");
}

void FnSysdate(sqlite3_context* ctx, State& st, int, Args) {
  ResultDate(ctx, st.hooks.now ? st.hooks.now().Value : rtl::Now().Value);
}
void FnUser(sqlite3_context* ctx, State& st, int, Args) {
  ResultText(ctx, st.hooks.user ? st.hooks.user() : "ZELTA");
}
void FnUid(sqlite3_context* ctx, State& st, int, Args) {
  if (st.hooks.uid) return sqlite3_result_int64(ctx, st.hooks.uid());
  std::string u = st.hooks.user ? st.hooks.user() : "ZELTA";
  sqlite3_int64 h = 0;
  for (unsigned char c : u) h = (h * 31 + c) % 100000;
  sqlite3_result_int64(ctx, h + 100);
}

void FnCall(sqlite3_context* ctx, State& st, int argc, Args a) {
  std::string routine = Text(a[0]);
  if (!st.hooks.callFunction) throw Exception("ORA-00904: \"" + routine + "\": invalid identifier");
  std::vector<rtl::Variant> args;
  for (int i = 1; i < argc; ++i) args.push_back(ToVariant(a[i]));
  ResultVariant(ctx, st.hooks.callFunction(routine, args));
}

std::string DisplayName(const std::string& seq) {
  std::string s = seq;
  size_t k = s.find("__");
  if (k != std::string::npos) s.replace(k, 2, ".");
  return s;
}

// A statement kept prepared in slot (the connection's, by its text, or a caller's own), reset
// and unbound when the run ends; one still running (a call from inside its own step) gets a
// statement of its own, finalized at the end.
class KeptStatement {
 public:
  KeptStatement(State& state, sqlite3* db, const std::string& sql)
      : KeptStatement(db, state.statements[sql], sql) {}
  KeptStatement(sqlite3* db, sqlite3_stmt*& slot, const std::string& sql) {
    if (slot && !sqlite3_stmt_busy(slot)) {
      stmt_ = slot;
      return;
    }
    if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size() + 1),
                           SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
      std::string err = sqlite3_errmsg(db);
      sqlite3_finalize(stmt_);
      throw Exception(err);
    }
    if (!slot)
      slot = stmt_;
    else
      own_ = true;
  }
  ~KeptStatement() {
    if (own_) {
      sqlite3_finalize(stmt_);
    } else {
      sqlite3_reset(stmt_);
      sqlite3_clear_bindings(stmt_);
    }
  }
  KeptStatement(const KeptStatement&) = delete;
  KeptStatement& operator=(const KeptStatement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool own_ = false;
};

// Steps a statement to its end; the first column of its first row, or false
// when there is none.
bool StepInt(sqlite3* db, sqlite3_stmt* st, long long& out) {
  int rc = sqlite3_step(st);
  bool row = rc == SQLITE_ROW;
  if (row) {
    out = sqlite3_column_int64(st, 0);
    rc = sqlite3_step(st);
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw Exception(sqlite3_errmsg(db));
  return row;
}

// Runs one statement with a text parameter; returns the first column of its
// only row, or false when there is no row.
bool StepInt(State& state, sqlite3* db, const std::string& sql, const std::string& arg,
             long long& out) {
  KeptStatement st(state, db, sql);
  sqlite3_bind_text(st.get(), 1, arg.data(), static_cast<int>(arg.size()), SQLITE_TRANSIENT);
  return StepInt(db, st.get(), out);
}

// The text of an argument as it stands (a name or a list a trigger wrote), without a copy.
std::string_view TextArg(sqlite3_value* v) {
  const unsigned char* p = sqlite3_value_text(v);
  return p ? std::string_view(reinterpret_cast<const char*>(p),
                              static_cast<size_t>(sqlite3_value_bytes(v)))
           : std::string_view();
}

// The typed columns a trigger lists: "COL" typeCode;"COL2" typeCode.
std::shared_ptr<State::TypedRow> TypedRowOf(State& st, std::string_view tableName,
                                            std::string_view listText) {
  auto found = st.typedRows.find(tableName);
  if (found != st.typedRows.end() && found->second->list == listText &&
      !found->second->names.empty())
    return found->second;
  const std::string table(tableName);
  const std::string list(listText);
  auto made = std::make_shared<State::TypedRow>();
  State::TypedRow& row = *made;
  row.list = list;
  row.key = rtl::UpperCase(table);
  // "SCHEMA__TABLE" is shown as Oracle names it.
  size_t sep = table.find("__");
  std::string shownTable = sep == std::string::npos ? QuotedName(table)
                                                    : QuotedName(table.substr(0, sep)) + "." +
                                                          QuotedName(table.substr(sep + 2));
  size_t i = 0;
  while (i < list.size()) {
    if (list[i] != '"') throw Exception("Invalid typed column list for " + table);
    std::string name;
    for (++i; i < list.size(); ++i) {
      if (list[i] == '"') {
        if (i + 1 < list.size() && list[i + 1] == '"') {
          name += '"';
          ++i;
          continue;
        }
        break;
      }
      name += list[i];
    }
    size_t end = list.find(';', i);
    if (end == std::string::npos) end = list.size();
    if (i + 2 > end) throw Exception("Invalid typed column list for " + table);
    row.names.push_back(QuotedName(name));
    row.shown.push_back(shownTable + "." + QuotedName(name));
    row.specs.push_back(ParseSpec(list.substr(i + 2, end - i - 2)));
    i = end + 1;
  }
  if (found != st.typedRows.end())
    found->second = made;
  else
    st.typedRows.emplace(table, made);
  return made;
}

// The statements that read and fix a row of the table in schema ("" where it is not known).
State::FixStatements& FixStatementsOf(State::TypedRow& row, const std::string& table,
                                      const std::string& schema) {
  for (State::FixStatements& f : row.fixes)
    if (f.schema == schema) return f;
  State::FixStatements& f = row.fixes.emplace_back();
  f.schema = schema;
  const std::string target = (schema.empty() ? "" : QuotedName(schema) + ".") + QuotedName(table);
  std::string columns, sets;
  for (size_t i = 0; i < row.names.size(); ++i) {
    columns += (i ? ", " : "") + row.names[i];
    sets += (i ? ", " : "") + row.names[i] + " = ?" + std::to_string(i + 1);
  }
  f.readSql = "SELECT " + columns + " FROM " + target + " WHERE rowid = ?1";
  f.updateSql = "UPDATE " + target + " SET " + sets + " WHERE rowid = ?" +
                std::to_string(row.names.size() + 1);
  return f;
}

// ORA_FIX_ROW('table', 'typed columns', rowid), the body of a table's type triggers: brings
// the row just written to what its columns keep (as ORA_COLUMN_VALUE does for one value),
// updating it only when some value differs. The trigger names no column itself, so the
// schema a connection reads on opening stays small. It runs for every row written: the
// statements and names it needs are made once per table, not per row.
void FnFixRow(sqlite3_context* ctx, State& st, int, Args a) {
  const std::string_view tableName = TextArg(a[0]);
  const sqlite3_int64 rowid = sqlite3_value_int64(a[2]);
  if (st.fixingRow == rowid && st.fixingTable == rtl::UpperCase(std::string(tableName)))
    return sqlite3_result_null(ctx);
  sqlite3* db = sqlite3_context_db_handle(ctx);
  const std::shared_ptr<State::TypedRow> typed = TypedRowOf(st, tableName, TextArg(a[1]));
  State::TypedRow& row = *typed;
  if (row.names.empty()) return sqlite3_result_null(ctx);
  const std::string table(tableName);
  auto written = st.lastWrite.find(row.key);
  static const std::string unknown;
  State::FixStatements& fix = FixStatementsOf(
      row, table,
      written != st.lastWrite.end() && written->second.second == rowid ? written->second.first
                                                                       : unknown);
  KeptStatement read(db, fix.read, fix.readSql);
  sqlite3_bind_int64(read.get(), 1, rowid);
  int rc = sqlite3_step(read.get());
  if (rc == SQLITE_DONE) return sqlite3_result_null(ctx);
  if (rc != SQLITE_ROW) throw Exception(sqlite3_errmsg(db));
  const int n = static_cast<int>(row.names.size());
  int first = 0;
  while (first < n &&
         !NeedsWork(row.specs[static_cast<size_t>(first)], sqlite3_column_value(read.get(), first)))
    ++first;
  if (first == n) return sqlite3_result_null(ctx);
  std::vector<KeptValue> values(static_cast<size_t>(n));
  for (int i = first; i < n; ++i)
    values[static_cast<size_t>(i)] =
        ColumnValue(row.specs[static_cast<size_t>(i)], sqlite3_column_value(read.get(), i),
                    row.shown[static_cast<size_t>(i)], st);
  KeptStatement update(db, fix.update, fix.updateSql);
  for (int i = 0; i < n; ++i) {
    const KeptValue& k = values[static_cast<size_t>(i)];
    if (k.same)
      sqlite3_bind_value(update.get(), i + 1, sqlite3_column_value(read.get(), i));
    else if (k.whole)
      sqlite3_bind_int64(update.get(), i + 1, k.i);
    else
      sqlite3_bind_double(update.get(), i + 1, k.d);
  }
  sqlite3_bind_int64(update.get(), n + 1, rowid);
  sqlite3_reset(read.get());
  // The update fires the trigger again: that call finds the row being fixed and leaves it.
  struct Fixing {
    State& st;
    std::string table;
    sqlite3_int64 row;
    ~Fixing() {
      st.fixingTable = std::move(table);
      st.fixingRow = row;
    }
  } restore{st, std::exchange(st.fixingTable, row.key), std::exchange(st.fixingRow, rowid)};
  rc = sqlite3_step(update.get());
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw Exception(sqlite3_errmsg(db));
  sqlite3_result_null(ctx);
}

std::string SequenceKey(sqlite3_value* v) {
  std::string name = rtl::UpperCase(Text(v));
  if (!IsValidIdentifier(name)) throw Exception("ORA-02289: sequence does not exist");
  return name;
}

// A sequence of the master database (MASTER.ZELTA_VEN__SQ_X) is kept in the
// attached file's own table: which table, and the name in it.
std::pair<std::string, std::string> SequenceRow(const std::string& name) {
  if (name.rfind("MASTER.", 0) == 0) return {"MASTER.ORA_SEQUENCE", name.substr(7)};
  return {"ORA_SEQUENCE", name};
}

void FnNextval(sqlite3_context* ctx, State& st, int, Args a) {
  std::string name = SequenceKey(a[0]);
  sqlite3* db = sqlite3_context_db_handle(ctx);
  auto [table, key] = SequenceRow(name);
  std::string sql = "UPDATE " + table +
                    " SET LAST_VALUE = LAST_VALUE + INCREMENT_BY WHERE NAME = ?1 "
                    "RETURNING LAST_VALUE";
  long long v = 0;
  bool found = StepInt(st, db, sql, key, v);
  if (!found && name.find("__") == std::string::npos) {  // unqualified: the owner's schema
    name = "ZELTA__" + name;
    found = StepInt(st, db, sql, name, v);
  }
  if (!found) throw Exception("ORA-02289: sequence does not exist");
  st.currval[name] = v;
  if (!sqlite3_get_autocommit(db)) st.taken[name] = v;
  sqlite3_result_int64(ctx, v);
}

// After a rollback: moves each sequence past the values this connection took
// in the undone work.
void FnKeepSequences(sqlite3_context* ctx, State& st, int, Args) {
  sqlite3* db = sqlite3_context_db_handle(ctx);
  // Each update may commit on its own, and a commit empties the list.
  auto taken = st.taken;
  for (const auto& [name, v] : taken) {
    auto [table, key] = SequenceRow(name);
    std::string sql = "UPDATE " + table +
                      " SET LAST_VALUE = ?2 WHERE NAME = ?1 AND "
                      "((INCREMENT_BY >= 0 AND LAST_VALUE < ?2) OR "
                      "(INCREMENT_BY < 0 AND LAST_VALUE > ?2))";
    KeptStatement up(st, db, sql);
    sqlite3_bind_text(up.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(up.get(), 2, v);
    if (sqlite3_step(up.get()) != SQLITE_DONE) throw Exception(sqlite3_errmsg(db));
  }
  if (sqlite3_get_autocommit(db)) st.taken.clear();
  sqlite3_result_null(ctx);
}

void FnCurrval(sqlite3_context* ctx, State& st, int, Args a) {
  std::string name = SequenceKey(a[0]);
  auto it = st.currval.find(name);
  if (it == st.currval.end() && name.find("__") == std::string::npos)
    it = st.currval.find("ZELTA__" + name);
  if (it == st.currval.end())
    throw Exception("ORA-08002: sequence " + DisplayName(name) +
                    ".CURRVAL is not yet defined in this session");
  sqlite3_result_int64(ctx, it->second);
}

// ROWNUM outside a limit: a counter per call site, which SQLite keeps for one
// run of the statement and restarts on the next.
void FnRownum(sqlite3_context* ctx, State&, int, Args) {
  auto* n = static_cast<sqlite3_int64*>(sqlite3_get_auxdata(ctx, 0));
  if (!n) {
    sqlite3_set_auxdata(ctx, 0, new sqlite3_int64(0),
                        [](void* p) { delete static_cast<sqlite3_int64*>(p); });
    n = static_cast<sqlite3_int64*>(sqlite3_get_auxdata(ctx, 0));
    if (!n) throw Exception("ROWNUM cannot be numbered here");
  }
  sqlite3_result_int64(ctx, ++*n);
}

// ---- LISTAGG: ora_listagg(value, separator, key1, desc1, key2, desc2, ...)

struct ListAggRow {
  std::vector<rtl::Variant> keys;
  std::vector<bool> desc;
  std::string value;
};
struct ListAgg {
  std::vector<ListAggRow>* rows;
  std::string* sep;
  size_t chars;  // of the list so far
};

int CompareVariant(const rtl::Variant& x, const rtl::Variant& y) {
  if (x.IsNull() || y.IsNull()) return x.IsNull() == y.IsNull() ? 0 : (x.IsNull() ? 1 : -1);
  bool xn = x.Type() == rtl::VarType::Integer || x.Type() == rtl::VarType::Float;
  bool yn = y.Type() == rtl::VarType::Integer || y.Type() == rtl::VarType::Float;
  if (xn && yn) return x.AsFloat() < y.AsFloat() ? -1 : (x.AsFloat() > y.AsFloat() ? 1 : 0);
  return x.AsString().compare(y.AsString());
}

void ListAggStep(sqlite3_context* ctx, int argc, sqlite3_value** a) {
  auto* agg = static_cast<ListAgg*>(sqlite3_aggregate_context(ctx, sizeof(ListAgg)));
  if (!agg) return sqlite3_result_error_nomem(ctx);
  if (!agg->rows) {
    agg->rows = new std::vector<ListAggRow>();
    agg->sep = new std::string(argc > 1 && !IsNull(a[1]) ? Text(a[1]) : "");
  }
  if (IsNull(a[0])) return;
  ListAggRow row;
  row.value = Text(a[0]);
  // The list as long as it may grow (ORA-01489 past it, as on Oracle).
  agg->chars += CharCount(row.value) + (agg->rows->empty() ? 0 : CharCount(*agg->sep));
  if (agg->chars > static_cast<size_t>(kMaxText)) {
    delete agg->rows;
    delete agg->sep;
    agg->rows = nullptr;
    agg->sep = nullptr;
    return sqlite3_result_error(ctx, "ORA-01489: result of string concatenation is too long", -1);
  }
  for (int i = 2; i + 1 < argc; i += 2) {
    row.keys.push_back(ToVariant(a[i]));
    row.desc.push_back(sqlite3_value_int(a[i + 1]) != 0);
  }
  agg->rows->push_back(std::move(row));
}

void ListAggFinal(sqlite3_context* ctx) {
  auto* agg = static_cast<ListAgg*>(sqlite3_aggregate_context(ctx, 0));
  if (!agg || !agg->rows) return sqlite3_result_null(ctx);
  std::stable_sort(agg->rows->begin(), agg->rows->end(),
                   [](const ListAggRow& x, const ListAggRow& y) {
                     for (size_t k = 0; k < x.keys.size(); ++k) {
                       int c = CompareVariant(x.keys[k], y.keys[k]);
                       if (c != 0) return x.desc[k] ? c > 0 : c < 0;
                     }
                     return false;
                   });
  std::string out;
  for (size_t i = 0; i < agg->rows->size(); ++i) {
    if (i) out += *agg->sep;
    out += (*agg->rows)[i].value;
  }
  delete agg->rows;
  delete agg->sep;
  ResultText(ctx, out);
}

// ---- TABLE(pipelined function): an eponymous virtual table whose hidden
// columns take the arguments, e.g. FROM ORA_TABLE_ZELTA_VEN__PKG__FN(:a, :b).

struct TableModule {
  sqlite3_module module{};
  OracleTableFunction fn;
};
struct TableVtab {
  sqlite3_vtab base{};
  TableModule* owner = nullptr;
};
struct TableCursor {
  sqlite3_vtab_cursor base{};
  std::vector<rtl::Variant> args;
  std::vector<std::vector<rtl::Variant>> rows;
  size_t row = 0;
};

int TableConnect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char** err) {
  auto* owner = static_cast<TableModule*>(aux);
  std::string ddl = "CREATE TABLE x(";
  for (size_t i = 0; i < owner->fn.columns.size(); ++i) {
    ddl += (i ? ", " : "") + QuotedName(owner->fn.columns[i]);
    if (i < owner->fn.types.size() && !owner->fn.types[i].empty()) ddl += " " + owner->fn.types[i];
  }
  for (int i = 0; i < owner->fn.argCount; ++i)
    ddl += (owner->fn.columns.empty() && i == 0 ? "" : ", ") + std::string("ARG") +
           std::to_string(i) + " HIDDEN";
  ddl += ")";
  int rc = sqlite3_declare_vtab(db, ddl.c_str());
  if (rc != SQLITE_OK) {
    *err = sqlite3_mprintf("%s", sqlite3_errmsg(db));
    return rc;
  }
  auto* vt = new TableVtab;
  vt->owner = owner;
  *out = &vt->base;
  return SQLITE_OK;
}

int TableDisconnect(sqlite3_vtab* vt) {
  delete reinterpret_cast<TableVtab*>(vt);
  return SQLITE_OK;
}

int TableBestIndex(sqlite3_vtab* vt, sqlite3_index_info* info) {
  auto* owner = reinterpret_cast<TableVtab*>(vt)->owner;
  int ncols = static_cast<int>(owner->fn.columns.size());
  int mask = 0;
  for (int k = 0; k < info->nConstraint; ++k) {
    const auto& c = info->aConstraint[k];
    int arg = c.iColumn - ncols;
    if (arg < 0 || c.op != SQLITE_INDEX_CONSTRAINT_EQ) continue;
    if (!c.usable) return SQLITE_CONSTRAINT;  // wait for a plan that gives the argument
    info->aConstraintUsage[k].argvIndex = arg + 1;
    info->aConstraintUsage[k].omit = 1;
    mask |= 1 << arg;
  }
  info->idxNum = mask;
  info->estimatedCost = 1000;
  return SQLITE_OK;
}

int TableOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
  *out = &(new TableCursor)->base;
  return SQLITE_OK;
}

int TableClose(sqlite3_vtab_cursor* cur) {
  delete reinterpret_cast<TableCursor*>(cur);
  return SQLITE_OK;
}

int TableFilter(sqlite3_vtab_cursor* base, int mask, const char*, int, sqlite3_value** argv) {
  auto* cur = reinterpret_cast<TableCursor*>(base);
  auto* owner = reinterpret_cast<TableVtab*>(base->pVtab)->owner;
  cur->args.assign(owner->fn.argCount, rtl::Variant());
  // Arguments come in argvIndex order, which is the order of their numbers.
  for (int i = 0, k = 0; i < owner->fn.argCount; ++i)
    if (mask & (1 << i)) cur->args[i] = ToVariant(argv[k++]);
  cur->row = 0;
  try {
    cur->rows = owner->fn.rows ? owner->fn.rows(cur->args) : decltype(cur->rows){};
  } catch (const std::exception& e) {
    sqlite3_free(base->pVtab->zErrMsg);
    base->pVtab->zErrMsg = sqlite3_mprintf("%s", e.what());
    return SQLITE_ERROR;
  }
  return SQLITE_OK;
}

int TableNext(sqlite3_vtab_cursor* base) {
  ++reinterpret_cast<TableCursor*>(base)->row;
  return SQLITE_OK;
}

int TableEof(sqlite3_vtab_cursor* base) {
  auto* cur = reinterpret_cast<TableCursor*>(base);
  return cur->row >= cur->rows.size();
}

int TableColumn(sqlite3_vtab_cursor* base, sqlite3_context* ctx, int col) {
  auto* cur = reinterpret_cast<TableCursor*>(base);
  const auto& row = cur->rows[cur->row];
  size_t ncols = reinterpret_cast<TableVtab*>(base->pVtab)->owner->fn.columns.size();
  size_t c = static_cast<size_t>(col);
  if (c < ncols)
    ResultVariant(ctx, c < row.size() ? row[c] : rtl::Variant());
  else
    ResultVariant(ctx, cur->args[c - ncols]);
  return SQLITE_OK;
}

int TableRowid(sqlite3_vtab_cursor* base, sqlite3_int64* rowid) {
  *rowid = static_cast<sqlite3_int64>(reinterpret_cast<TableCursor*>(base)->row) + 1;
  return SQLITE_OK;
}

// ---- registration

struct Registered {
  Fn fn;
  std::shared_ptr<State> state;
};

void Dispatch(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto* r = static_cast<Registered*>(sqlite3_user_data(ctx));
  try {
    r->fn(ctx, *r->state, argc, argv);
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

void Destroy(void* p) {
  delete static_cast<Registered*>(p);
}

void Register(sqlite3* db, const char* name, int nArg, Fn fn, const std::shared_ptr<State>& st,
              bool deterministic = true) {
  int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
  auto* r = new Registered{fn, st};
  if (sqlite3_create_function_v2(db, name, nArg, flags, r, Dispatch, nullptr, nullptr, Destroy) !=
      SQLITE_OK)
    throw Exception(std::string("Cannot register ") + name + ": " + sqlite3_errmsg(db));
}

void Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "error";
    sqlite3_free(err);
    throw Exception(msg);
  }
}

}  // namespace

std::string TableFunctionName(const std::string& routine) {
  std::string name = "ORA_TABLE_";
  for (char c : rtl::UpperCase(routine)) name += c == '.' ? std::string("__") : std::string(1, c);
  return name;
}

void RegisterOracleTableFunction(sqlite3* db, const std::string& routine, OracleTableFunction fn) {
  if (!IsValidIdentifier(routine)) throw Exception("Invalid table function name " + routine);
  if (fn.argCount > 30) throw Exception("Too many arguments for table function " + routine);
  for (const std::string& type : fn.types)
    for (char c : type)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '(' || c == ')' ||
            c == ',' || c == '_'))
        throw Exception("Invalid column type for table function " + routine + ": " + type);
  auto* m = new TableModule;
  m->fn = std::move(fn);
  m->module.iVersion = 0;
  m->module.xCreate = nullptr;  // eponymous only: used as a table-valued function
  m->module.xConnect = TableConnect;
  m->module.xBestIndex = TableBestIndex;
  m->module.xDisconnect = TableDisconnect;
  m->module.xDestroy = TableDisconnect;
  m->module.xOpen = TableOpen;
  m->module.xClose = TableClose;
  m->module.xFilter = TableFilter;
  m->module.xNext = TableNext;
  m->module.xEof = TableEof;
  m->module.xColumn = TableColumn;
  m->module.xRowid = TableRowid;
  std::string name = TableFunctionName(routine);
  if (sqlite3_create_module_v2(db, name.c_str(), &m->module, m,
                               [](void* p) { delete static_cast<TableModule*>(p); }) != SQLITE_OK)
    throw Exception("Cannot register " + name + ": " + sqlite3_errmsg(db));
}

void PrepareDictionaryViews(sqlite3* db) {
  // ALL_USERS lists the host's user table. The view exists only while the table does: a view
  // of a missing table would make the engine refuse every later ALTER TABLE.
  auto existe = [db](const char* sql) {
    sqlite3_stmt* st = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK)
      found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
  };
  const bool tabela = existe(
      "SELECT 1 FROM main.sqlite_schema WHERE type = 'table' AND name = 'ZELTA__USUARIO_BANCO'");
  const bool visao =
      existe("SELECT 1 FROM temp.sqlite_schema WHERE type = 'view' AND name = 'ALL_USERS'");
  if (tabela && !visao)
    Exec(db, "CREATE TEMP VIEW ALL_USERS AS SELECT USERNAME FROM main.ZELTA__USUARIO_BANCO;");
  else if (!tabela && visao)
    Exec(db, "DROP VIEW temp.ALL_USERS;");
}

std::function<void()> PrepareOracleConnection(sqlite3* db, OracleHooks hooks) {
  for (auto& [routine, fn] : hooks.tableFunctions) RegisterOracleTableFunction(db, routine, fn);
  hooks.tableFunctions.clear();
  auto st = std::make_shared<State>();
  st->hooks = std::move(hooks);
  struct Entry {
    const char* name;
    int nArg;
    Fn fn;
    bool deterministic;
  };
  const Entry entries[] = {
      {"NVL", 2, FnNvl, true},
      {"NVL2", 3, FnNvl2, true},
      {"DECODE", -1, FnDecode, true},
      {"TRUNC", 1, FnTrunc, true},
      {"TRUNC", 2, FnTrunc, true},
      {"ROUND", 1, FnRound, true},
      {"ROUND", 2, FnRound, true},
      {"TO_CHAR", 1, FnToChar, true},
      {"TO_CHAR", 2, FnToChar, true},
      {"TO_DATE", 1, FnToDate, true},
      {"TO_DATE", 2, FnToDate, true},
      {"TO_NUMBER", 1, FnToNumber, true},
      {"TO_NUMBER", 2, FnToNumber, true},
      {"LPAD", 2, FnLpad<kMaxText>, true},
      {"LPAD", 3, FnLpad<kMaxText>, true},
      {"RPAD", 2, FnRpad<kMaxText>, true},
      {"RPAD", 3, FnRpad<kMaxText>, true},
      {"INSTR", 2, FnInstr, true},
      {"INSTR", 3, FnInstr, true},
      {"INSTR", 4, FnInstr, true},
      {"SUBSTR", 2, FnSubstr, true},
      {"SUBSTR", 3, FnSubstr, true},
      {"LENGTH", 1, FnLength, true},
      {"UPPER", 1, FnUpper, true},
      {"LOWER", 1, FnLower, true},
      {"INITCAP", 1, FnInitcap, true},
      {"TRIM", 1, FnTrim, true},
      {"LTRIM", 1, FnLtrim, true},
      {"LTRIM", 2, FnLtrim, true},
      {"RTRIM", 1, FnRtrim, true},
      {"RTRIM", 2, FnRtrim, true},
      {"REPLACE", 2, FnReplace<kMaxText>, true},
      {"REPLACE", 3, FnReplace<kMaxText>, true},
      {"ORA_PL_LPAD", 2, FnLpad<kMaxBlockText>, true},
      {"ORA_PL_LPAD", 3, FnLpad<kMaxBlockText>, true},
      {"ORA_PL_RPAD", 2, FnRpad<kMaxBlockText>, true},
      {"ORA_PL_RPAD", 3, FnRpad<kMaxBlockText>, true},
      {"ORA_PL_REPLACE", 2, FnReplace<kMaxBlockText>, true},
      {"ORA_PL_REPLACE", 3, FnReplace<kMaxBlockText>, true},
      {"ORA_PL_CONCAT", -1, FnConcat<kMaxBlockText>, true},
      {"TRANSLATE", 3, FnTranslate, true},
      {"CHR", 1, FnChr, true},
      {"ASCII", 1, FnAscii, true},
      {"ADD_MONTHS", 2, FnAddMonths, true},
      {"LAST_DAY", 1, FnLastDay, true},
      {"MONTHS_BETWEEN", 2, FnMonthsBetween, true},
      {"GREATEST", -1, FnGreatest, true},
      {"LEAST", -1, FnLeast, true},
      {"MOD", 2, FnMod, true},
      {"ABS", 1, Unary<Abs>, true},
      {"CEIL", 1, Unary<Ceil>, true},
      {"FLOOR", 1, Unary<Floor>, true},
      {"SIGN", 1, Unary<SignOf>, true},
      {"SQRT", 1, Unary<Sqrt>, true},
      {"POWER", 2, FnPower, true},
      {"ORA_CONCAT", -1, FnConcat<kMaxText>, true},
      {"ORA_DIVISOR", 1, FnDivisor, true},
      {"ORA_NUMBER_OF_TEXT", 1, FnNumberOfText, true},
      {"ORA_EXTRACT", 2, FnExtract, true},
      {"ORA_SYSDATE", 0, FnSysdate, false},
      {"ORA_USER", 0, FnUser, false},
      {"ORA_UID", 0, FnUid, false},
      {"ORA_CALL", -1, FnCall, false},
      {"ORA_NEXTVAL", 1, FnNextval, false},
      {"ORA_CURRVAL", 1, FnCurrval, false},
      {"ORA_KEEP_SEQUENCES", 0, FnKeepSequences, false},
      {"ORA_ROWNUM", 1, FnRownum, false},
      {"ORA_COLUMN_VALUE", 3, FnColumnValue, true},
      {"ORA_TYPES_NEEDED", -1, FnTypesNeeded, true},
      {"ORA_FIX_ROW", 3, FnFixRow, false},
      {"TRIM", 2, FnTrim, true},
  };
  for (const auto& e : entries) Register(db, e.name, e.nArg, e.fn, st, e.deterministic);
  // Where each row was written, for the type triggers (a table's name may stand in main,
  // temp and the attached master at once).
  sqlite3_update_hook(
      db,
      [](void* p, int op, const char* schema, const char* table, sqlite3_int64 rowid) {
        if (op == SQLITE_DELETE || !schema || !table) return;
        auto* st = static_cast<State*>(p);
        std::string& name = st->writtenTable;
        name.assign(table);
        for (char& c : name)
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);  // as rtl::UpperCase
        auto last = st->lastWrite.find(name);
        if (last == st->lastWrite.end()) last = st->lastWrite.emplace(name, std::pair{"", 0}).first;
        if (last->second.first != schema) last->second.first = schema;
        last->second.second = rowid;
      },
      st.get());
  // Values taken in committed work are safe from a later rollback.
  sqlite3_commit_hook(
      db,
      [](void* p) {
        static_cast<State*>(p)->taken.clear();
        return 0;
      },
      st.get());
  if (sqlite3_create_function_v2(db, "ORA_LISTAGG", -1, SQLITE_UTF8, nullptr, nullptr, ListAggStep,
                                 ListAggFinal, nullptr) != SQLITE_OK)
    throw Exception(std::string("Cannot register ORA_LISTAGG: ") + sqlite3_errmsg(db));
  Exec(db, "PRAGMA case_sensitive_like = ON;");
  // Only a database that lacks them is written to: a second connection opened
  // while the main one holds the write lock must not wait for it.
  bool ready = false;
  sqlite3_stmt* probe = nullptr;
  if (sqlite3_prepare_v2(db,
                         "SELECT 1 FROM DUAL WHERE EXISTS (SELECT 1 FROM sqlite_schema "
                         "WHERE type = 'table' AND name = 'ORA_SEQUENCE')",
                         -1, &probe, nullptr) == SQLITE_OK)
    ready = sqlite3_step(probe) == SQLITE_ROW;
  sqlite3_finalize(probe);
  if (!ready)
    Exec(db,
         "CREATE TABLE IF NOT EXISTS DUAL (DUMMY VARCHAR2(1));"
         "INSERT INTO DUAL (DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM DUAL);"
         "CREATE TABLE IF NOT EXISTS ORA_SEQUENCE (NAME VARCHAR2(128) PRIMARY KEY, "
         "LAST_VALUE NUMBER(28) NOT NULL, INCREMENT_BY NUMBER(28) NOT NULL);");
  // DUAL of the connection's own, ahead of the file's: a query of DUAL alone (a stored function
  // called as SELECT f(...) FROM DUAL) reads no file, so the routine can still begin a step of
  // its own and wait for another connection's write lock.
  Exec(db,
       "CREATE TEMP TABLE IF NOT EXISTS DUAL (DUMMY VARCHAR2(1));"
       "INSERT INTO temp.DUAL (DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM temp.DUAL);");
  Exec(db,
       // The dictionary view the windows list column names from.
       "CREATE TEMP VIEW IF NOT EXISTS ALL_TAB_COLUMNS AS SELECT "
       "substr(m.name, 1, instr(m.name, '__') - 1) AS OWNER, "
       "substr(m.name, instr(m.name, '__') + 2) AS TABLE_NAME, "
       "upper(p.name) AS COLUMN_NAME, "
       "CASE WHEN instr(p.type, '(') > 0 THEN upper(substr(p.type, 1, instr(p.type, '(') - 1)) "
       "ELSE upper(p.type) END AS DATA_TYPE, "
       "p.cid + 1 AS COLUMN_ID, CASE p.\"notnull\" WHEN 0 THEN 'Y' ELSE 'N' END AS NULLABLE "
       "FROM main.sqlite_schema m, pragma_table_info(m.name) p "
       "WHERE m.type IN ('table', 'view') AND instr(m.name, '__') > 0;");
  PrepareDictionaryViews(db);
  return [weak = std::weak_ptr<State>(st)] {
    if (auto state = weak.lock()) state->Finalize();
  };
}

}  // namespace data
