#include "orders/entry/DireitosPedido.h"

namespace pedidos {

std::string RecusaAlteracao(const TSituacaoAlteracao& s) {
  // An item taken in shipping mode "B" counts as shipped whatever the order's condition.
  const bool expedido = s.condicaoPedido == "EXPEDIDO" || s.itensModoB > 0;
  if (!expedido) {
    if (s.categoriaNecessitaAprovacao && s.situacao == "A" && s.situacaoPed == "Aprovado" &&
        !s.alteraPedidoAprovado)
      return "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as "
             "permissões do funcionário!";
    return "";
  }
  if (!s.alterarPedidos)
    return "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões "
           "do funcionário!";
  return "";
}

bool alterarPedido(const TEstadoPedido& e) {
  if (e.temPedidoOrigem) return false;
  if (e.fechado) return false;
  if (e.situacaoPed == "Faturado") return false;
  if (e.refaturado) return false;
  if (e.condicaoPedido == "FATURADO") return false;
  if (e.condicaoPedido == "CANCELADO" && !e.paiDistribuicaoComFilhos) return false;
  if (e.origem != "CA") return false;
  return !e.temLacre;
}

}  // namespace pedidos
