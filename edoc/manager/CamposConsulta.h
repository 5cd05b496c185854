#pragma once
// A query's field as the e-document windows read it: a missing or null field is empty or 0.
#include <string>

#include "platform/data/DB.h"
#include "platform/rtl/SysUtils.h"

namespace edoc {

// The field's text as stored; empty also when the query is closed or has no row.
inline std::string CampoTexto(data::TDataSet& q, const char* nome) {
  if (!q.Active() || q.IsEmpty()) return {};
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

// The field's text without surrounding blanks.
inline std::string CampoAparado(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? rtl::Trim(f->AsString()) : std::string();
}

inline int CampoInteiro(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? static_cast<int>(f->AsInteger()) : 0;
}

}  // namespace edoc
