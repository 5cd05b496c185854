#pragma once
// Demo of distributing loads: an agent's order with a kit on a load of a company that
// distributes by quantity ("A"), one of a company that distributes by weight ("M"), and a load
// to be invoiced by hand from its weighed batches ('C') of a company that does neither. Each
// company is of its own, so the billing demo's lists keep what they showed.
#include <cstdint>

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaDistribuicaoQuantidade = 11;
inline constexpr int kEmpresaDistribuicaoPeso = 12;
inline constexpr int kEmpresaNotaManual = 13;

void CriaDistribuicaoDemo(data::TDatabase& db);

}  // namespace hostdb
