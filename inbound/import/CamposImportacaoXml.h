#pragma once
// A field's or a row's value as the import's rules read it: null reads as empty, or as 0.
#include <string>

#include "platform/rtl/Variant.h"

namespace importacaoxml {

inline std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
inline double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

}  // namespace importacaoxml
