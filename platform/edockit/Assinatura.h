#pragma once
// XML-DSig of the NF-e as its manual prescribes: each infNFe signed by reference to its Id,
// enveloped and inclusive C14N transforms, SHA-1 digest, RSA-SHA-1 signature, the signer's
// certificate in KeyInfo, the Signature (XML-DSig namespace, no prefix) placed as the last
// child of the element that holds infNFe. Also the schema validation of what is sent.
#include <string>

#include "platform/edockit/Certificado.h"

namespace edockit {

// Signs every element named elemento (by its Id attribute) of the document; its parent takes
// the signature. Raises rtl::Exception when the document does not parse or signing fails.
std::string AssinaXml(const std::string& xml, const std::string& elemento,
                      const TCertificado& certificado, const std::string& senha);

// Every Signature of the document checked against the certificate (PEM): true when each
// verifies and there is at least one. motivo tells why not.
bool VerificaAssinaturas(const std::string& xml, const std::string& certificadoPem,
                         std::string& motivo);

// The signature of a received document: the first `elemento` (infNFe, infCte) under the root or
// one level below it, signed by an XML-DSig Signature beside it whose references all point at
// its Id, checked against the certificate that the signature itself carries.
enum class TAssinaturaDocumento { Confere, Ausente, NaoConfere };
TAssinaturaDocumento VerificaAssinaturaDocumento(const std::string& xml,
                                                 const std::string& elemento);

// Validates the document against the schema file (parsed once per file and kept). Raises
// rtl::Exception "Falha na validação do XML: ..." with the validator's messages.
void ValidaXml(const std::string& xml, const std::string& arquivoEsquema);

}  // namespace edockit
