#pragma once
// The demo company's freight platform (MultiCTe): its API row, pointing at the fake platform on
// 127.0.0.1 port 18096, with a token of its own and the seven operations whose exchanges are
// logged; the company's parameters name the row and its branch code on the platform.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kApiPlataformaFreteDemo = 9630001;
inline constexpr int kPortaPlataformaFreteDemo = 18096;
// The company's branch code on the platform.
inline constexpr const char* kFilialPlataformaFreteDemo = "1";

// Runs inside LoadDemoData.
void CriaPlataformaFreteDemo(data::TDatabase& db);

}  // namespace hostdb
