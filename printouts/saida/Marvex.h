#pragma once
// What the Marvex firm's forms compute alike: the plant dispatch, the text
// pieces of their observation areas and their fiscal-price block.
#include <string>

#include "printouts/Impressao.h"

namespace impressao::marvex {

// The form of a company: 6, the chemical unit; nullptr for the others.
const TLayout* Plantas(long long empresa);

// A text joined into one line, in pieces (first character and width each) at
// their columns, one line each from the running line, empty pieces skipped.
struct TPeca {
  int De, Largura, Coluna;
};
void Partes(TContexto& ctx, int& linha, const std::string& texto, std::span<const TPeca> pecas);

// The products priced above their unit price in the fiscal price table, with
// the base and ICMS of the difference, under a heading on line titulo, while
// the line is below ultima.
void Pauta(TContexto& ctx, int titulo, int ultima);

// The "Data Vencimento: " line of the invoice's titles.
std::string Vencimentos(TContexto& ctx);

// The exchange rate of the order's containers in their sales order's currency,
// "COTACAO <currency> R$" and the rate; empty when the order has none.
std::string Cotacao(TContexto& ctx);

}  // namespace impressao::marvex
