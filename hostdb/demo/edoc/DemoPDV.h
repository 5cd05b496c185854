#pragma once
// The demo's factory shop: a company of its own in the point-of-sale schema, with an NFC-e
// terminal and a SAT terminal, and a coupon waiting on each path of the point-of-sale
// operations (send, cancel, NF-e of a coupon, CF-e send and cancel, resend).
namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr int kEmpresaLojaDemo = 71;
// Where the SAT terminal's local manager answers on this workstation.
inline constexpr int kPortaSatDemo = 18099;

void CriaPDVDemo(data::TDatabase& db);

}  // namespace hostdb
