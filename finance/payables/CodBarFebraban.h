#pragma once
// Collection barcodes of utility bills and taxes (the FEBRABAN collection layout): 44 digits,
// product "8" first, then the segment, the value kind (6 or 7: modulus 10, else 11), the general
// check digit, the amount in cents at 5 to 15 and the issuer's data. Its typeable line is four
// blocks of 11 barcode digits, each followed by its own check digit.
#include <optional>
#include <string>
#include <variant>

#include "finance/payables/RegrasModalidade.h"
#include "platform/rtl/DateTime.h"

namespace modalidade_pagar {

struct TCodBarFEBRABAN {
  std::string codigoBarra;
  std::string linhaDigitavelBloco[4];
  rtl::TDateTime DataVencimento = rtl::TDateTime(0.0);  // 0: the barcode gives none
  double Valor = 0;
  std::string LinhaDigitavel() const;
};

// The modulus of a collection code by its third digit.
int ModuloFebraban(const std::string& codigo);
// Checks and splits a collection barcode; the due date is taken only when it is a real date not
// before the payable's emission. A refusal comes back as its message.
std::variant<TCodBarFEBRABAN, TRecusa> DecompoeCodBarFebraban(const std::string& codigo,
                                                            rtl::TDateTime emissao);
// Whether a collection barcode carries a usable due date.
bool CodBarPossuiVencimento(const std::string& codigo, rtl::TDateTime emissao);
// One block of the typeable line as left by the clerk (bloco1: the first block as it stands);
// nullopt when it passes.
std::optional<TRecusa> ChecaBlocoFebraban(const std::string& bloco1, const std::string& bloco);

}  // namespace modalidade_pagar
