#pragma once
// The demo's payables: the two due dates of a supplier's inbound invoice, one of them approved,
// a vistoed freight payable and a payable sent in an electronic payment still without return.
namespace data {
class TDatabase;
}

namespace hostdb {

// After the demo's companies, users and indexes.
void CriaTitulosPagarDemo(data::TDatabase& db);

}  // namespace hostdb
