// The readers of the document-manager server's answers on any text: status, configuration
// lines, consultation lines and their contingency reading, the expired-certificate phrase,
// the paralysed service, the XML cut out of an answer, the document kept of it, the lines of a
// lot's answer, the text shown of it, the synchronisation of addressed documents and the
// "EXCEPTION" answers, and the DANFE address the import window takes from a print request.
#include <cstddef>
#include <cstdint>
#include <string>

#include "edoc/manager/RespostasManager.h"
#include "inbound/import/RespostaDanfeImportacaoXml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  LerStatusServico(texto);
  ValorConfiguracao(texto, "NumeroAutomatico");
  ItensPontoEVirgula(texto);
  MensagemCertificadoVencido(texto);
  ServicoParalisado(texto);
  ExtraiXML(texto, "</nfeProc>");
  ExtraiXMLCancelamentoCTe(texto);
  DocumentoProcessado(texto, "nfeProc");
  TextoServidorParaLog(texto, 64);
  IndiceModoNFe(texto);
  for (const char* delimitador : {"|", ";", ""}) {
    ExaminaLinhaRetorno(texto, delimitador);
    LerRespostaSincronismo(texto, delimitador);
    TextoRespostaSincronismo(texto, delimitador);
    const TRetornoManager lido = LerLinhaConsulta(texto, delimitador, 1);
    for (const char* forma : {"FS-DA", "DPEC", "OFFLINE", "FSDA", "Normal"})
      AjustaRetornoContingencia(lido, texto, forma, true, 1);
    try {
      validaException(texto, delimitador);
    } catch (const EManagerEdoc&) {
    }
    for (const char* servidor : {"http://127.0.0.1:8080", "https://manager.empresa", ""}) {
      try {
        importacaoxml::EnderecoPdfDanfe(texto, servidor, delimitador);
      } catch (const rtl::Exception&) {
      }
    }
  }
  return 0;
}
