#pragma once
// The price-table package's view of one product in one table: what both forms of
// PPL_TABELA_PRECO (the procedure with out arguments and the pipelined function) and
// VALOR_UNITARIO_TABELA give.
#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"

namespace hostdb {

struct TPrecoTabela {
  bool encontrado = false;  // the table has a row for the product
  int vendaLiberada = 0;
  double precoTabela = 0;
  double precoMinimo = 0;  // the row's own minimum, else its table price
  double precoLiberado = 0;
  double precoPromocao = 0;
  double precoAcordo = 0;
  double precoMaximo = 0;
  double precoFifo = 0;
  rtl::Variant pesoMinimoNegociado;
  // A table derived from a base table: the base and the product's row there.
  double tabelaBase = 0;
  rtl::Variant produtoBase, numeroTabelaBase;
  double precoBase = 0;
};

// The product's row of the table; a row for the payment condition wins over the general one.
TPrecoTabela LePrecoTabela(data::TDatabase& db, const rtl::Variant& tabela,
                           const rtl::Variant& produto, const rtl::Variant& condicao);
// The same row without its base table, for the callers that want only its prices: a list
// that prices every row of a table asks one statement per row, not five.
TPrecoTabela LeLinhaPrecoTabela(data::TDatabase& db, const rtl::Variant& tabela,
                                const rtl::Variant& produto, const rtl::Variant& condicao);

// The price a release gives the product on the date (its day, or within its period) for the
// company, client, representative, table and condition, the item's own before a general one;
// 0 when none holds.
double PrecoLiberadoVigente(data::TDatabase& db, const rtl::Variant& tabela,
                            const rtl::Variant& produto, const rtl::Variant& empresa,
                            const rtl::Variant& cliente, const rtl::Variant& representante,
                            const rtl::Variant& condicao, const rtl::Variant& item,
                            const rtl::Variant& quando);

}  // namespace hostdb
