#pragma once
// The freight platform's MDF-e service IMDFe: its binding and its 11 operations as data
// (registered as fatmod loads), the typed call the integration makes, and the proxy factory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "freightplatform/ServicoSoap.h"
#include "freightplatform/TiposServicos.h"

namespace multicte {

extern const TServicoInfo kServicoMDFe;

// Registers the MDF-e service's types and binding in the module's registry, once.
void RegistraMDFe();

class IMDFe : public IServicoSoap {
 public:
  // The MDF-e of a load, with the document forms asked for, one page of them.
  std::unique_ptr<servicos::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2> BuscarMDFesPorCarga(
      int32_t protocoloIntegracaoCarga, servicos::TipoDocumentoRetorno tipoDocumentoRetorno,
      int32_t inicio, int32_t limite);
};

// The proxy over a transport, as NewCargasServiceProxy (WSCargas.h); an empty address takes
// ZELTA_MULTICTE_URL_MDFE.
std::shared_ptr<IMDFe> NewMDFeServiceProxy(bool useWSDL, const std::string& addr,
                                           std::unique_ptr<THTTPRIO>&& transporte);

}  // namespace multicte
