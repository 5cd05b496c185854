#pragma once
// Demo of the price-release register: the billing clerk MSILVA releases within a percentage
// range (0 to 2 %) and a value range (R$ 1,00 to R$ 5,00) and may not go beyond them; RSOUZA
// has no range but may release outside. Two releases of the region-controlled order company's
// beef rib on table A, one of them made outside the ranges.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaLiberacoesPrecoDemo(data::TDatabase& db);

}  // namespace hostdb
