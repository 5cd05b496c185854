#pragma once
// Reading and writing the item window's row field by field: a missing field reads as empty,
// an empty number as 0, and a write that changes nothing leaves the row (and a read-only
// note's row) as it was.
#include <string>

#include "platform/data/DB.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace campositem {

inline double Num(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const rtl::Exception&) {
    return 0;
  }
}
inline std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : rtl::Trim(v.AsString());
}
inline rtl::Variant Valor(data::TDataSet& q, const char* campo) {
  data::TField* f = q.FindField(campo);
  return f ? f->Value() : rtl::Variant();
}
// Texts kept empty are stored as null, as the server keeps them.
inline rtl::Variant TextoOuNulo(const std::string& s) {
  return s.empty() ? rtl::Variant() : rtl::Variant(s);
}
// Writes a field that really changes, putting the row into edit first.
inline void Escreve(data::TDataSet& q, const char* campo, const rtl::Variant& v) {
  data::TField* f = q.FindField(campo);
  if (!f) return;
  const rtl::Variant atual = f->Value();
  if (atual.IsNull() && v.IsNull()) return;
  if (!atual.IsNull() && !v.IsNull() && atual.AsString() == v.AsString()) return;
  if (q.State() != data::dsEdit && q.State() != data::dsInsert) q.Edit();
  f->SetValue(v);
}
// A number written only when it differs, an empty field reading as 0.
inline void EscreveNum(data::TDataSet& q, const char* campo, double v) {
  if (Num(Valor(q, campo)) != v) Escreve(q, campo, rtl::Variant(v));
}

}  // namespace campositem
