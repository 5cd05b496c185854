#pragma once
// The page each certificate and transit-permit layout fills, by the export name the
// installation configures: lines, columns, lines per inch and default pitch (a negative value
// keeps the printer's current one). `Comestivel` asks for the invoice's edible check first
// (1: its result picks the page, 2: it is only stored for the layout).
#include <cstddef>
#include <string>

struct TGeometriaCertificado {
  const char* Nome;
  int Linhas;
  int Colunas;
  int Lpp;
  int Fonte;
  int Comestivel;
};

// The row of the configured name (exact, letter case counts), or nullptr.
const TGeometriaCertificado* PaginaGuiaTransito(const std::string& nome);
const TGeometriaCertificado* PaginaCertificado(const std::string& nome);

// The row of a name in a table of pages, or nullptr.
template <std::size_t N>
const TGeometriaCertificado* ProcuraPagina(const TGeometriaCertificado (&tabela)[N],
                                           const std::string& nome) {
  for (const TGeometriaCertificado& g : tabela)
    if (nome == g.Nome) return &g;
  return nullptr;
}
