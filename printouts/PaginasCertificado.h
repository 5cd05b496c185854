#pragma once
// The page each certificate and transit-permit layout fills, by the export name the
// installation configures: lines, columns, lines per inch and default pitch (a negative value
// keeps the printer's current one). `Comestivel` asks for the invoice's edible check first
// (1: its result picks the page, 2: it is only stored for the layout).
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
