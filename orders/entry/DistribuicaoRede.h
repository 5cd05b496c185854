#pragma once
// A chain order's split over the stores of its client's chain, as rows of
// ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE: one row per item of the order, 50 store slots and 50
// quantities. A slot holds one store for the whole order and a store holds at most one slot.
// Every routine works on the shared session; the callers decide the step they run in.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

namespace distribuicao {

inline constexpr int kLojas = 50;

// The fixed column names of slot n (1 … 50); any other n is refused.
const std::string& ColunaCliente(int n);
const std::string& ColunaQuantidade(int n);

// The item's row when it has none: carrying the stores the order's other rows carry, with
// empty quantities. True when a row was inserted.
bool CriaLinhaItem(const rtl::Variant& pedido, const rtl::Variant& item);
// A row, with empty slots, for every item of the order that has none; the rows inserted.
std::int64_t CriaLinhasFaltantes(const rtl::Variant& pedido);

struct TLojaColuna {
  rtl::Variant cliente;
  int coluna = 0;
};
// The slots in use on the order's rows with their store, by slot; only the store's when
// `cliente` is given.
std::vector<TLojaColuna> LocalizaColunas(const rtl::Variant& pedido,
                                         const rtl::Variant& cliente = {});
// The SQL of the pairs store/slot of the order (parameter :SEQUENCIAL_PEDIDO).
std::string SqlLocalizaColuna();

// Every row of the order carries the store in slot n.
void GravaColuna(const rtl::Variant& pedido, int coluna, const rtl::Variant& cliente);
// Writes a newly chosen store into the first free slot, its quantities empty, and gives the
// slot; a store already in a slot (another clerk put it there meanwhile) keeps it. 0 when the
// 50 slots are taken.
int AdicionaLoja(const rtl::Variant& pedido, const rtl::Variant& cliente);
// Frees the store's slot on every row of the order; its quantities stay. False when the store
// had none.
bool RemoveLoja(const rtl::Variant& pedido, const rtl::Variant& cliente);
// Every row of the order's items goes.
void ExcluiLinhas(const rtl::Variant& pedido);

// The sum of 50 quantities with slot `coluna` taken as `novoValor` (an empty text counts 0; a
// text that is no number raises EConvertError).
double SomaQuantidades(const std::vector<rtl::Variant>& quantidades, const rtl::Variant& novoValor,
                       int coluna);

// A slot's caption: the store's code, a line break and the first 11 characters of its trade
// name.
std::string TituloColuna(const rtl::Variant& cliente, const std::string& fantasia);

}  // namespace distribuicao
