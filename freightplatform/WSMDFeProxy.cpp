// The MDF-e service's factory (WSMDFe.h), apart from its binding.
#include "freightplatform/ProxySoap.h"
#include "freightplatform/WSMDFe.h"

namespace multicte {

std::shared_ptr<IMDFe> NewMDFeServiceProxy(bool useWSDL, const std::string& addr,
                                           std::unique_ptr<THTTPRIO>&& transporte) {
  return NovoProxy<IMDFe>(kServicoMDFe, useWSDL, addr, std::move(transporte));
}

}  // namespace multicte
