#pragma once
// A company that does not issue NF-e and prints its invoices on 18 x 18 cm paper forms by the
// layout stored for its order category, for the demo and the tests.
#include <cstdint>
#include <string>
#include <vector>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaNotaImpressa = 20;
inline constexpr int kCategoriaNotaImpressa = 60;
// A category of the same company whose invoices have no layout.
inline constexpr int kCategoriaSemLayout = 61;

// The stored layout of the demo's invoice form.
extern const char* const kLayoutNotaImpressaDemo;

// The company, its stored layout and its two categories; nothing when they exist. Returns the
// layout's id.
std::int64_t CriaEmpresaNotaImpressaDemo(data::TDatabase& db);

// n invoices in typing of that company, numbered on from its last, on one load (a new one when
// romaneio is 0), each of three items taxed at 10 %, 5 % and exempt. Returns the invoices'
// ids (ZELTA_NFE.NOTA_FISCAL) in number order.
std::vector<std::int64_t> CriaNotasImpressasDemo(data::TDatabase& db, int n,
                                                 std::int64_t romaneio = 0,
                                                 int categoria = kCategoriaNotaImpressa);

// The demo's: the company with three invoices in typing and one printed on a load.
void CriaNotaImpressaDemo(data::TDatabase& db);

}  // namespace hostdb
