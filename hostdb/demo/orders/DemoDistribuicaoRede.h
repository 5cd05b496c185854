#pragma once
// Demo of a chain order's split: the supermarket chain of the region-controlled order company
// grows to four stores, one of them blocked, and its branch has an open distribution order of
// two items spread over three of the stores.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaDistribuicaoRedeDemo(data::TDatabase& db);

}  // namespace hostdb
