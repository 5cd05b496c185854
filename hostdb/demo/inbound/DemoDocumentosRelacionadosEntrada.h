#pragma once
// What the demo's inbound notes refer to: a category that relates documents, a note of
// 100,00 apportioned by hand over another note, and a note that references outbound notes.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kCategoriaDocumentosDemo = 863901;
inline constexpr std::int64_t kNotaRateioManualDemo = 63001;      // NE, "Rateio Manual", 100,00
inline constexpr std::int64_t kNotaReferenciasSaidaDemo = 63002;  // NS
inline constexpr std::int64_t kNotaReferenciadaDemo = 63003;      // apportioned 60,00 by 63001

// After the inbound notes and the supplier's client record.
void CriaDocumentosRelacionadosEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
