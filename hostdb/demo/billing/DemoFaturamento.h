#pragma once
// What the billing main window shows on the demo database: loads of company 1
// in every situation of the billing list (ready to bill, missing plate or
// seal, freight modality 9 with the seal alone, released by closing, billed,
// authorised, cancelled), two loads of company 4, and for company 7 (simplified
// manual expedition) approved orders to expedite and expedited orders waiting
// for a load; with the fleet, crews, carriers, freight modalities, states,
// sales regions and delivery sectors the load editor looks up.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

// Runs inside LoadDemoData, after the clients, products and demo invoices exist.
void CriaFaturamentoDemo(data::TDatabase& db);

// The in-process company 4's billed load (observation "Faturado; NF-e a enviar pelo kit."),
// made last so that the other demo rows keep their keys.
void CriaCargaFaturadaNativaDemo(data::TDatabase& db);

// Company 1's ready load of ten days back ("Supplier Pay: faturar e enviar.") whose two clients buy
// through Supplier Pay, their orders with the service's transactions (made last, for the same
// reason).
void CriaCargaSupplierPayDemo(data::TDatabase& db);

// A ready load of today of `empresa` collected by the client at the platform (modality 9, the
// seal alone makes it ready), one approved order of Estrela's; returns its number.
std::int64_t CriaCargaRetiraDemo(data::TDatabase& db, int empresa, int numeroPedido,
                                 const char* lacre);

}  // namespace hostdb
