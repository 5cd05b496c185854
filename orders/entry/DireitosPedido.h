#pragma once
// Who may open an order for alteration from the list, and whether the open order may still be
// altered in the detail window.
#include <string>

namespace pedidos {

struct TSituacaoAlteracao {
  std::string condicaoPedido;  // CONDICAO_PEDIDO
  int itensModoB = 0;          // items with shipping mode "B"
  bool categoriaNecessitaAprovacao = false;
  std::string situacao;     // SITUACAO
  std::string situacaoPed;  // SITUACAO_PED
  bool alteraPedidoAprovado = false;
  bool alterarPedidos = false;
};
// The warning that refuses the alteration; empty when it may open.
std::string RecusaAlteracao(const TSituacaoAlteracao& s);

struct TEstadoPedido {
  bool temPedidoOrigem = false;  // SEQUENCIAL_PEDIDO_ORIGEM filled
  bool fechado = false;
  std::string situacaoPed;
  bool refaturado = false;
  std::string condicaoPedido;
  bool paiDistribuicaoComFilhos = false;
  std::string origem;  // of the list: "CA" or "CO"
  bool temLacre = false;  // the load has a seal number
};
bool alterarPedido(const TEstadoPedido& e);

}  // namespace pedidos
