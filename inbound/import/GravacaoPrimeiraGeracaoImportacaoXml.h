#pragma once
// The first generation's booking without the window: its grouping of the rows into the note's
// items, the item row with its tax rules, the cost of a direct-application item split over the
// linked purchase orders, the database's taxation of the items and the average unit costs
// recomputed once the note is committed.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "inbound/import/ItensGravacaoImportacaoXml.h"

namespace data {
class TQuery;
}

namespace importacaoxml {

inline constexpr const char* kMsgSemQuantidadePrimeiraGeracao =
    "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a "
    "quantidade esteja preenchida! Por Favor Verifique os itens!";

// One item row as the first generation books it; `quantidadeVazia` when its converted quantity
// was never given.
struct LinhaPrimeiraGeracao {
  ItemGravacao item;
  bool quantidadeVazia = false;
};
struct AgrupamentoPrimeiraGeracao {
  std::vector<ItemGravacao> itens;
  std::vector<std::vector<std::size_t>> linhas;  // per item, the indexes of the rows it sums
  bool semQuantidade = false;  // the booking stops with kMsgSemQuantidadePrimeiraGeracao
};
// The rows, sorted by material, grouped into the note's items: consecutive rows of one material
// whose CFOP, situations and rates are equal are summed (the freight is the last row's); any
// other difference keeps them apart. A run's first row without a converted quantity (0 outside
// a complement category, or never given) stops the grouping.
AgrupamentoPrimeiraGeracao AgrupaItensPrimeiraGeracao(
    const std::vector<LinhaPrimeiraGeracao>& linhas, bool complemento);

// The items' values against the payables': any cent of difference refuses.
bool TitulosConferemPrimeiraGeracao(double somaItens, double somaTitulos);

// The base a tax of the item takes when the document gives none: value less discount, plus
// expenses and freight, each in cents (halves to even).
double BasePadraoPrimeiraGeracao(const ItemGravacao& g);

// The tax situations this booking has read, by table and code.
struct SituacoesPrimeiraGeracao {
  std::map<std::string, SituacaoLida> lidas;
};
// Binds the grouped item under its key on the item insert (PreparaInsereItemNota) and inserts
// it; the bases it defaults are written back into `g`. True when it credits a tax (the average
// costs are then recomputed after the commit).
bool InsereItemPrimeiraGeracao(data::TQuery& q, ItemGravacao& g, SituacoesPrimeiraGeracao& s,
                               double nota, double chaveItem);
// The columns every item of this window holds otherwise than the shared statement writes them:
// the ICMS situation repeated, no IPI in the ICMS base, the PIS and COFINS values released.
void ConcluiItensPrimeiraGeracao(double nota);

// One share of a direct-application item's cost: its commitment and cost object (0: none).
struct RateioCustoOrdem {
  double empenho = 0;
  double objeto = 0;
  double valor = 0;
};
// The item's value split over the lines of its material on the orders of key list 0: by the
// lines' cost rows for direct orders, by their purchase requests otherwise. Nothing when no
// linked order has the material.
std::vector<RateioCustoOrdem> RateioOrdensCompra(double material, bool ordemDireta,
                                                 const ItemGravacao& g);
// One cost row of the note per share.
void GravaRateioCusto(double nota, double material, double almoxarifado,
                      const std::vector<RateioCustoOrdem>& rateio);

// The database computes the note's items' taxation.
void GeraTributacaoItens(double nota);

// Every item of the committed note takes its average unit cost again.
void AtualizaCustoMedioNota(double nota);

}  // namespace importacaoxml
