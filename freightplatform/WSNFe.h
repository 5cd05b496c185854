#pragma once
// The freight platform's NF-e service INFe: its binding and its 34 operations as data
// (registered as fatmod loads), the typed calls the integration makes, and the proxy factory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "freightplatform/ServicoSoap.h"
#include "freightplatform/TiposServicos.h"

namespace multicte {

extern const TServicoInfo kServicoNFe;

// Registers the NF-e service's types and binding in the module's registry, once.
void RegistraNFe();

class INFe : public IServicoSoap {
 public:
  // Uploads one NF-e XML file; Objeto carries the token under which the platform keeps it.
  std::unique_ptr<servicos::RetornoOfstring2> EnviarArquivoXMLNFe(const std::string& arquivo);
  // Attaches uploaded files, by their tokens, to the order the protocols name.
  std::unique_ptr<servicos::RetornoOfboolean2> IntegrarNotasFiscais(
      const servicos::Protocolos4* protocolo, const std::vector<const servicos::TokenNF2*>& tokens);
};

// The proxy over a transport, as NewCargasServiceProxy (WSCargas.h); an empty address takes
// ZELTA_MULTICTE_URL_NFE.
std::shared_ptr<INFe> NewNFeServiceProxy(bool useWSDL, const std::string& addr,
                                         std::unique_ptr<THTTPRIO>&& transporte);

}  // namespace multicte
