#pragma once
// The freight-bill list's own page for a road freight bill (48 lines of 100 columns), printed
// when no printout is configured: one page per bill, on the list's text printer.
#include <string>
#include <vector>

class TF_Fretes_CTRC;

// The remark block of the current bill: its observation, the carrier's RNTRC, the insurer,
// policy and endorsement and who is responsible for the insurance, as one running text cut into
// the block's lines (54 characters, then six of 56; what passes character 390 is not printed).
std::vector<std::string> BlocoObservacaoFrete(TF_Fretes_CTRC& janela);

// Prints the bill under the list's cursor on the list's open text printer, from line 1 of the
// page in hand. `cidadeEmpresa` is the company's city.
void ImprimePaginaFreteCTRC(TF_Fretes_CTRC& janela, const std::string& cidadeEmpresa);

// Sets the list's text printer to the page's geometry.
void FormataPaginaFreteCTRC(TF_Fretes_CTRC& janela);
