#pragma once
// Stock tied to an order item before loading (whole pallets with a reserved quantity, or
// single boxes) and the inbound notes an item of an indirect export is exported from: the
// statements, the totals the item window shows and the checks, apart from the windows.
#include <functional>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"

// What a selection dialog knows of the item it reserves for; the item window fills it.
struct TItemReserva {
  rtl::Variant SequencialItemPedido;
  rtl::Variant SequencialProduto;
  double Quantidade = 0;                  // the item's QUANTIDADE
  std::function<double()> TotalReserva;   // what is reserved for it now
  std::function<void()> AtualizaDados;    // reloads the item window's reservation lists
};

// Stock a product may reserve: its main boxes, not expedited nor cancelled, past their rest
// time, on a closed or stored pallet in a chamber open for sale that is not the separation
// chamber, the pallet without an open separation occurrence and nothing of it reserved yet.
// Parameter SEQUENCIAL_PRODUTO. The box list, one row per box (key ID_LOTE_ENTRADA):
std::string SqlSelecaoCaixas();
// and the pallet list, one row per pallet (key ID_PALLET, QUANTIDADE available):
std::string SqlSelecaoPallets();
// The statement with the clerk's search as a bound pattern (PESQUISA) on the box number or the
// pallet, before its order; the statement itself for an empty search.
std::string SqlComPesquisa(const std::string& original, const std::string& coluna,
                           const std::string& texto);

// The item's reservations, its pallets and its boxes, with the places they lie in; cancelled
// ones too (parameter SEQUENCIAL_ITEM_PEDIDO).
std::string SqlReservasPallet();
std::string SqlReservasCaixa();
// Reserved pallet quantities plus the number of reserved boxes (column TOTAL_RESERVA).
std::string SqlTotalReserva();

// A quantity rounded to whole units, ties to even.
double UnidadesInteiras(double quantidade);
// "Total do Ítem:" and "Faltam:" as the item window shows them.
std::string TextoTotalItem(double quantidade);
std::string TextoFaltam(double quantidade, double totalReserva);

// One row of the pallet list as the clerk left it.
struct TPalletSelecionado {
  rtl::Variant IdPallet;
  double Quantidade = 0;
  bool Marcado = false;
};
struct TReservaPallet {
  rtl::Variant IdPallet;
  double Quantidade = 0;
  bool operator==(const TReservaPallet&) const = default;
};
// The ticked pallets, in list order, with what each takes of the item's remaining quantity
// (whole item units less what is reserved): a pallet takes all it holds up to the remainder;
// the walk stops once nothing remains.
std::vector<TReservaPallet> DistribuiPallets(const std::vector<TPalletSelecionado>& pallets,
                                             double quantidadeItem, double totalReserva);

// Reserves the boxes for the item together: all of them or, when one of them was reserved
// meanwhile (the clerk is told which) or an insertion fails, none.
void ReservaCaixas(const rtl::Variant& item, const std::vector<rtl::Variant>& caixas);
// Reserves one pallet with its quantity; refuses, with a message, a pallet reserved meanwhile.
void ReservaPallet(const rtl::Variant& item, const TReservaPallet& reserva);
// Removes one reservation at once.
void ExcluiReservaPallet(const rtl::Variant& idReserva);
void ExcluiReservaCaixa(const rtl::Variant& idReserva);

// The item's referenced inbound notes with what the grid shows of each (parameter
// SEQUENCIAL_ITEM_PEDIDO), and the statements its cached updates apply.
std::string SqlItemPedidoExportacao();
void LigaAtualizacaoExportacao(data::TQuery& q, data::TUpdateSQL& u);
// Items of inbound notes of an export nature ("1501", "2501") of the material (MATERIAL) that
// the item (ITEM) does not reference yet, with their balance above 0: bought less what issued
// service invoices exported and what orders not cancelled reference of the same note and
// material.
std::string SqlNotasEntradaExportacao();
// Whether the note has an item of an export nature.
bool NotaEntradaExportacao(const rtl::Variant& nota);

// The stored item's average weight: its PESO_MEDIO_ESTOQUE, else the product's net weight,
// else 0.
double PesoMedioArmazenado(const rtl::Variant& item, const rtl::Variant& produto);
// What the item's stored references export, rounded to 3 places (0 without rows).
double QuantidadeExportadaItem(const rtl::Variant& item);
// The refusal when the references do not add up to the item's weight; empty when they do.
std::string MensagemQuantidadeExportacao(double exportada, double pesoItem);
