#pragma once
// A look-up of the payables rules on the shared session, its values bound by name.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"

inline std::unique_ptr<data::TQuery> ConsultaPagar(
    const std::string& sql,
    std::initializer_list<std::pair<const char*, rtl::Variant>> valores = {}) {
  auto q = std::make_unique<data::TQuery>(&Database1());
  q->SetSQLText(sql);
  for (const auto& [nome, valor] : valores) q->ParamByName(nome)->SetValue(valor);
  q->Open();
  return q;
}
