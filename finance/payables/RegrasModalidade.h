#pragma once
// The rules of a payable's payment modality that need no window: payee documents, Bradesco's
// branch and account digits, PIX keys as they are typed and left, and the PIX checks of a row.
#include <optional>
#include <string>

#include "platform/vcl/Vcl.h"

namespace modalidade_pagar {

// Published CPF (11 digits) and CNPJ (14 digits) check digits; dots, hyphens and slashes are
// ignored, a number of one repeated digit is not a real registration.
bool CpfValido(const std::string& documento);
bool CnpjValido(const std::string& documento);

// Bradesco's check digit of a branch or an account: weights 2 to 7 from the right, "0" for a
// remainder of 0 and "P" for a remainder of 1. A character that is not a digit raises the
// conversion error.
std::string DigitoBradesco(const std::string& numero);

// A refusal: its message and the dialog's kind.
struct TRecusa {
  std::string texto;
  vcl::TMsgDlgType tipo = vcl::mtWarning;
};

// PIX key types as stored ("01" to "05"); the key editors' maximum length for one.
int TamanhoChavePix(const std::string& tipoChave);
// The key after one character is typed at its end: phone and CPF/CNPJ keys take digits only
// (and backspace), a phone key starts "+55"; other types take anything up to their length.
std::string DigitaChavePix(const std::string& tipoChave, const std::string& chave, char tecla);
// Leaving a key editor: the malformed e-mail and CPF/CNPJ keys are refused.
std::optional<TRecusa> ChecaChavePix(const std::string& tipoChave, const std::string& chave);
std::string MaiusculasPix(const std::string& chave);

// The PIX row of codes "45" and "47" at Bradesco (237) or Itaú (341), after its account type
// was written with two digits.
struct TLinhaPix {
  int banco = 0;
  std::string modalidade, tipoChave, chave, qrcode, tipoConta, servico;
};
// "1" and "2" become "01" and "02"; anything else stays.
std::string TipoContaPix(const std::string& tipoConta);
std::optional<TRecusa> ChecaLinhaPix(const TLinhaPix& linha);

}  // namespace modalidade_pagar
