#pragma once
// Reading a field of an order window's dataset the way the header checks read it: a closed
// dataset or a missing field counts as null, a null number as 0 and a null text as empty.
#include <string>

#include "platform/data/DBTables.h"

namespace campos_pedido {

inline rtl::Variant Valor(data::TDataSet* d, const char* campo) {
  if (!d || !d->Active()) return {};
  data::TField* f = d->FindField(campo);
  return f ? f->Value() : rtl::Variant();
}
inline double Num(data::TDataSet* d, const char* campo) {
  rtl::Variant v = Valor(d, campo);
  return v.IsNull() ? 0.0 : v.AsFloat();
}
inline std::string Txt(data::TDataSet* d, const char* campo) {
  rtl::Variant v = Valor(d, campo);
  return v.IsNull() ? std::string() : v.AsString();
}
inline bool Editando(data::TDataSet* d) {
  return d && (d->State() == data::dsEdit || d->State() == data::dsInsert);
}
// Writes the field when the dataset has it.
inline void Escreve(data::TDataSet* d, const char* campo, const rtl::Variant& v) {
  if (!d) return;
  if (data::TField* f = d->FindField(campo)) f->SetValue(v);
}

}  // namespace campos_pedido
