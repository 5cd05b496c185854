#pragma once
// Demo of sales order entry: a company whose orders are controlled by sales region and one
// controlled by sales team, each with a month of orders in all eight situations, seen by the
// demo's billing clerk MSILVA.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaPedidosRegiao = 61;
inline constexpr int kEmpresaPedidosEquipe = 62;

void CriaPedidosDemo(data::TDatabase& db);

}  // namespace hostdb
