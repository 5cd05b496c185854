#pragma once
// What the search dialogs of the second and fifth generation share: the SQL they wrap around
// the caller's SELECT, the WHERE line built from the chosen column, operator, case option and
// word (the word always bound, never written into the text) and the sort line of a title
// click. The two marker comments keep the search and the sort apart, so one never loses the
// other.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Variant.h"

inline constexpr const char* kMarcadorWhere = "/* Clausula WHERE */";
inline constexpr const char* kMarcadorOrderBy = "/* Clausula ORDER BY */";
// The bind the search word goes to.
inline constexpr const char* kParametroPalavra = "PALAVRA_PESQUISA";

// pgSingle: a plain pick list; pgWordSearch: with the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

enum class TCaixaPesquisa { Maiusculas, Minusculas, Identico };

// The condition after the column: "LIKE :PALAVRA_PESQUISA" with the pattern for "Contendo",
// "Iniciado" and "Finalizado", or the operator itself with the word. The word is trimmed.
struct TPredicado {
  std::string Texto;
  std::string Valor;
};
TPredicado PredicadoPesquisa(const std::string& operador, const std::string& valor);

// The index of the last line holding the text, or -1.
int UltimaLinhaCom(const rtl::TStringList& linhas, const std::string& texto);

// Puts "WHERE <column expression> <condition>" right after the WHERE marker (replacing the
// previous one) and binds the word, upper- or lower-cased as the case option says. With no
// column chosen the word filters nothing: a quoted empty name is no column on any database.
void AplicaPesquisa(data::TQuery& q, const std::string& coluna, TCaixaPesquisa caixa,
                    const std::string& operador, const std::string& palavra);

// Replaces what follows the last ORDER BY marker by ORDER BY "campo" (always ascending).
void AplicaOrdemPesquisa(data::TQuery& q, const std::string& campo);
