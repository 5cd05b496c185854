#pragma once
// The demo company's own throw-away e-document certificate: a self-signed key pair in a PKCS#12
// file under a random password, made when the demo database is created, so the in-process
// e-document window has a certificate to read. The password goes only to the company's
// parameters row (where the kit reads it); it is never printed.
#include <string>

namespace data {
class TDatabase;
}

namespace hostdb {

// Writes "<pasta>/certificado-demonstracao.pfx" (owner-only), valid from yesterday for a year,
// and points company 1's e-document parameters at it. Returns the file's path.
std::string CriaCertificadoDemo(data::TDatabase& db, const std::string& pasta);

}  // namespace hostdb
