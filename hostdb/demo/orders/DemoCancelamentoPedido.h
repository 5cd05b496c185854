#pragma once
// Demo of what ends an order from the list: the cancellation reasons, and today's sales
// availability of the order-entry companies' region and team for the stock balance.
namespace data {
class TDatabase;
}

namespace hostdb {

// After the order demo, whose companies, region, team and products it uses.
void CriaCancelamentoPedidoDemo(data::TDatabase& db);

}  // namespace hostdb
