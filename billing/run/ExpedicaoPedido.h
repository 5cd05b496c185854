#pragma once
// The Expedição tab's data: the order found by its number, its items shipped in
// bulk, the write of an item's expedited quantity and weight, and the closing of
// the order's expedition.
#include <optional>
#include <string>

#include "frame/routines/Mensagens.h"
#include "platform/data/DBTables.h"

// Q_Pedido (parameters CODIGO_EMPRESA, SEQUENCIAL_PEDIDO).
void PreparaPedidoExpedicao(data::TQuery& q);
// Q_Item_Pedido (parameter SEQUENCIAL_PEDIDO), cached, written through Upd_Item_Pedido.
void PreparaItensExpedicao(data::TQuery& q, data::TUpdateSQL& upd);
void FormataItensExpedicao(data::TDataSet& q);

// Why an order found cannot be expedited now, or the question to ask first.
struct TSituacaoExpedicao {
  std::optional<std::string> Recusa;    // warning; the tab is cleared
  std::optional<std::string> Pergunta;  // yes/no; no clears the tab
};
TSituacaoExpedicao SituacaoExpedicao(const data::TDataSet& pedido);

// The refusal of an item's values before they are written; nothing when they may be.
struct TRecusaItem {
  std::string Mensagem;
  std::string Campo;  // the column the grid goes back to
};
std::optional<TRecusaItem> ValidaItemExpedicao(const data::TDataSet& item);

// Writes the items shown (`itens`, the tab's item list) with what they show, then marks every
// item of the order, and the order, expedited.
void ConcluiExpedicao(const rtl::Variant& sequencialPedido, data::TDataSet& itens);
