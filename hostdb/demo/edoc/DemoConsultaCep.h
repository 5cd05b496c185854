#pragma once
// The install's account at the postal-code service the registration look-up completes
// addresses from: the token's prefix, suffix and code (the service's address is the
// workstation's to set).
namespace data {
class TDatabase;
}

namespace hostdb {

void CriaConsultaCepDemo(data::TDatabase& db);

}  // namespace hostdb
