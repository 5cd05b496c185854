#pragma once
// Two road freight bills (CTRC) of company 1 for the demo: one paid by a firm sender whose
// freight invoice has a receivable title, delivered to a firm with a consignee; one to a rural
// producer, to be paid at destination, without a freight invoice.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaFretesDemo(data::TDatabase& db);

}  // namespace hostdb
