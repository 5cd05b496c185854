#pragma once
// The freight-bill list driven as the clerk prints: kept apart from the billing windows' headers,
// whose freight types share names with the freight bills'.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "tests/support/ScriptedResponder.h"

namespace data {
class TDatabase;
}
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

// What "Gerar Frete" showed as the clerk typed: whether the sender was the company's own (its
// field locked), and the names the price, the nature of cargo and the carrier brought.
struct TGeracaoFretes {
  bool remetenteDaEmpresa = false;
  std::string preco, natureza, transportadora;
  bool listaAberta = false;  // the freight-bill list opened on what was generated
};

// In the billed-invoice list the clerk has in front of him (`notas`, "F_Nota_Faturada"): every
// invoice Ctrl-clicked, "Gerar CTRC"; in "Gerar Frete" the price, the nature of cargo and the
// carrier typed, "Gerar Frete"; `naLista` works the freight-bill list that opens.
TGeracaoFretes GeraFretesDasNotas(testsupport::ScriptedDialogs& dialogos, vcl::TForm& notas,
                                  const std::string& preco, const std::string& natureza,
                                  const std::string& transportadora,
                                  const std::function<void(vcl::TForm& lista)>& naLista);

// The load's freight bills, one per invoice.
std::vector<long long> FretesDoRomaneio(data::TDatabase& db, std::int64_t romaneio);

}  // namespace estrada
