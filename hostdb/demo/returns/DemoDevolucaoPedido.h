#pragma once
// A customer return to re-bill: a company whose billed order of three items still has open
// receivables, and a second order billed inside a distribution, with the client, agent, table,
// term and charge kind a re-billing order of theirs is typed with.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaDevolucaoPedido = 65;

struct TDevolucaoPedidoDemo {
  double Pedido = 0;             // the billed order of three items
  double Nota = 0;               // its invoice
  double PedidoAgrupado = 0;     // the order billed inside a distribution
  double PedidoDistribuicao = 0;
  double Cliente = 0;            // CODIGO_CLIENTE
  double Produtos[3] = {0, 0, 0};
};

TDevolucaoPedidoDemo CriaDevolucaoPedidoDemo(data::TDatabase& db);

// The keys of those rows in the demo database.
TDevolucaoPedidoDemo DevolucaoPedidoDemo();

}  // namespace hostdb
