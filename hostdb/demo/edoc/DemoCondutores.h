#pragma once
// The install's driver function and the crew members who hold it: the drivers an MDF-e's
// driver event offers.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kFuncaoMotoristaDemo = 7;

void CriaCondutoresDemo(data::TDatabase& db);

}  // namespace hostdb
