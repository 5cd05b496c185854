#pragma once
// The pricing rules of an order item that need no window: which of the price table's prices
// the item takes and the label that says why, the item total, the average number of units of
// a weighed item, the commission right of the clerk and the checks of a price table chosen for
// one item.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"

namespace itempreco {

// The price columns of the table's row for the product (zeros without a row).
struct TPrecosTabela {
  double minimo = 0, tabela = 0, liberado = 0, promocao = 0, acordo = 0;
};

struct TPrecoItem {
  double preco = 0;        // the unit price the item takes
  double precoTabela = 0;  // the minimum when set, else the table price
  std::string rotulo;      // why the price is not the table's; empty when it is
};

// Released, agreement, promotional, minimum, table: the first one above zero wins. Every
// price is taken rounded to 4 places, ties to even.
TPrecoItem EscolhePreco(const TPrecosTabela& precos);

// The item's total: price x quantity (x the unit weight for an item counted in units but
// priced per "KG"), less the discount; 2 places unless kept whole (foreign-currency tables).
double TotalItem(double unitario, double quantidade, double desconto,
                 const std::string& tipoUnidade, const std::string& unidade, double pesoUnidade,
                 bool semArredondar);

// Units in a weighed quantity: 0 without a weight, else the quotient carried to 4 places and
// rounded half up, at least 1.
int MediaUnidades(double quantidade, double pesoUnidade);

// The clerk's right to move the commission from `antiga` to `nova`: the refusal's text, or
// empty when allowed.
std::string RecusaComissao(int permiteVisualizar, const rtl::Variant& modoAlteracao, double nova,
                           double antiga);

struct TTabelaItem {
  rtl::Variant numeroTabela;
  rtl::Variant condicao;  // the order's payment condition
  rtl::Variant representante, cliente, empresa;
  bool porEmpresa = false;  // the company's tables are its own (tabela_preco_descentralizada)
};

// The refusal of a table chosen for one item (condition, block, owner), or empty.
std::string RecusaTabelaItem(data::TDatabase& db, const TTabelaItem& t);

// Whether the clerk may type the price under a table: its type allows it, or it has none.
bool PermiteAlterarPreco(data::TDatabase& db, const rtl::Variant& tabela);

}  // namespace itempreco
