#pragma once
// Demo of building loads from the order list: a company whose closed orders of the day wait for a
// load, of a legal and a natural person, on a remittance client's account, of a representative
// buying for himself (each such order travels alone), and of a client blocked at the taxpayer
// registry, which no load offers.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaMontagemRomaneio = 64;

void CriaMontagemRomaneioDemo(data::TDatabase& db);

}  // namespace hostdb
