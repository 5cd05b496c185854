#pragma once
// The freight platform's cargo service ICargas: its binding and its 101 operations as data
// (registered as either module loads), the typed calls the integration makes, and the proxy
// factory. The factory lives in WSCargasProxy.cpp, so that only a module that creates proxies
// (fatmod) carries it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "freightplatform/ServicoSoap.h"
#include "freightplatform/TiposCargas.h"

namespace multicte {

extern const TServicoInfo kServicoCargas;

// Registers the cargo service's types and its binding in the module's registry, once; both
// modules do it as they load.
void RegistraCargas();
bool CargasRegistrado();

class ICargas : public IServicoSoap {
 public:
  // The calls the integration makes. A reply without a result raises ESemResposta.
  std::unique_ptr<cargas::RetornoOfProtocolosVQbIXuKl2> AdicionarCarga(
      const cargas::CargaIntegracao2* cargaIntegracao);
  std::unique_ptr<cargas::RetornoOfArrayOfCargaSituacaoVQbIXuKl2> BuscarSituacaoCarga(
      const cargas::Protocolos4* protocolo);
  std::unique_ptr<cargas::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
  SolicitarCancelamentoDaCarga(int32_t protocoloIntegracaoCarga,
                               const std::string& motivoDoCancelamento,
                               const std::string& usuarioERPSolicitouCancelamento);
  std::unique_ptr<cargas::RetornoOfCargaCancelamentoVQbIXuKl2> ConsultarDetalhesCancelamentoDaCarga(
      int32_t protocoloIntegracaoCarga);
};

// The proxy over a transport. URL mode only: WSDL mode raises EContrato. An empty address
// takes ZELTA_MULTICTE_URL (none is built in); a given one is used as it is. A given transport
// is kept, hooks and all, and goes with the proxy; without one the factory makes its own. When
// the transport cannot serve ICargas the factory raises, freeing only a transport it made: a
// given one stays with the caller.
std::shared_ptr<ICargas> NewCargasServiceProxy(bool useWSDL, const std::string& addr,
                                               std::unique_ptr<THTTPRIO>&& transporte);

// The factory as a module registers it at load: null in a module without proxies (rommod).
using TFabricaCargas = std::shared_ptr<ICargas> (*)(bool, const std::string&,
                                                    std::unique_ptr<THTTPRIO>&&);
void RegistraFabricaCargas(TFabricaCargas fabrica);
TFabricaCargas FabricaCargas();

}  // namespace multicte
