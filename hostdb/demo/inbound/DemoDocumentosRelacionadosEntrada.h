#pragma once
// What the demo's inbound notes refer to: a category that relates documents, a note of
// 100,00 apportioned by hand, a note that references outbound notes, and a load of three billed
// outbound notes whose child load was transshipped, beside a load whose only note is cancelled.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kCategoriaDocumentosDemo = 863901;
inline constexpr std::int64_t kNotaRateioManualDemo = 63001;      // NE, "Rateio Manual", 100,00
inline constexpr std::int64_t kNotaReferenciasSaidaDemo = 63002;  // NS
inline constexpr std::int64_t kNotaReferenciadaDemo = 63003;      // apportioned 60,00 by 63001
inline constexpr std::int64_t kRomaneioMestreDemo = 63101;        // notes 63201 and 63202
inline constexpr std::int64_t kRomaneioTransbordoDemo = 63102;    // child of 63101: note 63203
inline constexpr std::int64_t kRomaneioCanceladoDemo = 63103;     // its one note 63204 cancelled
inline constexpr std::int64_t kPrimeiraNotaSaidaRomaneioDemo = 63201;

// After the inbound notes and the supplier's client record.
void CriaDocumentosRelacionadosEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
