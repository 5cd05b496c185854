#pragma once
// Two road freight bills (CTRC) of company 1 for the demo, between demo clients: one paid by the
// sender, whose freight invoice has a receivable title, with a consignee; one to a rural
// producer, to be paid at destination, without a freight invoice.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaFretesDemo(data::TDatabase& db);
// Company 76: group and outside-party freight bills, unified-chart accounts and a printed bill
// with its cargo manifest (DemoFretesTitulos.cpp).
void CriaFretesTitulosDemo(data::TDatabase& db);

// The branch that issues CT-e from its freight bills (test environment), with its price table,
// freight CFOP, a truck with its carrier registration and a ready load of today to bill (made
// last, so that the other demo rows keep their keys).
constexpr int kEmpresaFretesCTeDemo = 77;
void CriaFretesCTeDemo(data::TDatabase& db);

}  // namespace hostdb
