#pragma once
// Document models of the demo: a DOCX contract with master and detail queries, a commitment
// term with a list parameter and a report-layout model (DemoModelosDocumento.cpp).

namespace data {
class TDatabase;
}

namespace hostdb {

// Nothing when the demo already has models.
void CriaModelosDocumentoDemo(data::TDatabase& db);

}  // namespace hostdb
