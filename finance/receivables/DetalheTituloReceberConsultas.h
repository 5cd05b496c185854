#pragma once
// Small look-ups shared by the units of the receivable title detail window.
#include <initializer_list>
#include <string>
#include <utility>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace detalhetitulo {

using TBinds = std::initializer_list<std::pair<const char*, rtl::Variant>>;

// The first column of the first row; null when there is none.
inline rtl::Variant Escalar(const std::string& sql, TBinds binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  return q.Eof() ? rtl::Variant() : q.Fields()[0]->Value();
}

// A numeric configuration value, 0 when unset.
inline double ConfiguracaoNumero(const std::string& coluna) {
  const rtl::Variant v = LeConfiguracao(coluna);
  return v.IsNull() ? 0.0 : v.AsFloat();
}

// A text configuration value upper-cased, empty when unset or unreadable.
inline std::string ConfiguracaoTexto(const std::string& coluna) {
  try {
    const rtl::Variant v = LeConfiguracao(coluna);
    return v.IsNull() ? std::string() : rtl::AnsiUpperCase(rtl::Trim(v.AsString()));
  } catch (const std::exception&) {
    return {};
  }
}

inline double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

inline bool Vazio(const rtl::Variant& v) {
  return v.IsNull() || rtl::Trim(v.AsString()).empty();
}

}  // namespace detalhetitulo
