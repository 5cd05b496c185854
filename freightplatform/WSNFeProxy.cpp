// The NF-e service's factory (WSNFe.h), apart from its binding.
#include "freightplatform/ProxySoap.h"
#include "freightplatform/WSNFe.h"

namespace multicte {

std::shared_ptr<INFe> NewNFeServiceProxy(bool useWSDL, const std::string& addr,
                                         std::unique_ptr<THTTPRIO>&& transporte) {
  return NovoProxy<INFe>(kServicoNFe, useWSDL, addr, std::move(transporte));
}

}  // namespace multicte
