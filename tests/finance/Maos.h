#pragma once
// What a clerk's hands do to the edits and boxes the finance and order tests drive, on the
// window layer's own hands (platform/vcl/Simulate.h).
#include <string>

#include <gtest/gtest.h>

#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"

namespace maos {

// Types over what the edit holds: entering an edit selects its text; in the edit already, or
// in a memo (which keeps its caret), the clerk selects it from its start to its end with the
// keys (Ctrl+A is refused by the edits that filter what is typed, a numeric edit's, a key's).
// No text is a Delete of what it holds.
inline void Sobre(vcl::TCustomEdit* e, const std::string& texto) {
  const bool memo = !e->AutoSelect;
  if (e->Focused() || memo) {
    const vcl::TShiftState todo = memo ? vcl::TShiftState(vcl::ssCtrl) : vcl::TShiftState(0);
    vcl::UserKey(e, vcl::VK_HOME, todo);
    vcl::UserKey(e, vcl::VK_END, todo | vcl::ssShift);
  }
  if (texto.empty())
    vcl::UserKey(e, vcl::VK_DELETE);
  else
    e->UserType(texto);
}

// The same, and the edit left with Tab.
inline void Digita(vcl::TCustomEdit* e, const std::string& texto) {
  Sobre(e, texto);
  vcl::UserKey(e, vcl::VK_TAB);
}

// A date typed over what the box shows (the clerk selects it with Ctrl+A first), and the box
// left with Tab.
inline void Data(vcl::TDateTimePicker* caixa, rtl::TDateTime data) {
  vcl::UserKey(caixa, 'A', vcl::ssCtrl);
  vcl::UserTypeDate(caixa, data);
}

// The box clicked when it is not as the clerk wants it.
inline void Marca(vcl::TCustomCheckBox* caixa, bool marcada) {
  if (caixa->Checked() != marcada) vcl::UserClick(caixa);
}

// The line of a lookup combo's list that begins with `inicio`, picked.
inline void Escolhe(vcl::TDBLookupComboBox* combo, const std::string& inicio) {
  for (int i = 0; i < combo->ItemCount(); ++i)
    if (combo->ItemText(i).starts_with(inicio)) return combo->UserPick(i);
  std::string linhas;
  for (int i = 0; i < combo->ItemCount(); ++i) linhas += " [" + combo->ItemText(i) + "]";
  ADD_FAILURE() << "'" << inicio << "' não está na lista de " << combo->Name() << ":" << linhas;
}

// A company picked from a finance window's company choice, whose lines read "(01) Razão
// social" (Oracle's "09" format may lead the code with a space), or "<Todas>" for code 0.
inline void EscolheEmpresa(vcl::TDBLookupComboBox* combo, int codigo) {
  const std::string n = std::to_string(codigo);
  const std::string dois = (n.size() < 2 ? "0" : "") + n + ")";
  for (int i = 0; i < combo->ItemCount(); ++i) {
    const std::string t = combo->ItemText(i);
    const bool esta = codigo == 0 ? t == "<Todas>"
                                  : t.starts_with("(" + dois) || t.starts_with("( " + dois);
    if (esta) return combo->UserPick(i);
  }
  Escolhe(combo, "(" + dois);  // not there: the failure names the lines
}

}  // namespace maos
