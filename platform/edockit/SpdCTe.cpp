#include "platform/edockit/SpdCTe.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/edockit/Assinatura.h"
#include "platform/edockit/Certificado.h"
#include "platform/edockit/LeiauteCTe.h"
#include "platform/edockit/LeiauteMDFe.h"
#include "platform/edockit/Sefaz.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace edockit {

namespace {

constexpr const char* kWsdlCTe = "http://www.portalfiscal.inf.br/cte/wsdl/";

std::string AbreCTe(const char* raiz) {
  return std::string("<") + raiz + " xmlns=\"" + kNamespaceCTe + "\" versao=\"4.00\">";
}

xml::Node FilhoCTe(xml::Node n, std::string_view nome) {
  for (xml::Node c = n ? n.FirstChild() : n; c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == nome) return c;
  return {};
}

std::string TextoCTe(xml::Node n) {
  xml::Node t = n ? n.FirstChild() : n;
  return t && t.IsTextLike() ? std::string(t.Value()) : std::string();
}

std::string EscapadoCTe(const std::string& texto) {
  std::string r;
  for (char c : texto) {
    if (c == '&')
      r += "&amp;";
    else if (c == '<')
      r += "&lt;";
    else if (c == '>')
      r += "&gt;";
    else
      r += c;
  }
  return r;
}

std::string ChamaCTe(const TspdComponente& c, const std::string& servico, const char* operacao,
                     const std::string& mensagem) {
  return ChamaServicoWsdl(c, c.UrlServico(servico), kWsdlCTe + servico + "V4", "cteDadosMsg",
                          "cteResultMsg", operacao, mensagem);
}

// The authorised document beside its protocol, as the kit leaves it for the clerk.
void GravaProcesso(const std::string& pasta, const std::string& nome, const std::string& raiz,
                   const std::string& documento, const std::string& protocolo) {
  if (pasta.empty()) return;
  std::filesystem::create_directories(pasta);
  std::ofstream arquivo(pasta + "/" + nome, std::ios::binary);
  arquivo << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << raiz << documento << protocolo
          << "</" << raiz.substr(1, raiz.find(' ') - 1) << ">";
  if (!arquivo) throw rtl::Exception("Não foi possível gravar o XML autorizado em " + pasta);
}

}  // namespace

std::string TspdCTe::GerarXMLporTX2(const std::string& aTX2File) {
  return ConverteCTeTx2ParaXml(aTX2File);
}

std::string TspdCTe::AssinarCT(const std::string& aXML) {
  return AssinaXml(aXML, "infCte", AbreCertificado(CaminhoCertificado, SenhaCertificado),
                   SenhaCertificado);
}

std::string TspdCTe::EnviarCTSincrono(const std::string& aXML) {
  VerificaEstruturaCTe(aXML);
  xml::Document doc;
  doc.LoadFromString(aXML);
  const xml::Node cte = doc.DocumentElement();
  std::string chave(FilhoCTe(cte, "infCte").FindAttribute("Id").Value());
  chave = chave.substr(3);
  const std::string documento = cte.Xml();
  const std::string resposta = ChamaCTe(*this, "CTeRecepcaoSinc", "cteRecepcao", documento);
  enviados_[chave] = documento;
  xml::Document ret;
  ret.LoadFromString(resposta);
  const xml::Node prot = FilhoCTe(ret.DocumentElement(), "protCTe");
  const std::string cStat = TextoCTe(FilhoCTe(FilhoCTe(prot, "infProt"), "cStat"));
  if (cStat == "100" || cStat == "150")
    GravaProcesso(DiretorioXmlTomadorServico(), chave + "-cte.xml", AbreCTe("cteProc"), documento,
                  prot.Xml());
  return resposta;
}

std::string TspdCTe::ConsultarCT(const std::string& aChave) {
  return ChamaCTe(*this, "CTeConsulta", "cteConsultaCT",
                  AbreCTe("consSitCTe") + "<tpAmb>" + std::to_string(TpAmb(Ambiente)) +
                      "</tpAmb><xServ>CONSULTAR</xServ><chCTe>" + EscapadoCTe(aChave) +
                      "</chCTe></consSitCTe>");
}

std::string TspdCTe::StatusDoServico() {
  return ChamaCTe(*this, "CTeStatusServico", "cteStatusServicoCT",
                  AbreCTe("consStatServCTe") + "<tpAmb>" + std::to_string(TpAmb(Ambiente)) +
                      "</tpAmb><cUF>" + std::to_string(CodigoUF(UF)) +
                      "</cUF><xServ>STATUS</xServ></consStatServCTe>");
}

