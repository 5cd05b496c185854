#pragma once
// Trip expenses of the inbound supplier, booked on company 1's fuel account against the fleet's
// truck and cost object, free to be charged to one of the supplier's inbound items.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kViagemDespesaDemo = 69501;   // ID_CTE_VIAGEM
inline constexpr std::int64_t kDespesaDieselDemo = 69511;   // 120.50
inline constexpr std::int64_t kDespesaArlaDemo = 69512;     // 79.50
inline constexpr std::int64_t kDespesaLavagemDemo = 69513;  // 45.00

// After the equipment and the inbound accounting.
void CriaDespesaViagemDemo(data::TDatabase& db);

}  // namespace hostdb
