#pragma once
// The formatting that layouts of outside files ask of the database: Oracle number and date
// format models (TO_CHAR) and RPAD, computed here with the same results. Shared by the
// manifest expedition files and the e-document expedition writer.
#include <string>

// The number in the mask read as an Oracle number model: "FM" + the mask with every "," read
// as "." and any "FM" removed; the result left-padded to the mask's length (which also cuts a
// longer one, as LPAD does) and trimmed. A mask holding "," gives "," as the decimal separator.
// An invalid model raises the database's error text.
std::string FormataNumero(const std::string& mascara, double valor);

// A date-time written "DD/MM/YYYY HH24:MI:SS" (a date alone is midnight) rewritten with the
// mask (every "," read as ".") as an Oracle date model.
std::string FormataHora(const std::string& texto, const std::string& mascara);

// RPAD: the value (one blank when empty) padded with blanks, or cut, to the mask's length in
// characters.
std::string CompletaTexto(const std::string& valor, const std::string& mascara);