std::string TspdCTe::EventoCTe(const std::string& chave, const char* tipo, int sequencia,
                               const std::string& dhEvento, const std::string& detalhe) {
  if (chave.size() != 44) throw rtl::Exception("Chave de acesso inválida: " + chave);
  char seq[8];
  std::snprintf(seq, sizeof seq, "%02d", sequencia);
  const std::string evento =
      AbreCTe("eventoCTe") + "<infEvento Id=\"ID" + tipo + chave + seq + "\"><cOrgao>" +
      chave.substr(0, 2) + "</cOrgao><tpAmb>" + std::to_string(TpAmb(Ambiente)) +
      "</tpAmb><CNPJ>" + CNPJ + "</CNPJ><chCTe>" + chave + "</chCTe><dhEvento>" + dhEvento +
      "</dhEvento><tpEvento>" + tipo + "</tpEvento><nSeqEvento>" + std::to_string(sequencia) +
      "</nSeqEvento><detEvento versaoEvento=\"4.00\">" + detalhe +
      "</detEvento></infEvento></eventoCTe>";
  xml::Document assinado;
  assinado.LoadFromString(AssinaXml(evento, "infEvento",
                                    AbreCertificado(CaminhoCertificado, SenhaCertificado),
                                    SenhaCertificado));
  return ChamaCTe(*this, "CTeRecepcaoEvento", "cteRecepcaoEvento",
                  assinado.DocumentElement().Xml());
}

std::string TspdCTe::CancelarCTEvento(const std::string& chave, const std::string& protocolo,
                                      const std::string& justificativa,
                                      const std::string& dataHoraEvento, int sequencia,
                                      const std::string& fusoHorario) {
  const std::string dhEvento =
      dataHoraEvento.size() > 19 ? dataHoraEvento : dataHoraEvento + fusoHorario;
  return EventoCTe(chave, "110111", sequencia, dhEvento,
                   "<evCancCTe><descEvento>Cancelamento</descEvento><nProt>" +
                       EscapadoCTe(protocolo) + "</nProt><xJust>" + EscapadoCTe(justificativa) +
                       "</xJust></evCancCTe>");
}

namespace {

constexpr const char* kWsdlMDFe = "http://www.portalfiscal.inf.br/mdfe/wsdl/";

std::string ChamaMDFe(const TspdComponente& c, const std::string& url, const std::string& servico,
                      const char* operacao, const std::string& mensagem) {
  return ChamaServicoWsdl(c, url, kWsdlMDFe + servico, "mdfeDadosMsg", "mdfeResultMsg", operacao,
                          mensagem);
}

}  // namespace

std::string TspdMDFe::ConverterTx2ParaXml(const std::string& aTx2) {
  return ConverteMDFeTx2ParaXml(aTx2);
}

std::string TspdMDFe::AssinarMDFe(const std::string& aXmlMDFe) {
  return AssinaXml(aXmlMDFe, "infMDFe", AbreCertificado(CaminhoCertificado, SenhaCertificado),
                   SenhaCertificado);
}

std::string TspdMDFe::EnviarMDFeSincrono(const std::string& aXmlMDFe) {
  VerificaEstruturaMDFe(aXmlMDFe);
  xml::Document doc;
  doc.LoadFromString(aXmlMDFe);
  const xml::Node mdfe = doc.DocumentElement();
  const std::string chave =
      std::string(FilhoCTe(mdfe, "infMDFe").FindAttribute("Id").Value()).substr(4);
  const std::string documento = mdfe.Xml();
  // Every state's manifests are authorised by the national environment of SVRS.
  const std::string resposta = ChamaMDFe(*this, UrlServico("MDFeRecepcaoSinc", "RS"),
                                         "MDFeRecepcaoSinc", "mdfeRecepcao", documento);
  xml::Document ret;
  ret.LoadFromString(resposta);
  const xml::Node prot = FilhoCTe(ret.DocumentElement(), "protMDFe");
  const std::string cStat = TextoCTe(FilhoCTe(FilhoCTe(prot, "infProt"), "cStat"));
  if (cStat == "100")
    GravaProcesso(DiretorioXmlDestinatario, chave + "-mdfe.xml",
                  std::string("<mdfeProc xmlns=\"") + kNamespaceMDFe + "\" versao=\"3.00\">",
                  documento, prot.Xml());
  return resposta;
}

std::string TspdMDFe::ConsultarMDFe(const std::string& aChaveMDFe) {
  const std::string mensagem = std::string("<consSitMDFe xmlns=\"") + kNamespaceMDFe +
                               "\" versao=\"3.00\"><tpAmb>" + std::to_string(TpAmb(Ambiente)) +
                               "</tpAmb><xServ>CONSULTAR</xServ><chMDFe>" +
                               EscapadoCTe(aChaveMDFe) + "</chMDFe></consSitMDFe>";
  return ChamaMDFe(*this, UrlServico("MDFeConsulta", "RS"), "MDFeConsulta", "mdfeConsultaMDF",
                   mensagem);
}

