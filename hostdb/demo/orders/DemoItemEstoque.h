#pragma once
// Demo of an order item's stock: a FIFO campaign of the sales-region company on its chilled
// rib, its agent and price tables, the rib's commercial stock in warehouse 1 and its quota of
// the day.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kCampanhaFifoDemo = 9610;

// After the order demo, whose company, agent and product it uses.
void CriaItemEstoqueDemo(data::TDatabase& db);

}  // namespace hostdb
