#pragma once
// What the second generation's booking decides without the window: its whole-unit comparisons
// of the distribution and the payables, the quantity in the material's purchase unit, and the
// item columns it writes differently from the newest window.
#include <optional>
#include <string>
#include <vector>

#include "inbound/import/ItensGravacaoImportacaoXml.h"

namespace importacaoxml {

// The nearest whole unit, halves to even (100.50 is 100, 101.50 is 102).
double UnidadesPar(double valor);
// The payables' sum against the note's total, both in whole units.
bool TitulosConferemUnidades(double somaTitulos, const std::string& valorTotal);

// One item row as the distribution check walks it (in ProdutoPara, AgruparMaterial order).
struct LinhaConferenciaDistribuicao {
  std::string produtoPara;
  int aplicacaoDireta = 0;
  double valorLiquido = 0;
};
// One distribution row: its product and value.
struct LinhaDistribuicaoConferida {
  std::string produtoPara;
  double valor = 0;
};
// The product whose direct-application run differs from its distribution in whole units;
// none when all agree. A run starts at a direct-application row and takes the following rows
// of the same product, whatever their application.
std::optional<double> ProdutoComDistribuicaoDivergente(
    const std::vector<LinhaConferenciaDistribuicao>& itens,
    const std::vector<LinhaDistribuicaoConferida>& distribuicao);
// "Valor da Distribuição Financeira não confere com os itens da nota. Item:" + the product.
std::string TextoDistribuicaoDivergente(double produto);

// The quantity in the material's purchase unit: the purchase factor of the unit times the
// quantity when the category does not ask for it (calcula_qtd 0), else the converted one.
double QuantidadeUnidadeCompra(double calculaQtd, const std::string& unidade, double convertida,
                               double quantidade, double material);

// The columns this generation writes its own way, after the newest window's insert of the item
// under that key: the quantities as grouped, the value without IPI, the ICMS situation, the
// five release flags alike, and nothing of remittance, boxes or retained ST.
void AjustaItemSegundaGeracao(double chaveItem, const ItemGravacao& g, double quantidadeUnd,
                              bool impostoAutomatico);
// Whether the item booked under that key credits any tax (the average cost is then redone).
bool ItemCreditaImposto(double chaveItem);

}  // namespace importacaoxml
