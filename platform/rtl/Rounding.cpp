#include "platform/rtl/Rounding.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rtl {

double RoundDecimal(double value, int decimals, TieBreak tie) {
  if (!std::isfinite(value) || decimals < 0) return value;
  bool negative = value < 0;
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  std::string text(buf, res.ptr);
  size_t dot = text.find('.');
  std::string intPart = dot == std::string::npos ? text : text.substr(0, dot);
  std::string fracPart = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  if (static_cast<int>(fracPart.size()) <= decimals) return value;

  std::string kept = intPart + fracPart.substr(0, static_cast<size_t>(decimals));
  char next = fracPart[static_cast<size_t>(decimals)];
  bool restNonZero =
      fracPart.find_first_not_of('0', static_cast<size_t>(decimals) + 1) != std::string::npos;
  bool up;
  if (next > '5' || (next == '5' && restNonZero)) {
    up = true;
  } else if (next == '5') {
    up = tie == TieBreak::HalfAwayFromZero || ((kept.back() - '0') % 2 == 1);
  } else {
    up = false;
  }
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
    if (i < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[static_cast<size_t>(i)];
  }
  std::string out = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
  if (decimals > 0) out += "." + kept.substr(kept.size() - static_cast<size_t>(decimals));
  double r = std::strtod(out.c_str(), nullptr);
  return negative ? -r : r;
}

}  // namespace rtl
