#pragma once
// TspdCTe and TspdMDFe: the kit's CT-e and MDF-e components. Each operation hands back the tax
// authority's answer as the published XML text; errors (no certificate, no connection, no
// address for the service, a document that does not convert or fails the layout's structure)
// raise rtl::Exception with the reason.
#include <functional>
#include <memory>
#include <string>

#include "platform/edockit/SpdComponente.h"

namespace edockit {

class TspdCTe : public TspdComponente {
 public:
  TspdCTe() : TspdComponente("CTe") { VersaoManual = "vm300"; }
  TImpressaoSettings DacteSettings;

  // --- printed document and e-mail (SpdSaidas.cpp); the layout is set by whoever configures
  // the component. Each raises rtl::Exception when no layout was set or the XML does not read.
  std::function<void(const std::string& xml, const std::string& pdf, const TImpressaoSettings&)>
      GeradorDacte;
  std::function<void(const std::string& xml, const TImpressaoSettings&,
                     const std::string& impressora)>
      ImpressorDacte;
  // On the printer (the default one when empty); modelo overrides the template.
  void ImprimirDACTE(const std::string& xml, const std::string& modelo,
                     const std::string& impressora);
  void ExportarDACTEParaPDF(const std::string& xml, const std::string& modelo,
                            const std::string& arquivoPdf, bool formataExportacao);
  // The e-mail of EmailSettings with the XML and the DACTE attached.
  void EnviarConhecimentoTomadorAnexos(const std::string& arquivoXml, const std::string& arquivoPdf);

  // The folder where an authorised CT-e is left as "<key>-cte.xml" (cteProc).
  const std::string& DiretorioXmlTomadorServico() const { return DiretorioXmlDestinatario; }

  // The whole text layout of one CT-e (not a file name) as the CTe element.
  std::string GerarXMLporTX2(const std::string& aTX2File);
  // The CTe signed with the company's certificate (infCte by its Id).
  std::string AssinarCT(const std::string& aXML);
  // Checks the signed CTe's structure and sends it to the synchronous reception; retCTe. An
  // authorised CT-e (100, or 150 out of time) is written to DiretorioXmlTomadorServico.
  std::string EnviarCTSincrono(const std::string& aXML);
  // retConsSitCTe of an access key.
  std::string ConsultarCT(const std::string& aChave);
  // retConsStatServCTe of the authority of the current state and mode.
  std::string StatusDoServico();
  // The cancellation event (110111) of an authorised CT-e, signed and sent; retEventoCTe.
  // dataHoraEvento "yyyy-mm-ddThh:mm:ss", fusoHorario "-03:00".
  std::string CancelarCTEvento(const std::string& chave, const std::string& protocolo,
                               const std::string& justificativa, const std::string& dataHoraEvento,
                               int sequencia, const std::string& fusoHorario);
  // The national distribution service (CTeDistribuicaoDFe) asked as the company of that CNPJ
  // in the state of that code; tipoNsu kNsuEspecifico asks for the one document of that NSU
  // (consNSU), kUltimoNsu for those after it (distNSU); retDistDFeInt.
  enum class TTipoNsu { kUltimoNsu, kNsuEspecifico };
  std::string ConsultarDistribuicaoDFe(const std::string& codigoUf, const std::string& cnpj,
                                       const std::string& nsu, TTipoNsu tipoNsu);
  // The taker's disagreement with an authorised CT-e (610110), signed and sent; retEventoCTe.
  // dataHoraEvento "yyyy-mm-ddThh:mm:ss-03:00"; sequencia "01". It goes to the authority of
  // the component's state, and CNPJ is the author (the taker): set both before sending.
  std::string EnviarDesacordo(const std::string& chave, const std::string& dataHoraEvento,
                              const std::string& observacao, const std::string& sequencia);
  // The cancellation of a registered disagreement (610111): its protocol and sequence.
  std::string CancelarDesacordo(const std::string& chave, const std::string& dataHoraEvento,
                                const std::string& protocoloDesacordo,
                                const std::string& sequencia);

 private:
  // An event about a CT-e signed and sent to the reception of events of the component's state
  // (the CT-e's own, set by the caller); retEventoCTe. detalhe is the event's group.
  std::string EventoCTe(const std::string& chave, const char* tipo, int sequencia,
                        const std::string& dhEvento, const std::string& detalhe);
  std::map<std::string, std::string> enviados_;  // access key -> signed CTe
};

class TspdMDFe : public TspdComponente {
 public:
  TspdMDFe() : TspdComponente("MDFe"), DAMDFESettings(std::make_unique<TImpressaoSettings>()) {
    VersaoManual = "vm30a";
    TamanhoLote = 2048;
  }
  std::unique_ptr<TImpressaoSettings> DAMDFESettings;  // an object of its own in the kit

  // --- printed document (SpdSaidas.cpp), as the CT-e's
  std::function<void(const std::string& xml, const std::string& pdf, const TImpressaoSettings&)>
      GeradorDamdfe;
  std::function<void(const std::string& xml, const TImpressaoSettings&,
                     const std::string& impressora)>
      ImpressorDamdfe;
  void ImprimirMDFe(const std::string& xml, const std::string& modelo,
                    const std::string& impressora);
  void ExportarMDFe(const std::string& xml, const std::string& modelo,
                    const std::string& arquivoPdf);
  // The e-mail of EmailSettings to aEmailDestinatario (the settings' recipient when empty),
  // with the XML and the other files (names separated by ";") attached.
  void EnviaEmailXMLMDFe(const std::string& aArquivoXML, const std::string& aOutros,
                         const std::string& aEmailDestinatario);

  // retConsStatServMDFe of the normal or the contingency authority, by the mode.
  std::string StatusDoServicoMDFe();
  // The whole text layout of one manifest as the MDFe element.
  std::string ConverterTx2ParaXml(const std::string& aTx2);
  // The MDFe signed with the company's certificate (infMDFe by its Id).
  std::string AssinarMDFe(const std::string& aXmlMDFe);
  // Checks the signed MDFe's structure and sends it to the synchronous reception; retMDFe. An
  // authorised manifest is written to DiretorioXmlDestinatario as "<key>-mdfe.xml".
  std::string EnviarMDFeSincrono(const std::string& aXmlMDFe);
  // retConsSitMDFe of an access key.
  std::string ConsultarMDFe(const std::string& aChaveMDFe);
  rtl::TDateTime GetVencimentoCertificado() const { return VencimentoCertificado(); }
  // The cancellation (110111) and closing (110112) events of an authorised manifest, signed
  // and sent; retEventoMDFe. aDHEvento "yyyy-mm-ddThh:mm:ss" (the zone added when missing),
  // aDataEncerramento "yyyy-mm-dd".
  std::string CancelarMDFe(const std::string& aChaveMDFe, const std::string& aNumProtocolo,
                           const std::string& aJustificativa, const std::string& aDHEvento,
                           const std::string& aSequenciaEvento, const std::string& aFusoHorario);
  std::string EncerrarMDFe(const std::string& aChaveMDFe, const std::string& aNumProtocolo,
                           const std::string& aDHEvento, const std::string& aSequenciaEvento,
                           const std::string& aDataEncerramento,
                           const std::string& aCodUFEncerramento,
                           const std::string& aCodMunicipioEncerramento,
                           const std::string& aFusoHorario, const std::string& aEncPorTerceiro);

 private:
  std::string EventoMDFe(const std::string& chave, const std::string& tipo,
                         const std::string& sequencia, const std::string& dhEvento,
                         const std::string& detalhe);
};

}  // namespace edockit
