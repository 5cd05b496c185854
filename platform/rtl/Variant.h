#pragma once
// One value type for field values, parameters and look-up results:
// null, integer, float, text (UTF-8), date-time or bytes.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace rtl {

using Bytes = std::vector<std::uint8_t>;

enum class VarType { Null, Integer, Float, Text, DateTime, Bytes };

class Variant {
 public:
  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(int v) : v_(static_cast<std::int64_t>(v)) {}
  Variant(long v) : v_(static_cast<std::int64_t>(v)) {}
  Variant(long long v) : v_(static_cast<std::int64_t>(v)) {}
  Variant(double v) : v_(v) {}
  Variant(bool v) : v_(static_cast<std::int64_t>(v ? 1 : 0)) {}
  Variant(const char* v) : v_(std::string(v)) {}
  Variant(std::string v) : v_(std::move(v)) {}
  Variant(TDateTime v) : v_(v) {}
  Variant(Bytes v) : v_(std::move(v)) {}

  VarType Type() const { return static_cast<VarType>(v_.index()); }
  bool IsNull() const { return v_.index() == 0; }

  // Conversions follow the modules' habits: null reads as 0 or "",
  // numbers are written with a decimal comma only by the formatting routines.
  std::int64_t AsInteger() const;  // throws EConvertError on text that is no number
  double AsFloat() const;          // throws EConvertError on text that is no number
  std::string AsString() const;    // dates as dd/mm/yyyy[ hh:nn:ss]
  TDateTime AsDateTime() const;    // throws EConvertError on text that is no date
  bool AsBoolean() const { return AsInteger() != 0; }
  const Bytes& AsBytes() const;  // throws EConvertError when not bytes

  bool operator==(const Variant& other) const = default;

 private:
  std::variant<std::monostate, std::int64_t, double, std::string, TDateTime, Bytes> v_;
};

}  // namespace rtl
