#pragma once
// Pure routines on texts, numbers and dates shared by every window and
// printout. Texts are UTF-8.
#include <string>

// --- check digits ---
// Every routine but DigitoModulo reads each character as a digit and throws
// rtl::EConvertError on anything else.

// Weights 2..pesoMaximo from the right, cycling. With `resto` the remainder of
// the sum mod 11 (0..10, so possibly two characters); otherwise 11 - r, or 0
// when r is 0 or 1.
std::string Modulo11(const std::string& digitos, int pesoMaximo, bool resto);
// Modulo 10 (weights 2,1 from the right, digits of each product added) or 11
// (weights 2..9). Characters that are not digits are skipped.
int DigitoModulo(const std::string& digitos, int modulo);
// Branch or account number of at most 7 digits, weights 2,7,6,5,4,3,2.
std::string DigitoAgenciaConta(const std::string& numero);
// 44-digit bank-slip barcode: true when the general check digit (5th) is right.
bool ValidaCodigoBarras(const std::string& codigo);
// 47-digit typeable line: true when the digits of its first three fields are right.
bool ValidaLinhaDigitavel(const std::string& linha);
