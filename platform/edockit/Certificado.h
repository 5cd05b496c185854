#pragma once
// The emitter's certificate: a PKCS#12 file opened with its password (kept by the caller, in
// memory). Only what the kit needs: the file's bytes for signing and TLS, the certificate's
// validity and subject.
#include <string>

#include "platform/rtl/DateTime.h"

namespace edockit {

struct TCertificado {
  std::string Pkcs12;          // the file's bytes
  std::string CertificadoPem;  // the end-entity certificate
  std::string CertificadoDer;  // the same, DER (the signature's X509Certificate)
  std::string Titular;         // subject, one line
  rtl::TDateTime ValidoAte;    // local time
};

// Raises rtl::Exception "Certificado digital não encontrado: <path>" for a missing file and
// "Não foi possível abrir o certificado digital (senha incorreta ou arquivo inválido)." when
// the file does not open with the password.
TCertificado AbreCertificado(const std::string& caminho, const std::string& senha);

// A digest of the file's bytes with the password: what tells one opened certificate from
// another without keeping the password.
std::string ResumoCertificado(const std::string& pkcs12, const std::string& senha);

}  // namespace edockit
