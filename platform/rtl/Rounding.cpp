#include "platform/rtl/Rounding.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rtl {

double RoundDecimal(double value, int decimals, TieBreak tie) {
  if (!std::isfinite(value) || value == 0.0) return value;
  // Away from a tie the binary value rounds the same way as its decimal
  // form, and n / 10^d is the double nearest to the rounded decimal.
  static const double kPot10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  if (decimals >= 0 && decimals <= 8) {
    double p = kPot10[decimals];
    double x = std::fabs(value) * p;
    if (x < 1e15) {
      double inteiro = std::floor(x);
      if (std::fabs(x - inteiro - 0.5) > x * 1e-12 + 1e-12) {
        double n = x - inteiro > 0.5 ? inteiro + 1 : inteiro;
        return value < 0 ? -(n / p) : n / p;
      }
    }
  }
  // Scientific form with 15 significant digits: d.dddddddddddddde±x
  char buf[40];
  auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  size_t e = sci.find('e');
  int exponent = std::atoi(sci.c_str() + e + 1);
  std::string digits;  // 15 digits, the first worth 10^exponent
  for (size_t i = 0; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];

  // Number of digits kept: those worth 10^-decimals or more.
  int keep = exponent + decimals + 1;
  if (keep >= static_cast<int>(digits.size())) return value;  // already exact to that place
  double kept = 0.0;
  bool roundUp = false;
  if (keep >= 0) {
    std::string head = digits.substr(0, static_cast<size_t>(keep));
    char next = digits[static_cast<size_t>(keep)];
    bool restZero =
        digits.find_first_not_of('0', static_cast<size_t>(keep) + 1) == std::string::npos;
    if (next > '5' || (next == '5' && !restZero)) {
      roundUp = true;
    } else if (next == '5') {
      int last = head.empty() ? 0 : head.back() - '0';
      roundUp = tie == TieBreak::HalfAwayFromZero || last % 2 == 1;
    }
    for (char c : head) kept = kept * 10 + (c - '0');
  }
  if (roundUp) kept += 1;
  // kept counts units of 10^-decimals; build the decimal text and read it back
  // so the result is the double nearest to the rounded decimal.
  std::string text = std::to_string(static_cast<long long>(kept)) + "e" + std::to_string(-decimals);
  double out = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return value < 0 ? -out : out;
}

double TruncDecimal(double value, int decimals) {
  if (!std::isfinite(value) || value == 0.0 || decimals < 0 || decimals > 15) return value;
  char buf[40];
  auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  size_t e = sci.find('e');
  int exponent = std::atoi(sci.c_str() + e + 1);
  std::string digits;
  for (size_t i = 0; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  int keep = exponent + decimals + 1;
  if (keep >= static_cast<int>(digits.size())) return value;
  if (keep <= 0) return value < 0 ? -0.0 : 0.0;
  std::string text = digits.substr(0, static_cast<size_t>(keep)) + "e" + std::to_string(-decimals);
  double out = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return value < 0 ? -out : out;
}

}  // namespace rtl
