#pragma once
// The demo's inbound items with a rate differential and an ICMS relief: an interstate purchase
// from a São Paulo supplier whose item owes the DIFAL, its split worked out, and a return from
// a client registered with SUFRAMA whose item carries the relief of reason 7.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kFornecedorDifalDemo = 66001;
inline constexpr std::int64_t kClienteSuframaDemo = 66101;
inline constexpr std::int64_t kNotaDifalDemo = 66001;    // number of the purchase, company 1
inline constexpr std::int64_t kNotaSuframaDemo = 66002;  // number of the return, company 1

// After the inbound notes and their tax rules.
void CriaImpostosItemEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
