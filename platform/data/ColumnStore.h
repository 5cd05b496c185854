#pragma once
// Engine values into field values of a declared type, shared by the drivers'
// row readers. Oracle keeps no empty strings: empty text reads as NULL.
// The slot written is a fresh row's null, which owns nothing: the value is
// made in its place instead of being assigned over it.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/DB.h"

namespace data {

template <class... Args>
inline void Put(rtl::Variant& out, Args&&... args) {
  std::construct_at(&out, std::forward<Args>(args)...);
}

inline void StoreInteger(rtl::Variant& out, std::int64_t v, TFieldType t) {
  if (IsFloatType(t))
    Put(out, static_cast<double>(v));
  else if (IsDateType(t))
    Put(out, rtl::TDateTime(static_cast<double>(v)));
  else if (IsIntegerType(t) || t == ftUnknown)
    Put(out, static_cast<long long>(v));
  else
    Put(out, CoerceValue(rtl::Variant(static_cast<long long>(v)), t));
}

inline void StoreFloat(rtl::Variant& out, double v, TFieldType t) {
  if (IsFloatType(t) || t == ftUnknown)
    Put(out, v);
  else if (IsDateType(t))
    Put(out, rtl::TDateTime(v));
  else if (IsIntegerType(t))
    Put(out, static_cast<long long>(std::llround(v)));
  else
    Put(out, CoerceValue(rtl::Variant(v), t));
}

inline void StoreText(rtl::Variant& out, const char* p, size_t n, TFieldType t) {
  if (n == 0) return;
  if (t == ftString || t == ftFixedChar || t == ftMemo || t == ftOraClob || t == ftUnknown) {
    Put(out, std::string_view(p, n));
    return;
  }
  rtl::Variant raw(std::string_view(p, n));
  try {
    Put(out, CoerceValue(raw, t));
  } catch (const rtl::EConvertError&) {
    Put(out, std::move(raw));  // an expression column mixing kinds keeps what came
  }
}

// Whether a value holds memory outside itself: bytes, or text too long to be kept in place.
inline bool OwnsMemory(const rtl::Variant& v) {
  switch (v.Type()) {
    case rtl::VarType::Bytes:
      return true;
    case rtl::VarType::Text: {
      const char* text = v.TextView()->data();
      const char* self = reinterpret_cast<const char*>(&v);
      return std::less<const char*>{}(text, self) ||
             !std::less<const char*>{}(text, self + sizeof v);
    }
    default:
      return false;
  }
}

inline void StoreBlob(rtl::Variant& out, rtl::Bytes bytes, TFieldType t) {
  rtl::Variant raw(std::move(bytes));
  if (t == ftString || t == ftMemo || t == ftOraClob)
    Put(out, CoerceValue(raw, t));
  else
    Put(out, std::move(raw));
}

}  // namespace data
