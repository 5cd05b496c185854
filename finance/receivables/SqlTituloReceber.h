#pragma once
// Statements of the receivables list: the title query with its optional conditions, its write
// statements, the company list and the manual-title report's query.
#include <string>

namespace sqltituloreceber {

// Every optional condition of the title query, in the order the preparation turns them off.
extern const char* const kTrechos[];
extern const int kTotalTrechos;

std::string TituloReceber();
extern const char* const kInsere;
extern const char* const kAltera;
extern const char* const kExclui;
extern const char* const kEmpresa;
std::string RelatorioTituloReceber();

}  // namespace sqltituloreceber
