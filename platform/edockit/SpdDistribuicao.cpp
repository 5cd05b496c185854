// The national distribution of documents addressed to a company, and the CT-e taker's
// disagreement events.
#include "platform/edockit/SpdCTe.h"
#include "platform/edockit/SpdNFe.h"
#include "platform/rtl/Exceptions.h"

namespace edockit {

std::string TspdComponente::DescompactarXMLZip(const std::string&) const {
  throw rtl::Exception("Descompactação do documento ainda não disponível.");
}

std::string TspdNFe::ConsultarDistribuicaoDFeChave(const std::string&, const std::string&,
                                                   const std::string&) {
  throw rtl::Exception("Distribuição de documentos ainda não disponível.");
}

std::string TspdCTe::ConsultarDistribuicaoDFe(const std::string&, const std::string&,
                                              const std::string&, TTipoNsu) {
  throw rtl::Exception("Distribuição de documentos ainda não disponível.");
}

std::string TspdCTe::EnviarDesacordo(const std::string&, const std::string&, const std::string&,
                                     const std::string&) {
  throw rtl::Exception("Evento de desacordo ainda não disponível.");
}

std::string TspdCTe::CancelarDesacordo(const std::string&, const std::string&, const std::string&,
                                       const std::string&) {
  throw rtl::Exception("Evento de desacordo ainda não disponível.");
}

}  // namespace edockit
