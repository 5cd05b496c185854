#pragma once
// Look-up tables the modality window keeps in itself rather than in the database: the
// Citibank branches and the GPS payment codes, each offered to the search dialog as one
// SELECT of constant rows.
#include <span>
#include <string>

namespace modalidade_pagar {

struct TFilialCitiBank {
  const char* codigo;  // three digits, as text
  const char* filial;
};
// In the order the search lists them.
std::span<const TFilialCitiBank> FiliaisCitiBank();

struct TCodigoGps {
  int codigo;
  const char* descricao;  // empty where no description is held
  const char* tipoDocumento;
};
// In ascending order of code.
std::span<const TCodigoGps> CodigosGps();

// The branch table: columns "Código" and "Filial".
std::string SqlFilialCitiBank();
// The GPS table: columns "Código", "Descrição" and "Tipo documento", ordered by document type.
std::string SqlTipoDocGps();

}  // namespace modalidade_pagar
