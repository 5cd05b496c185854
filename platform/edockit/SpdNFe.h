#pragma once
// TspdNFe: the kit's NF-e component. Each operation hands back the tax authority's answer as
// the published XML text; errors (no certificate, no connection, no address for the service,
// a document that does not convert or validate) raise rtl::Exception with the reason.
#include <string>

#include "platform/edockit/SpdComponente.h"

namespace edockit {

class TspdNFe : public TspdComponente {
 public:
  TspdNFe();
  TImpressaoSettings DanfeSettings;

  // retConsStatServ of the authority of the current state and mode.
  std::string StatusDoServico();
};

}  // namespace edockit
