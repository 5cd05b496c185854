#pragma once
// A throw-away certificate authority and company certificate, made when a test asks for them
// and removed with the object: the company's PKCS#12 (with password) and the authority's PEM,
// in a fresh temporary folder. Nothing of it is ever committed.
#include <string>

namespace testsupport {

class TCertificadoTeste {
 public:
  // The company certificate is valid from yesterday for diasValidade days (negative: expired).
  explicit TCertificadoTeste(int diasValidade = 365, std::string senha = "s3nha-teste",
                             std::string titular = "EMPRESA TESTE LTDA:87412356000110");
  ~TCertificadoTeste();
  TCertificadoTeste(const TCertificadoTeste&) = delete;
  TCertificadoTeste& operator=(const TCertificadoTeste&) = delete;

  const std::string& Pasta() const { return pasta_; }
  const std::string& ArquivoPfx() const { return pfx_; }  // PKCS#12 of the company
  const std::string& Senha() const { return senha_; }
  const std::string& ArquivoAutoridade() const { return ca_; }     // PEM of the authority
  const std::string& ArquivoCertificado() const { return cert_; }  // PEM of the company
  // End of validity as the certificate holds it, "yyyy-mm-dd hh:mm:ss" UTC.
  const std::string& ValidoAteUtc() const { return validoAte_; }

 private:
  std::string pasta_, pfx_, senha_, ca_, cert_, validoAte_;
};

}  // namespace testsupport
