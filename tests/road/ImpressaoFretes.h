#pragma once
// The freight-bill list driven as the clerk prints: kept apart from the billing windows' headers,
// whose freight types share names with the freight bills'.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "tests/support/ScriptedResponder.h"

namespace vcl {
class TForm;
}

namespace estrada {

struct TImpressaoFretes {
  std::vector<long long> listados;  // the bills the list showed as it opened
  bool botaoImprime = false;  // "&Imprime" enabled for the selection's first bill
  std::string legendaLiberar;  // "b_liberar_emissao" as it read, "" when hidden or disabled
  std::string especiePadrao;  // the dialog's collection type as it opened
  bool pagarMostrado = false;  // the payable side shown (its nature of cargo asks for it)
  std::vector<std::string> erros;
};

// In the freight-bill list the clerk has in front of him (`lista`, "F_Fretes_CTRC"): selects the
// bills, presses "&Imprime" (or, `liberaEmissao`, "Libera&r p/ Emissão"), confirms the title
// dialog with these due dates (the payable one where the dialog shows it) and receivable remark,
// and closes the list.
TImpressaoFretes ImprimeFretesComTitulo(testsupport::ScriptedDialogs& dialogos, vcl::TForm& lista,
                                        const std::vector<long long>& fretes,
                                        rtl::TDateTime vencimentoPagar,
                                        rtl::TDateTime vencimentoReceber,
                                        const std::string& observacaoReceber,
                                        bool liberaEmissao = false);

}  // namespace estrada
