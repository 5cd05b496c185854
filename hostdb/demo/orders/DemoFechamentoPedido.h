#pragma once
// Demo of closing and reopening orders: an order of the region-controlled company moved to the
// team-controlled one, and the administrator allowed to reopen closed orders. The open chain
// order of the chain demo is the one ready to be closed with its split.
namespace data {
class TDatabase;
}

namespace hostdb {

// After the order, chain and cancellation demos, whose companies, clients, products and
// reasons it uses.
void CriaFechamentoPedidoDemo(data::TDatabase& db);

}  // namespace hostdb
