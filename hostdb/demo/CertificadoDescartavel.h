#pragma once
// Throw-away certificates for the demo company and the tests: an RSA key pair and its X.509
// certificate, self-signed or issued by another throw-away authority, and the PKCS#12 file
// the document kit opens. Made on the spot, never kept in the tree, never for production.
#include <string>
#include <vector>

namespace hostdb {

struct TCertificadoDescartavel {
  std::string ChavePem;        // the private key (unencrypted PEM; stays in memory)
  std::string CertificadoPem;  // the certificate
  std::string ValidoAteUtc;    // end of validity, "yyyy-mm-dd hh:mm:ss" UTC
};

// Subject "C=BR, CN=<titular>", valid from yesterday for diasValidade days (negative: already
// expired). An authority may sign certificates; any other is a client certificate for signing
// and TLS. Without an issuer the certificate signs itself.
TCertificadoDescartavel CriaCertificadoDescartavel(const std::string& titular, long serial,
                                                   long diasValidade, bool autoridade,
                                                   const TCertificadoDescartavel* emissor = nullptr);

// The PKCS#12 bytes of the certificate and its key under the password, named `nome`, with the
// certificates of `cadeia` alongside.
std::string EmpacotaPkcs12(const TCertificadoDescartavel& certificado, const std::string& senha,
                           const std::string& nome,
                           const std::vector<const TCertificadoDescartavel*>& cadeia = {});

}  // namespace hostdb
