#include "platform/edockit/SpdNFe.h"

#include "platform/edockit/Sefaz.h"

namespace edockit {

namespace {

constexpr const char* kNFe = "http://www.portalfiscal.inf.br/nfe";

}  // namespace

TspdNFe::TspdNFe() : TspdComponente("NFe") {
  VersaoManual = "vm60";
  DanfeSettings.FraseContingencia =
      "Danfe em contingência - Impresso em decorrência de problemas técnicos";
  DanfeSettings.FraseHomologacao = "SEM VALOR FISCAL";
}

std::string TspdNFe::StatusDoServico() {
  const std::string mensagem = std::string("<consStatServ xmlns=\"") + kNFe +
                               "\" versao=\"4.00\"><tpAmb>" + std::to_string(TpAmb(Ambiente)) +
                               "</tpAmb><cUF>" + std::to_string(CodigoUF(UF)) +
                               "</cUF><xServ>STATUS</xServ></consStatServ>";
  return ChamaServico(*this, UrlServico("NFeStatusServico"), "NFeStatusServico4",
                      "nfeStatusServicoNF", mensagem);
}

}  // namespace edockit
