#pragma once
// The financial distribution of the XML import's direct-application items: the descriptions an
// account or cost object brings, the shares the linked purchase orders give a material, the
// items of a referenced inbound note with their stock accounts, and the rows proposed or
// prepared for the booking. The rows go through the distribution table's own rules (the
// descriptions read on each code, the value checked on each post), which the window hangs on
// the table when it is built.
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

namespace importacaoxml {

inline constexpr const char* kContaNaoExiste = "Conta Contábil não existe!";
inline constexpr const char* kObjetoNaoExiste = "Objeto de Custo não existe!";
inline constexpr const char* kInformarValor = "É necessário informar o Valor! ";
inline constexpr const char* kFormatoValorDistribuicao = ",0.00";
inline constexpr const char* kFormatoSomaDistribuicao = "###,###,###,##0.00";

// The description of a ledger account (its CONTA) of the company or of a company it is a branch
// of; none when there is no such account.
std::optional<std::string> DescricaoContaContabil(double conta, double empresa);
// The description of a cost object by its code; none when there is no such cost object.
std::optional<std::string> DescricaoObjetoCusto(const std::string& codigo);

// A group of the linked orders' items of one material: its commitment and cost object (null
// when the item has none) and its share of the total over all groups, between 0 and 1.
struct GrupoRateio {
  double CODIGO_MATERIAL = 0;
  rtl::Variant CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO;
  std::string desc_empenho, desc_objeto_custo;
  double valor = 0;
  double RATEIO = 0;
};
// The groups of `material` among the items of the orders named "year/number". From the items'
// purchase requests; with `direta`, from the cost split of the orders' items instead.
std::vector<GrupoRateio> RateioOrdensCompra(const std::vector<std::string>& ordens,
                                            double material, bool direta);

// The item's values a share is taken of.
struct ValoresItem {
  double ProdutoValor = 0, DescontoItem = 0, DespesasAcessorias = 0, ValorFrete = 0,
         ValorIPI = 0, VALOR_ICMS_ST_RETIDO = 0;
};
// The item's part for a share: each term rounded to 2 decimals, halves to even.
double ParteItem(double rateio, const ValoresItem& item);

// An item of a referenced inbound note with the account (CONTA) its material's stock is kept
// in, and its percentage of the note's total.
struct ItemNotaReferenciada {
  double conta = 0;
  double valor = 0;
  double percentual = 0;
};
std::vector<ItemNotaReferenciada> ItensNotaReferenciada(double sequencialNota, double empresa);

// ---- on the window's tables ----
// The lines of Memo_OrdemCompra that name an order.
std::vector<std::string> OrdensDoMemo(const TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& w);

// The proposal for the current item's product from the linked orders; nothing when the product
// already has a row. Leaves the distribution filtered to the product.
void distribuicaoPorOrdemCompra(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& w, double produto);
// The booking's preparations, in this order. Each that runs leaves the distribution unfiltered.
// The orders' proposal for every direct-application item, only into an empty distribution.
void geraDistribuicaoOrdemCompra(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& w);
// The freight platform's account and cost object for the first item's value (unattended only).
void geraDistribuicaoMultiCte(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& w);
// A freight category's rows for the items' net value: by the referenced inbound note's stock
// accounts, or one row on the category's freight commitment.
void geraDistribuicaoFrete(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& w);

}  // namespace importacaoxml
