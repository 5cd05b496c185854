#pragma once
// TspdNFe: the kit's NF-e component. Each operation hands back the tax authority's answer as
// the published XML text; errors (no certificate, no connection, no address for the service,
// a document that does not convert or validate) raise rtl::Exception with the reason.
#include <functional>
#include <map>
#include <string>

#include "platform/edockit/SpdComponente.h"

namespace edockit {

enum class TTipoLayout { lkTXTDataSet };

class TspdNFe : public TspdComponente {
 public:
  TspdNFe();
  TImpressaoSettings DanfeSettings;
  // Lays out and saves the DANFE of an authorised NF-e as PDF (set by whoever configures the
  // component: the layout belongs to the documents, not to the kit).
  std::function<void(const std::string& xml, const std::string& pdf, const TImpressaoSettings&)>
      GeradorDanfe;

  // The lot in the text layout as enviNFe (layout 4.00). The schema package names the
  // published package; the schemas themselves are read from DiretorioEsquemas.
  std::string ConverterLoteParaXml(const std::string& texto, TTipoLayout tipo,
                                   const std::string& pacoteEsquemas);
  // Every NF-e of the lot signed with the company's certificate.
  std::string AssinarNota(const std::string& xml);
  // The lot validated against enviNFe of DiretorioEsquemas; without the package there, the
  // structure the published layout fixes is checked instead.
  void ValidarLote(const std::string& xmlAssinado);
  // Validates and sends the signed lot under that number; retEnviNFe. In EPEC mode each
  // document's EPEC event (110140) goes to the national service instead, and the answer and
  // its receipt read as the authority's: each registered document answers 124 "EPEC recebido"
  // in its protNFe. A lot converted from text with the line "ignorarmodo=true" is sent to the
  // authority whatever the mode.
  std::string EnviarNF(const std::string& lote, const std::string& xmlAssinado, bool sincrono);
  // retConsReciNFe; each authorised NF-e of a lot sent by this component is written to
  // DiretorioXmlDestinatario as "<key>-nfe.xml" (nfeProc).
  std::string ConsultarRecibo(const std::string& recibo);
  // retConsSitNFe of an access key.
  std::string ConsultarNF(const std::string& chave);
  // retConsStatServ of the authority of the current state and mode.
  std::string StatusDoServico();
  // retConsCad: the taxpayer registry of the state uf for a document of the kind tipo ("CNPJ",
  // "CPF" or "IE"), asked of that state's authority (service "NFeConsultaCadastro").
  std::string ConsultarCadastro(const std::string& documento, const std::string& tipo,
                                const std::string& uf);
  // The cancellation event (110111) of an authorised NF-e, signed and sent; retEnvEvento.
  // dataHoraEvento is "yyyy-mm-ddThh:mm:ss", fusoHorario "-03:00". A registered event is
  // written to DiretorioXmlDestinatario as "<key>-caneve.xml" (procEventoNFe).
  std::string CancelarNFeEvento(const std::string& chave, const std::string& protocolo,
                                const std::string& lote, const std::string& fusoHorario,
                                int sequencia, const std::string& dataHoraEvento,
                                const std::string& justificativa);
  // The recipient's manifestation about an NF-e addressed to the company (CNPJ), signed and
  // sent to the national service (organ "91"); retEnvEvento. tipoEvento 1 confirmation of the
  // operation (210200), 2 awareness (210210), 3 operation unknown (210220), 4 operation not
  // performed (210240, the only one that carries the justification).
  std::string EnviarManifestacaoDestinatario(int tipoEvento, const std::string& chave,
                                             const std::string& orgao,
                                             const std::string& fusoHorario, int sequencia,
                                             const std::string& dataHoraEvento,
                                             const std::string& justificativa,
                                             const std::string& cnpj);
  // The national distribution service (NFeDistribuicaoDFe, consChNFe) asked for one NF-e by
  // its key, as the company of that CNPJ in the state of that code; retDistDFeInt.
  std::string ConsultarDistribuicaoDFeChave(const std::string& codigoUf, const std::string& cnpj,
                                            const std::string& chave);
  // Prints the DANFE of an authorised NF-e on a printer (the default one when empty).
  std::function<void(const std::string& xml, const TImpressaoSettings&,
                     const std::string& impressora)>
      ImpressorDanfe;
  void ImprimirDanfe(const std::string& lote, const std::string& xml, const std::string& modelo,
                     const std::string& impressora);
  // The DANFE of the authorised XML (nfeProc) to a PDF file; modelo overrides the template.
  void ExportarDanfe(const std::string& lote, const std::string& xml, const std::string& arquivoPdf,
                     const std::string& modelo);
  // The e-mail of EmailSettings with the DANFE and the XML attached.
  void EnviarNotaDestinatarioAnexos(const std::string& arquivoPdf, const std::string& arquivoXml);
  // Voiding of a range of numbers (year "yy", model, series, first and last); retInutNFe.
  std::string InutilizarNF(const std::string& ano, const std::string& cnpj,
                           const std::string& modelo, const std::string& serie,
                           const std::string& numeroInicial, const std::string& numeroFinal,
                           const std::string& justificativa);

 private:
  std::string EnviarEpec(const std::string& lote, const std::map<std::string, std::string>& notas);

  std::map<std::string, std::string> enviadas_;     // access key -> signed NFe element
  std::map<std::string, std::string> recibosEpec_;  // receipt -> its answer
  bool ignorarModo_ = false;  // the last lot converted asked to be sent normally
};

}  // namespace edockit
