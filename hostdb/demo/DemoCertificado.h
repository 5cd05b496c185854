#pragma once
// The demo company's own throw-away e-document certificate: a self-signed key pair in a PKCS#12
// file under a random password, made when the demo database is created, so the in-process
// e-document window has a certificate to read. The password goes only to the company's
// parameters row (where the kit reads it); it is never printed. Beside it, the kit's
// configuration files, which point the kit at the demo's tax authority on this workstation
// (started by scripts/run.sh with the document manager) and hold no secret.
#include <string>

namespace data {
class TDatabase;
}

namespace hostdb {

// The loopback port of the demo's tax authority.
inline constexpr int kPortaAutoridadeFiscalDemo = 18097;
// The tax authority's server certificate, which it writes beside the demo database when it
// starts, and the kit trusts.
inline constexpr const char* kArquivoCertificadoAutoridadeDemo =
    "autoridade-fiscal-demonstracao.pem";
// The folder, beside the demo database, of the documents the authority holds as issued to the
// demo's companies besides the XML import's files: documentos.txt, one line per document
// ("key|NFE or CTE|situation|recipient's CNPJ|event:protocol,..." with the intake's event
// codes), and "<key>.xml" for each one whose XML the demo stores.
inline constexpr const char* kPastaDocumentosAutoridadeDemo = "autoridade-fiscal";

// Writes "<pasta>/certificado-demonstracao.pfx" (owner-only), valid from yesterday for a year,
// and points the demo companies' e-document parameters at it; writes the kit's nfeConfig.ini,
// cteConfig.ini and mdfeConfig.ini there, addressing the tax authority on `portaAutoridade`,
// and names that folder as the companies' kit configuration; writes there the addressed
// documents the authority holds (kPastaDocumentosAutoridadeDemo); names its XML import
// folder as company 1's; writes there the company's document-manager password for the demo's
// manager program (EscreveSenhaManagerDemo). Returns the certificate's path.
std::string CriaCertificadoDemo(data::TDatabase& db, const std::string& pasta,
                                int portaAutoridade = kPortaAutoridadeFiscalDemo);

}  // namespace hostdb
