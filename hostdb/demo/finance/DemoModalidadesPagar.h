#pragma once
// The demo's payment modalities: a payable of Marvex Indústria Química paid through each of the
// twelve paying banks, one whose bank rejected its modality and one paid through its modality;
// and the entry forms and option lists of the banks whose lists the database holds.
namespace data {
class TDatabase;
}

namespace hostdb {

// The company of these payables, clear of the payables lists other demo parts show.
inline constexpr int kEmpresaModalidadesPagar = 6;

// After the demo's banks and payables.
void CriaModalidadesPagarDemo(data::TDatabase& db);

}  // namespace hostdb
