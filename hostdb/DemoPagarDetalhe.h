#pragma once
// The demo's payables of the other origins and states, as the payable detail window shows them:
// a forecast, a refused contract payable, a payroll title, a title in dollars, one paid with a
// reversal, and a supplier advance that paid another title.
namespace data {
class TDatabase;
}

namespace hostdb {

// After the demo's first payables (CriaTitulosPagarDemo).
void CriaTitulosPagarDetalheDemo(data::TDatabase& db);

}  // namespace hostdb
