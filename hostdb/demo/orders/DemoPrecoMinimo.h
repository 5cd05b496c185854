#pragma once
// Demo of a price table that negotiates the quantity of the whole order (a mix of products):
// two cuts of the order company with their minimum prices, and an open order on the table whose
// expected quantity is not reached yet, one item sold below its minimum. The demo's clerk may
// ask for the release of a sale price.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kTabelaPrecoMixDemo = 9657000;

void CriaPrecoMinimoDemo(data::TDatabase& db);

}  // namespace hostdb
