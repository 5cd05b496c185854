#pragma once
// A branch of the demo that prints its invoices on paper (no NF-e), on Sablor's pre-printed
// forms, the printout the install names for its billed invoices: company 24 with two loads of
// today ready to bill, their orders collected by bank slip (kind 1) at a Bradesco account of its
// own, whose slips go to the text printer.
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaFormulario = 24;

// After every other demo row: its two loads take the next keys of the loads' sequence.
void CriaFaturamentoPapelDemo(data::TDatabase& db);

}  // namespace hostdb
