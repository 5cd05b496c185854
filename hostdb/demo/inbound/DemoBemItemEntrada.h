#pragma once
// The fixed-asset register an inbound item feeds: a category depreciated at 20 % a year (five
// years of useful life), one the clerk depreciates by hand, a brand with one model, and a place
// of the demo's fleet cost object.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr std::int64_t kCategoriaBemVinteDemo = 887941;  // 20 % a year
inline constexpr std::int64_t kCategoriaBemSemTaxaDemo = 887942;
inline constexpr const char* kMarcaBemDemo = "WEG";
inline constexpr const char* kModeloBemDemo = "W22";
inline constexpr std::int64_t kLocalBemDemo = 887943;
// A purchase of fixed assets: its category controls assets, its note buys two motors.
inline constexpr std::int64_t kCategoriaImobilizadoDemo = 887946;
inline constexpr std::int64_t kMaterialMotorDemo = 887947;
inline constexpr std::int64_t kNotaImobilizadoDemo = 6812;

// Last of the demo, so the rows before it keep their keys.
void CriaBemItemEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
