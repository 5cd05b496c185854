#pragma once
// The demo's payables of the other origins and states, as the payable detail window shows them:
// a forecast, a refused contract payable, a payroll title, a title in dollars, one paid with a
// reversal, a supplier advance that paid another title, an inbound invoice paid in three due
// dates with its attachments, the contract of the contract payable, an enrolment and the
// occurrence types.
namespace data {
class TDatabase;
}

namespace hostdb {

// After the demo's first payables (CriaTitulosPagarDemo).
void CriaTitulosPagarDetalheDemo(data::TDatabase& db);

}  // namespace hostdb
