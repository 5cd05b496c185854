#pragma once
// Demo data of the load's freight and the rest of the load billing detail: the carrier's
// freight set-up with a price table by weight, a freight-mode load with orders in and out of
// the company's state (ICMS withheld on interstate freight), an export warehouse with its
// return layout and a load shipped from it, and an export order of batch formation with its
// authorised remittance NF-e.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaFreteRomaneioDemo(data::TDatabase& db);

}  // namespace hostdb
