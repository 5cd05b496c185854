#pragma once
// The insurer's endorsement service ATMWebSvr: SOAP 1.1 in remote-procedure style, namespace
// "urn:ATMWebSvr", ISO-8859-1 text. Only the operations the endorsement uses are bound.
#include <memory>
#include <string>

inline constexpr const char* kNamespaceATM = "urn:ATMWebSvr";

class ATMWebSvrPortType {
 public:
  virtual ~ATMWebSvrPortType() = default;
  // Declares a CT-e (or its cancellation) to the insurer; the insurer's answer text.
  virtual std::string averbaCTe20(const std::string& usuario, const std::string& senha,
                                  const std::string& codatm, const std::string& xmlCTe) = 0;
};

// The service at the address (scheme, host and port; the path is the service's own); an empty
// address takes the installation's setting URL_AVERBACAO_SEGURO.
std::unique_ptr<ATMWebSvrPortType> NewATMWebSvrProxy(bool usaWSDL, const std::string& endereco);

// The insurer's answer text in the service's reply (its content type, body and HTTP status):
// Latin-1 read as such, a fault raised as net::ESoapFault, an HTTP failure or a reply that does
// not read raised as rtl::Exception.
std::string LeRespostaATM(const std::string& tipoConteudo, const std::string& corpo, int status);