std::string TspdMDFe::EventoMDFe(const std::string& chave, const std::string& tipo,
                                 const std::string& sequencia, const std::string& dhEvento,
                                 const std::string& detalhe) {
  if (chave.size() != 44) throw rtl::Exception("Chave de acesso inválida: " + chave);
  char seq[8];
  std::snprintf(seq, sizeof seq, "%02d", static_cast<int>(rtl::StrToIntDef(sequencia, 1)));
  const std::string evento =
      std::string("<eventoMDFe xmlns=\"") + kNamespaceMDFe + "\" versao=\"3.00\"><infEvento Id=\"ID" +
      tipo + chave + seq + "\"><cOrgao>" + chave.substr(0, 2) + "</cOrgao><tpAmb>" +
      std::to_string(TpAmb(Ambiente)) + "</tpAmb><CNPJ>" + CNPJ + "</CNPJ><chMDFe>" + chave +
      "</chMDFe><dhEvento>" + dhEvento + "</dhEvento><tpEvento>" + tipo +
      "</tpEvento><nSeqEvento>" + std::to_string(rtl::StrToIntDef(sequencia, 1)) +
      "</nSeqEvento><detEvento versaoEvento=\"3.00\">" + detalhe +
      "</detEvento></infEvento></eventoMDFe>";
  xml::Document assinado;
  assinado.LoadFromString(AssinaXml(evento, "infEvento",
                                    AbreCertificado(CaminhoCertificado, SenhaCertificado),
                                    SenhaCertificado));
  return ChamaMDFe(*this, UrlServico("MDFeRecepcaoEvento", "RS"), "MDFeRecepcaoEvento",
                   "mdfeRecepcaoEvento", assinado.DocumentElement().Xml());
}

namespace {

std::string ComFuso(const std::string& dataHora, const std::string& fuso) {
  return dataHora.size() > 19 ? dataHora : dataHora + (fuso.empty() ? "-03:00" : fuso);
}

}  // namespace

std::string TspdMDFe::CancelarMDFe(const std::string& aChaveMDFe, const std::string& aNumProtocolo,
                                   const std::string& aJustificativa, const std::string& aDHEvento,
                                   const std::string& aSequenciaEvento,
                                   const std::string& aFusoHorario) {
  return EventoMDFe(aChaveMDFe, "110111", aSequenciaEvento, ComFuso(aDHEvento, aFusoHorario),
                    "<evCancMDFe><descEvento>Cancelamento</descEvento><nProt>" +
                        EscapadoCTe(aNumProtocolo) + "</nProt><xJust>" +
                        EscapadoCTe(aJustificativa) + "</xJust></evCancMDFe>");
}

std::string TspdMDFe::EncerrarMDFe(const std::string& aChaveMDFe, const std::string& aNumProtocolo,
                                   const std::string& aDHEvento,
                                   const std::string& aSequenciaEvento,
                                   const std::string& aDataEncerramento,
                                   const std::string& aCodUFEncerramento,
                                   const std::string& aCodMunicipioEncerramento,
                                   const std::string& aFusoHorario,
                                   const std::string& aEncPorTerceiro) {
  return EventoMDFe(aChaveMDFe, "110112", aSequenciaEvento, ComFuso(aDHEvento, aFusoHorario),
                    "<evEncMDFe><descEvento>Encerramento</descEvento><nProt>" +
                        EscapadoCTe(aNumProtocolo) + "</nProt><dtEnc>" +
                        EscapadoCTe(aDataEncerramento) + "</dtEnc><cUF>" +
                        EscapadoCTe(aCodUFEncerramento) + "</cUF><cMun>" +
                        EscapadoCTe(aCodMunicipioEncerramento) + "</cMun>" +
                        // The flag's value decides: "0" or nothing is the emitter's own closing.
                        (rtl::StrToIntDef(rtl::Trim(aEncPorTerceiro), 0) == 1
                             ? "<indEncPorTerceiro>1</indEncPorTerceiro>"
                             : std::string()) +
                        "</evEncMDFe>");
}

std::string TspdMDFe::StatusDoServicoMDFe() {
  const std::string mensagem =
      std::string("<consStatServMDFe xmlns=\"") + kNamespaceMDFe + "\" versao=\"3.00\"><tpAmb>" +
      std::to_string(TpAmb(Ambiente)) + "</tpAmb><xServ>STATUS</xServ></consStatServMDFe>";
  // The contingency server of the manifests is the national one of SVRS.
  const std::string url = ModoOperacao == TModoOperacao::moContingencia
                              ? UrlServico("MDFeStatusServico", "SVC-RS")
                              : UrlServico("MDFeStatusServico", "RS");
  return ChamaMDFe(*this, url, "MDFeStatusServico", "mdfeStatusServicoMDF", mensagem);
}

}  // namespace edockit
