#pragma once
// Customer returns for the Delvast, Olvik, Runegat and Tormax return forms: a Suframa client's
// registration, the reverse nature of the demo's sales operation, and the demo's returns that
// fill those forms past a sheet.
#include <string>
#include <vector>

#include "hostdb/demo/printouts/DemoDevolucoes.h"

namespace hostdb {

// The clients of the return's referenced invoices hold a Suframa registration valid until the
// given day.
void SuframaDevolucaoDemo(data::TDatabase& db, const TDevolucaoCriada& d,
                          const std::string& suframa, rtl::TDateTime validade);

// The return of goods sold under 5101 is booked under 1202; the returned products' ICMS group
// rows name 5101 as their operation.
void NaturezaReversaDevolucaoDemo(data::TDatabase& db);

// Company 7's returns 7201 (23 rows of a Suframa client with a promotional and a Suframa
// discount: three Runegat sheets, two Tormax ones), 7202 (16 products and an observation of
// the inbound note: past a Tormax sheet) and 7203 (12 products, a granted discount, an
// observation of two pieces and three referenced invoices: one Delvast or Olvik sheet).
std::vector<TDevolucaoCriada> CriaDevolucoesRunegatTormaxDemo(data::TDatabase& db);

}  // namespace hostdb
