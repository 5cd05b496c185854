#pragma once
// What the modality window's look-ups read in the demo: the payment layout of every bank that
// pays electronically, and the INSS payment parameters of the tax pages.
namespace data {
class TDatabase;
}

namespace hostdb {

// After the demo's banks and payment modalities.
void CriaConsultasModalidadeDemo(data::TDatabase& db);

}  // namespace hostdb
