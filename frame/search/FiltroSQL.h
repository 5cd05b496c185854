#pragma once
// The SQL of the two filter dialogs, kept apart from the windows.
//
// Second generation: the clerk writes a criterion of their own. It stays a condition on the
// list's own rows: it may name only the list's fields, literals, operators and the dialect's
// scalar functions (no sub-query, no name of another schema, no sequence), so that it can
// neither write nor read what the list does not show; its text literals reach the database
// as bound values.
//
// Fifth generation: each criteria row becomes one line of the WHERE clause, every value
// bound.
#include <string>
#include <vector>

#include "platform/data/DB.h"
#include "platform/rtl/StringList.h"

// Why a criterion cannot run as a condition on the list whose fields are `campos`, in the
// clerk's words; empty when it can.
std::string ProblemaCriterio(const std::string& criterio, const std::vector<std::string>& campos);

// The criterion with each text literal made a bind named prefixo + n (n from 1), its value
// added to `parametros`. Literals the filter writes itself from a date it read (arguments of
// TO_DATE, and texts shaped dd/mm/yyyy) stay as they are: they hold no text of the clerk's.
std::string LiteraisComoParametros(const std::string& criterio, const std::string& prefixo,
                                   data::TParams& parametros);

// The ORDER BY list of the chosen sort items ("NOME", "NOME desc", "\"NOME\""): a name with a
// blank or written in quotes goes in double quotes, followed by " desc" when it sorts down.
std::string ListaOrdenacao(const rtl::TStringList& itens);

// One criteria row of the fifth-generation filter.
struct TCriterio {
  std::string conector;  // "E", "OU"
  std::string campo;
  std::string operador;  // "IGUAL", "ENTRE", ...
  std::string valor1;
  std::string valor2;
};

// A value the field cannot take ("Erro no Critério de Seleção!").
class ECriterioInvalido : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// A date that does not read as one ("Data Inválida!..."); the action stops.
class EDataCriterio : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// The WHERE line of a row: connector (none for the first row), the quoted field, the SQL
// operator and its values as binds prefixo + n (n continuing from `contador`), each value
// added to `parametros` with the field's type. `tipo` is the type of the field in the list's
// query.
std::string LinhaCriterio(const TCriterio& c, bool primeira, data::TFieldType tipo,
                          const std::string& prefixo, int& contador, data::TParams& parametros);
