#pragma once
// A billing day of the demo's Estrela branch (company 10) three days ago, for the billing
// window's e-document tabs: one invoice in each situation the NF-e dashboard counts (the
// denied, authorised and cancelled ones with their stored XML and access keys), a return to a
// supplier, and two loads of a carrier whose invoices are all issued, one with its MDF-e
// issued and one without (a third load holds the invoices still to issue). Every order rides
// a load and no load names its plate's state, so the demo's counts of other kinds hold.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaDocumentos = 10;
inline constexpr int kDiasDocumentos = 3;  // the billing day: this many days before today

// Runs inside LoadDemoData, after the billing window's demo rows exist.
void CriaDocumentosFaturamentoDemo(data::TDatabase& db);

}  // namespace hostdb
