// The run-time text routines on any bytes: UTF-8 and code-page conversions,
// number and date conversions both ways, format patterns, text lists and
// variants. The input is a text, optionally a pattern after a NUL byte, and
// the last 8 bytes also read as a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"
#include "platform/rtl/Variant.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

template <class F>
void Tolerate(F f) {
  try {
    f();
  } catch (const rtl::EConvertError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t nul = input.find('\0');
  const std::string text = input.substr(0, nul);
  const std::string pattern = nul == std::string::npos ? "" : input.substr(nul + 1, 64);
  double number = 0;
  if (size >= sizeof number) std::memcpy(&number, data + size - sizeof number, sizeof number);

  // What comes out of UTF-8 decoding is well-formed and reads back the same.
  const std::u16string wide = rtl::Utf8ToUtf16(input);
  const std::string narrow = rtl::Utf16ToUtf8(wide);
  Check(rtl::Utf8ToUtf16(narrow) == wide);
  Check(rtl::Utf16ToUtf8(rtl::Utf8ToUtf16(narrow)) == narrow);
  Check(rtl::Utf16Length(input) == static_cast<int>(wide.size()));
  const std::string cp = rtl::Utf8ToCp1252(input);
  Check(rtl::Utf8ToCp1252(rtl::Cp1252ToUtf8(cp)) == cp);

  rtl::Trim(input);
  rtl::AnsiUpperCase(input);
  rtl::AnsiLowerCase(input);
  rtl::Copy(input, static_cast<int>(size % 7) - 1, static_cast<int>(size % 13));
  rtl::Pos(pattern, text);
  rtl::Length(input);

  Tolerate([&] { Check(std::isfinite(rtl::StrToFloat(text))); });
  Tolerate([&] { rtl::StrToInt(text); });
  Tolerate([&] {
    rtl::TDateTime d = rtl::StrToDateTime(text);
    // A date read from text formats and reads back as itself.
    Check(rtl::StrToDateTime(rtl::DateTimeToStr(d)) == d);
  });
  Tolerate([&] { rtl::FormatDateTime(pattern.empty() ? text : pattern, rtl::TDateTime(number)); });
  Tolerate([&] { rtl::IncMonth(rtl::TDateTime(number), static_cast<int>(size) - 500); });
  if (std::isfinite(number)) {
    rtl::FormatFloat(pattern.empty() ? text.substr(0, 64) : pattern, number);
    rtl::FloatToStr(number);
    rtl::RoundDecimal(number, static_cast<int>(size % 40) - 20);
  }

  rtl::TStringList lines;
  lines.SetText(input);
  for (int i = 0; i < lines.Count(); ++i) {
    lines.Names(i);
    lines.ValueFromIndex(i);
  }
  lines.Values(pattern);

  const rtl::Variant v(text);
  Tolerate([&] { v.AsInteger(); });
  Tolerate([&] { v.AsFloat(); });
  Tolerate([&] { v.AsDateTime(); });
  Tolerate([&] { rtl::Variant(number).AsInteger(); });
  Tolerate([&] { rtl::Variant(rtl::TDateTime(number)).AsString(); });
  return 0;
}
