#pragma once
// The statements of the payables list window: the list of titles with its switchable filter
// fragments, the title's write statements and the small look-ups of its rules.
#include <string>
#include <vector>

// The list (tag PRG #4043). Conditions are framed by "/*CRITERIO-<name>(I)*/" and
// "/*CRITERIO-<name>(F)*/", all stored switched on; every parameter is echoed as a column
// P_<name> so that it stays defined whichever fragments are off.
const std::string& SqlTituloPagar();
// The 23 fragment names of the list.
const std::vector<std::string>& TrechosTituloPagar();

extern const char* const kSqlTituloPagarInsere;
extern const char* const kSqlTituloPagarAltera;
// A title deleted with its cost distribution.
extern const char* const kSqlTituloPagarExclui;
// The title's approvals and visas as stored now (EXISTE_APROVACAO, EXISTE_VISTO).
extern const char* const kSqlAprovacaoTitulo;
extern const char* const kSqlEmpresasTituloPagar;
extern const char* const kSqlBloqueiaAlteracaoTitulo;
extern const char* const kSqlOcorrenciasAbatimento;
extern const char* const kSqlValidaEmpresa;
