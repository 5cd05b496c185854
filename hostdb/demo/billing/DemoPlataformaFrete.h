#pragma once
// The demo company's freight platform (MultiCTe): its API row, pointing at the fake platform on
// 127.0.0.1 port 18096, with a token of its own (ZELTA_MULTICTE_TOKEN's when set, so that the
// program can be told it) and the seven operations whose exchanges are
// logged; the company's parameters name the row and its branch code on the platform.
// Company 96, whose integration with the platform is on, holds a billed load of three
// authorised NF-e (their XML stored, with accented names) carried by a tractor with two
// trailers of the fleet register and a driver, ready for "&Multi CTe"; its CT-e are booked
// with the entry category, account and cost object its parameters name.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kApiPlataformaFreteDemo = 9630001;
inline constexpr int kPortaPlataformaFreteDemo = 18096;
// The company's branch code on the platform.
inline constexpr const char* kFilialPlataformaFreteDemo = "1";
inline constexpr int kEmpresaMultiCTeDemo = 96;
// The observation that names company 96's load for the platform.
inline constexpr const char* kObservacaoCargaMultiCTe = "Carga para a plataforma de frete";

// Runs inside LoadDemoData.
void CriaPlataformaFreteDemo(data::TDatabase& db);

// Company 96's load for the platform.
std::int64_t RomaneioMultiCTeDemo(data::TDatabase& db);

}  // namespace hostdb
