#pragma once
// An authorised NF-e of the demo company that the clerk can cancel from the manager window:
// its order's goods were shipped by label reading and came back in a closed physical
// reception.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaCancelamentoDemo(data::TDatabase& db);

}  // namespace hostdb
