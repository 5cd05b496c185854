#pragma once
// What the payable detail's units share: focus moves, refusals and the search dialog.
#include <string>

#include "platform/data/DB.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Vcl.h"

namespace detalhe_pagar {

// A field's value as a number (0 when null) and as text (empty when null).
inline double NumeroDe(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}
inline std::string TextoDe(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// Moving the focus from an exit runs other exits; they move it no further.
void Foca(vcl::TWinControl* c);
// Shows the message, focuses the control and aborts silently.
[[noreturn]] void Recusa(vcl::TWinControl* foco, const std::string& mensagem,
                         vcl::TMsgDlgType tipo);
// The first-generation search over a whole SELECT (palavra: the word search is offered); the
// resultado-th column of the chosen row, Null when cancelled.
rtl::Variant PesquisaGlobal(vcl::TComponent* dono, const std::string& sql, int resultado,
                            bool palavra);
// The fifth-generation word search over sql; the resultado-th column of the chosen row, Null
// when cancelled. campo and operador preset the search (1-based).
rtl::Variant Pesquisa5(vcl::TComponent* dono, const std::string& sql, int resultado, int campo = 1,
                       int operador = 1);
// The same over a statement with parameters, bound by name.
rtl::Variant Pesquisa5(vcl::TComponent* dono, const std::string& sql, const data::TParams& params,
                       int resultado, int campo = 1, int operador = 1);

}  // namespace detalhe_pagar
