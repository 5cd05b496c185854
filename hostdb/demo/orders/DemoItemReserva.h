#pragma once
// Demo of an order item's reservations and indirect export: in the region-controlled order
// company, the cold store's chamber with three pallets of boxes of the demo product ready for
// sale, a separation chamber, and an indirect-export category of the company's representative.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaReservasItemDemo(data::TDatabase& db);

}  // namespace hostdb
