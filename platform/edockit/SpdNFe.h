#pragma once
// TspdNFe: the kit's NF-e component. Each operation hands back the tax authority's answer as
// the published XML text; errors (no certificate, no connection, no address for the service,
// a document that does not convert or validate) raise rtl::Exception with the reason.
#include <map>
#include <string>

#include "platform/edockit/SpdComponente.h"

namespace edockit {

enum class TTipoLayout { lkTXTDataSet };

class TspdNFe : public TspdComponente {
 public:
  TspdNFe();
  TImpressaoSettings DanfeSettings;

  // The lot in the text layout as enviNFe (layout 4.00). The schema package names the
  // published package; the schemas themselves are read from DiretorioEsquemas.
  std::string ConverterLoteParaXml(const std::string& texto, TTipoLayout tipo,
                                   const std::string& pacoteEsquemas);
  // Every NF-e of the lot signed with the company's certificate.
  std::string AssinarNota(const std::string& xml);
  // The lot validated against enviNFe of DiretorioEsquemas (when it holds the package).
  void ValidarLote(const std::string& xmlAssinado);
  // Validates and sends the signed lot under that number; retEnviNFe.
  std::string EnviarNF(const std::string& lote, const std::string& xmlAssinado, bool sincrono);
  // retConsReciNFe; each authorised NF-e of a lot sent by this component is written to
  // DiretorioXmlDestinatario as "<key>-nfe.xml" (nfeProc).
  std::string ConsultarRecibo(const std::string& recibo);
  // retConsSitNFe of an access key.
  std::string ConsultarNF(const std::string& chave);
  // retConsStatServ of the authority of the current state and mode.
  std::string StatusDoServico();

 private:
  std::map<std::string, std::string> enviadas_;  // access key -> signed NFe element
};

}  // namespace edockit
