#pragma once
// The numbering dialog of an invoice print ("Formulário Inicial") answered as the clerk answers
// it: the number typed over the proposal, then confirmed or cancelled.
#include <string>

#include "billing/run/U_Numero_Nota.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/ScriptedResponder.h"

namespace testsupport {

// `proposto`, when given, receives the number the dialog proposed.
inline void RespondeNumeracao(ScriptedDialogs& dialogos, const std::string& numero,
                              bool confirma = true, std::string* proposto = nullptr) {
  dialogos.Modal("F_Numero_Nota", [=](vcl::TForm& f) {
    auto& n = static_cast<TF_Numero_Nota&>(f);
    if (proposto) *proposto = n.CurrencyEdit1->Text();
    n.CurrencyEdit1->UserType(numero);
    vcl::UserClick(confirma ? n.B_OK : n.B_Cancela);
  });
}

}  // namespace testsupport
