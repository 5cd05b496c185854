#pragma once
// The inbound notes' payables on the demo: the carrier of the freight notes pays in three
// parcels of its plan (30, 60 and 90 days), freight titles come from the plan, and the entity
// type a client must hold to be paid as a supplier.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kPlanoParcelasTransportadorDemo = 887801;
// The carrier row of the freight notes' supplier (its entity), which holds the plan.
inline constexpr std::int64_t kTransportadoraPlanoDemo = 889901;

// After the inbound notes.
void CriaTitulosNotaEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
