// The cargo service's factory (WSCargas.h), apart from the binding so that rommod, which
// registers the binding and calls nothing, carries no proxy.
#include "freightplatform/ProxySoap.h"
#include "freightplatform/WSCargas.h"

namespace multicte {

std::shared_ptr<ICargas> NewCargasServiceProxy(bool useWSDL, const std::string& addr,
                                               std::unique_ptr<THTTPRIO>&& transporte) {
  return NovoProxy<ICargas>(kServicoCargas, useWSDL, addr, std::move(transporte));
}

}  // namespace multicte
