#pragma once
// The bank-register demo: barcode types with their fields for banks 001, 237, 341 and 104,
// an approved slip account of bank 001, statement histories, the analysts' permissions and
// credit-limit requests in every situation.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaBancosDemo(data::TDatabase& db);

}  // namespace hostdb
