#pragma once
// The road freight bills' rules and statements that need no window: the list's query and its
// update statements, the buttons' state for the current bill, the proposed number of a new bill
// with the check that a number is used once per series, the freight value of a weight at a price
// per ton, and the selections the list acts on.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"

// The list (parameters EMPRESA, Pendentes, Impressos, Cancelados, DATA_INICIAL, DATA_FINAL),
// written as "SELECT * FROM ( ... ) X" so that an opener may append a WHERE on its columns.
extern const char* const kSqlFretes;
extern const char* const kSqlFreteInsere;
extern const char* const kSqlFreteAltera;
extern const char* const kSqlFreteExclui;
// The companies the user may see; razao_social is "(09) name".
extern const char* const kSqlEmpresasFrete;
// The company's freight-bill parameters (parameter CODIGO_EMPRESA); no row without a freight
// supplier.
extern const char* const kSqlParametrosFrete;
// SITUACAO 'P' and ALTERADO 1 for one bill (parameter ID_FRETE_CTRC).
extern const char* const kSqlLiberaCTRC;
// The rural property of a party (parameter Propriedade).
extern const char* const kSqlPropriedadeRural;

// What the buttons of the list look at for the current bill.
struct TLinhaFrete {
  bool vazia = false;
  std::string situacao;      // P, I, C
  int liberado = 0;          // 1 released for CT-e emission
  std::string situacao_cte;  // D typing, A authorised ...
  int utiliza_cte = 0;
  int ambiente_cte = 0;  // 1 production, 2 test
};
struct TEstadoFreteCTRC {
  bool exclui = false;
  std::string legenda_liberar;  // "Libera&r p/ Emissão" or "Libera&r p/ Alteração"
  bool liberar_emissao = false;
  bool imprime = false;
  bool visualiza = false;
  bool libera = false;  // back to pending
  bool cancela = false;
  bool manifesto = false;
  bool imprime_manifesto = false;
};
// `antes`: the states before the scroll (the production CT-e keeps printing's and the test CT-e
// keeps preview's).
TEstadoFreteCTRC RegrasLinhaFrete(const TLinhaFrete& l, const TEstadoFreteCTRC& antes);

// The company's parameters that decide numbering and CT-e.
struct TParametrosNumeracao {
  std::int64_t empresa = 0;
  int controla_ctrc_empresa = 0;  // 1: the company's own series; 0 or empty: the shared one
  int utiliza_cte = 0;
  int ambiente_cte = 0;
};
// The number proposed for a new bill: in the test environment, and for a company with no CT-e,
// the highest number of its series plus 1 (1 for the first); in production, the database's
// next CT-e number.
std::int64_t ProximoNumeroCTRC(data::TDatabase& db, const TParametrosNumeracao& p);
// The companies whose bills share the series of `p`'s company.
std::vector<std::int64_t> EmpresasDaSerie(data::TDatabase& db, const TParametrosNumeracao& p);
// Locks the series (the parameter rows of its companies) for the session's transaction and
// tells whether another bill than `idFrete` already holds the number in the same series.
bool NumeroCTRCUsado(data::TDatabase& db, const TParametrosNumeracao& p, const rtl::Variant& numero,
                     const rtl::Variant& serie, const rtl::Variant& idFrete);

// Kilograms at a price per ton, rounded to 3 places and then to 2, ties to even.
double ValorFretePeso(double pesoKg, double valorTonelada);
// The integer part plus the fraction rounded to `decimais` places, ties to even.
double Truncar(double valor, int decimais);

// A field's text (empty for null) and number (0 for null or a text that is no number), as the
// freight-bill windows read their rows.
std::string TextoDe(const rtl::Variant& v);
double NumeroDe(const rtl::Variant& v);

// Searches the freight windows share: the entities of the types the user works with ("Entidade",
// "Razão Social", "Fantasia", "CPF / CNPJ"), the active natures of cargo, and the freight
// prices of a company (its code written in as a whole number).
extern const char* const kSqlPesquisaEntidades;
extern const char* const kSqlPesquisaNaturezaCarga;
std::string SqlPesquisaPrecoFrete(const rtl::Variant& empresa);

// A selected bill as the list showed it.
struct TFreteMarcado {
  std::int64_t id = 0;
  std::string numero, situacao;
};
// The refusal of deleting bills that are not pending ("" when all are): names them.
std::string RecusaExclusaoFretes(const std::vector<TFreteMarcado>& fretes);
