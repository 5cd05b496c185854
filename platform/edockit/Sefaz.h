#pragma once
// The tax authority's web services as the kit calls them: SOAP 1.2 over HTTPS with the
// emitter's certificate, the message in nfeDadosMsg and the answer in nfeResultMsg.
#include <string>

#include "platform/edockit/SpdComponente.h"

namespace edockit {

// The state's code in the access key and the messages (RS 43); 0 for an unknown state.
int CodigoUF(const std::string& uf);

// One call: the message goes to the address with the service's action; the published answer
// (the element inside nfeResultMsg) comes back as text. Transport errors, an HTTP error or a
// SOAP fault raise rtl::Exception with the reason.
std::string ChamaServico(const TspdComponente& componente, const std::string& url,
                         const std::string& servicoWsdl, const std::string& operacao,
                         const std::string& mensagem);
// The same call for any document's services: ns the service's WSDL namespace, the message in
// elementoDados and the answer in elementoResultado (cteDadosMsg/cteResultMsg, ...); either may
// be a path of nested elements ("nfeDistDFeInteresse/nfeDadosMsg").
std::string ChamaServicoWsdl(const TspdComponente& componente, const std::string& url,
                             const std::string& ns, const std::string& elementoDados,
                             const std::string& elementoResultado, const std::string& operacao,
                             const std::string& mensagem);

}  // namespace edockit
