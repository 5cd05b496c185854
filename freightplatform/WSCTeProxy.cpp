// The CT-e service's factory (WSCTe.h), apart from its binding.
#include "freightplatform/ProxySoap.h"
#include "freightplatform/WSCTe.h"

namespace multicte {

std::shared_ptr<ICTe> NewCTeServiceProxy(bool useWSDL, const std::string& addr,
                                         std::unique_ptr<THTTPRIO>&& transporte) {
  return NovoProxy<ICTe>(kServicoCTe, useWSDL, addr, std::move(transporte));
}

}  // namespace multicte
