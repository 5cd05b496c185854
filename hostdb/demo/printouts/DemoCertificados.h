#pragma once
// Printed manual invoices of the host's demo company 2 whose sanitary certificate or transit
// permit a clerk can print: edible products in many item groups, one item group, and inedible
// products.
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaNotasCertificadoDemo(data::TDatabase& db);

}  // namespace hostdb
