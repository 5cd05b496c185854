#pragma once
// The agronomic prescriptions' demo: agronomists (one whose only record is closed), cultures,
// pests, prescriptions of two agricultural products, a rural property and a billed load of the
// "AGRI" company whose first invoice already has its prescriptions and whose second waits for
// them; its third sells a product without a culture on the order.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaReceituariosDemo(data::TDatabase& db);

}  // namespace hostdb
