#pragma once
// What the order window's header units share: reading the order row and the shared search.
#include <string>

#include "frame/search/U_PesquisaGlobal5.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Vcl.h"

namespace cabecalho {

// A client-representative link (alias CR) still in force: a removed link keeps its row with
// who removed it and when.
#define VINCULO_VIVO " AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL"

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
// The row was changed since it was last posted (a field check runs only then).
inline bool Alterado(data::TDataSet* d) {
  return d && d->Editing() && d->Modified();
}
// Puts the row in edit, unless it is already being edited or inserted.
inline void EmEdicao(data::TDataSet* d) {
  if (d && !d->Editing()) d->Edit();
}
inline void Define(data::TDataSet* d, const char* campo, const rtl::Variant& v) {
  data::TField* f = d ? d->FindField(campo) : nullptr;
  if (!f) return;
  if (v.IsNull())
    f->Clear();
  else
    f->SetValue(v);
}

// A value chosen in a search goes into the row's field; false when nothing was chosen.
inline bool Escolhe(data::TDataSet* d, const char* campo, const rtl::Variant& escolhido) {
  if (escolhido.IsNull()) return false;
  EmEdicao(d);
  Define(d, campo, escolhido);
  return true;
}

// The shared search by word (or another style): the chosen value of column `retorno`, or null.
inline rtl::Variant Pesquisa(const std::string& sql, const data::TParams& parametros, int retorno,
                             int campoPadrao, int operadorPadrao, pgStyle estilo = pgWordSearch) {
  vcl::Application->CreateForm(F_PesquisaGlobal5);
  TF_PesquisaGlobal5* pesquisa = F_PesquisaGlobal5;
  struct Libera {
    TF_PesquisaGlobal5* p;
    ~Libera() {
      if (F_PesquisaGlobal5 == p) F_PesquisaGlobal5 = nullptr;
      p->Free();
    }
  } libera{pesquisa};
  return pesquisa->Open(sql, parametros, retorno, campoPadrao, operadorPadrao, estilo, "");
}

// Operators of the search dialog.
constexpr int kIniciado = 1;
constexpr int kContendo = 3;

}  // namespace cabecalho
