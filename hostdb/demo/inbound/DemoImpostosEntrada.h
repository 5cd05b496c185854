#pragma once
// The tax types inbound notes take in the demo — the five main taxes, the withholdings at
// source with their income-tax withholding codes and the payable settings of company 1 — and a
// service note of company 1 whose supplier had income tax withheld.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

// Tax types of the demo's register.
inline constexpr int kImpostoIcms = 1, kImpostoIpi = 2, kImpostoPis = 3, kImpostoCofins = 4,
                     kImpostoIcmsSt = 8, kImpostoIss = 11;
inline constexpr int kImpostoIrrfDemo = 20;      // withheld, fixed 1.5 %, code required, payable
inline constexpr int kImpostoInssDemo = 21;      // withheld, rate typed, no code
inline constexpr int kImpostoCsrfDemo = 22;      // withheld, fixed 4.65 %, code required
inline constexpr int kImpostoFunruralDemo = 23;  // withheld, cumulative base, rural category only
inline constexpr std::int64_t kCategoriaServicosDemo = 887911;
// The service note with income tax withheld, and its number.
inline constexpr std::int64_t kNotaRetencaoIrrfDemo = 2450;

// After the inbound notes and their entry-tax rules.
void CriaImpostosEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
