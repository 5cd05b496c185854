#pragma once
// The order items of a load as the load billing detail lists them, their
// closing value, the client's credit (shared with the order windows, orders/entry/CreditoCliente.h)
// and the checks an item must pass before its new quantity or weight is written, and the
// checks of closing the load.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frame/routines/Mensagens.h"
#include "orders/entry/CreditoCliente.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

// Q_Item_Pedido (parameter SEQUENCIAL_ROMANEIO) and Upd_Item_Pedido.
void PreparaItemPedido(data::TQuery& q, data::TUpdateSQL& upd);
// Q_TotalItem (SEQUENCIAL_ROMANEIO): value and weights of the reader-less items. Its value is
// also on every row of Q_Item_Pedido (VALOR_TOTAL_SEM_LEITOR), as the list opens.
void PreparaTotalItem(data::TQuery& q);
// Display formats of the item list and of the total.
void FormataItemPedido(data::TDataSet& q);

// What the value of an item depends on.
struct TValorItem {
  std::string TipoUnidade;     // tipo_unidade_medida of the item: "U" by unit
  std::string UnidadeProduto;  // the product's unit ("KG" ...)
  double Peso = 0;             // quantidade_peso
  double Expedido = 0;         // quantidade_expedido
  double Quantidade = 0;       // quantidade ordered
  double PesoLiquido = 0;      // the product's net weight per unit
  double ValorUnitario = 0;
};
// The closing value (not rounded).
double ValorFechamentoItem(const TValorItem& item);
// The value a post gives the item: price × shipped quantity for unit items not sold by the
// kilo, price × weight otherwise.
double ValorNovoItem(const TValorItem& item);
// Cents, ties to the even cent.
double Centavos(double valor);

// One item as closing the load checks it.
struct TItemFechamento {
  std::string NumeroPedido, CodigoProduto, Descricao;
  double Peso = 0;         // QUANTIDADE_PESO
  double Expedido = 0;     // QUANTIDADE_EXPEDIDO
  double PesoLiquido = 0;  // the product's net weight per unit
  int Cancelado = 0;       // marked missing
};
// The refusal of the item, or nothing. `pesoLiquido`: the company checks shipped quantities
// against the weight (CONSISTE_EXPED_PESO_LIQUIDO).
std::optional<TMensagem> ConfereItemFechamento(const TItemFechamento& item, bool pesoLiquido);

// The reader-less items in the simplified layout (Q_ItensSemLeitorLurvane, parameter
// SEQUENCIAL_ROMANEIO) and their totals (Q_TotalItensLurvane).
void PreparaItensSemLeitorLurvane(data::TQuery& q);
void PreparaTotalItensLurvane(data::TQuery& q);
void FormataItensSemLeitorLurvane(data::TDataSet& q);
// What a typed gross weight and quantity write: the net weight is the gross weight less the
// packaging (quantity × the packaging's weight); without a weight both are the quantity.
struct TPesosSemLeitor {
  double Liquido = 0, Bruto = 0;
};
TPesosSemLeitor PesosSemLeitor(double pesoBruto, double quantidade, double pesoEmbalagem);
// Writes the item at once; then the order is shipped when all its reader-less items are.
void GravaItemSemLeitor(const rtl::Variant& item, double pesoBruto, double quantidade);
void AtualizaExpedicaoPedido(const rtl::Variant& romaneio, const rtl::Variant& pedido);
