#pragma once
// Engine values into field values of a declared type, shared by the drivers'
// row readers. Oracle keeps no empty strings: empty text reads as NULL.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/DB.h"

namespace data {

inline void StoreInteger(rtl::Variant& out, std::int64_t v, TFieldType t) {
  if (IsFloatType(t))
    out = rtl::Variant(static_cast<double>(v));
  else if (IsDateType(t))
    out = rtl::Variant(rtl::TDateTime(static_cast<double>(v)));
  else if (IsIntegerType(t) || t == ftUnknown)
    out = rtl::Variant(static_cast<long long>(v));
  else
    out = CoerceValue(rtl::Variant(static_cast<long long>(v)), t);
}

inline void StoreFloat(rtl::Variant& out, double v, TFieldType t) {
  if (IsFloatType(t) || t == ftUnknown)
    out = rtl::Variant(v);
  else if (IsDateType(t))
    out = rtl::Variant(rtl::TDateTime(v));
  else if (IsIntegerType(t))
    out = rtl::Variant(static_cast<long long>(std::llround(v)));
  else
    out = CoerceValue(rtl::Variant(v), t);
}

inline void StoreText(rtl::Variant& out, const char* p, size_t n, TFieldType t) {
  if (n == 0) return;
  if (t == ftString || t == ftFixedChar || t == ftMemo || t == ftOraClob || t == ftUnknown) {
    out = rtl::Variant(std::string_view(p, n));
    return;
  }
  rtl::Variant raw(std::string_view(p, n));
  try {
    out = CoerceValue(raw, t);
  } catch (const rtl::EConvertError&) {
    out = std::move(raw);  // an expression column mixing kinds keeps what came
  }
}

inline void StoreBlob(rtl::Variant& out, rtl::Bytes bytes, TFieldType t) {
  rtl::Variant raw(std::move(bytes));
  out = (t == ftString || t == ftMemo || t == ftOraClob) ? CoerceValue(raw, t) : std::move(raw);
}

}  // namespace data
