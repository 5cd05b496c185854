#pragma once
// The freight platform's CT-e service ICTe: its binding and its 42 operations as data
// (registered as fatmod loads), the typed call the integration makes, and the proxy factory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "freightplatform/ServicoSoap.h"
#include "freightplatform/TiposServicos.h"

namespace multicte {

extern const TServicoInfo kServicoCTe;

// Registers the CT-e service's types and binding in the module's registry, once.
void RegistraCTe();

class ICTe : public IServicoSoap {
 public:
  // The CT-e of a load, with the document forms asked for, one page of them.
  std::unique_ptr<servicos::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesPorCarga(
      int32_t protocoloIntegracaoCarga, servicos::TipoDocumentoRetorno tipoDocumentoRetorno,
      int32_t inicio, int32_t limite);
};

// The proxy over a transport, as NewCargasServiceProxy (WSCargas.h); an empty address takes
// ZELTA_MULTICTE_URL_CTE.
std::shared_ptr<ICTe> NewCTeServiceProxy(bool useWSDL, const std::string& addr,
                                         std::unique_ptr<THTTPRIO>&& transporte);

}  // namespace multicte
