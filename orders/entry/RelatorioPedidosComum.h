#pragma once
// What the order window's reports share: the company logo as a picture file, and how a field
// of a report's query shows.
#include <string>

#include "platform/data/DB.h"

namespace relpedidos {

// The current company's logo written to a picture file of that name in the temporary folder;
// empty without a logo or when it cannot be written (the report then prints without it).
std::string ArquivoLogotipo(const std::string& nome);

// A date field as dd/mm/yyyy; a number field in the pattern.
void FormataData(data::TDataSet& q, const char* campo);
void FormataNumero(data::TDataSet& q, const char* campo, const std::string& formato);

}  // namespace relpedidos
