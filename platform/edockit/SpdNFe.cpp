#include "platform/edockit/SpdNFe.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/edockit/Assinatura.h"
#include "platform/edockit/ConverteTx2.h"
#include "platform/edockit/Sefaz.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/XmlDom.h"

namespace edockit {

namespace {

constexpr const char* kNFe = "http://www.portalfiscal.inf.br/nfe";

std::string Abre(const char* raiz, const char* versao) {
  return std::string("<") + raiz + " xmlns=\"" + kNFe + "\" versao=\"" + versao + "\">";
}

std::string TextoFilho(xml::Node n, std::string_view nome) {
  for (xml::Node c = n.FirstChild(); c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == nome) {
      xml::Node t = c.FirstChild();
      return t && t.IsTextLike() ? std::string(t.Value()) : std::string();
    }
  return {};
}

xml::Node Filho(xml::Node n, std::string_view nome) {
  for (xml::Node c = n.FirstChild(); c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == nome) return c;
  return {};
}

std::string Escapado(const std::string& texto) {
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

std::string Zeros(const std::string& texto, size_t tamanho) {
  return texto.size() >= tamanho ? texto : std::string(tamanho - texto.size(), '0') + texto;
}

}  // namespace

TspdNFe::TspdNFe() : TspdComponente("NFe") {
  VersaoManual = "vm60";
  DanfeSettings.FraseContingencia =
      "Danfe em contingência - Impresso em decorrência de problemas técnicos";
  DanfeSettings.FraseHomologacao = "SEM VALOR FISCAL";
}

std::string TspdNFe::ConverterLoteParaXml(const std::string& texto, TTipoLayout,
                                          const std::string&) {
  std::string minusculo = texto;
  for (char& c : minusculo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ignorarModo_ = minusculo.find("ignorarmodo=true") != std::string::npos;
  return ConverteLoteTx2ParaXml(texto);
}

std::string TspdNFe::AssinarNota(const std::string& xml) {
  return AssinaXml(xml, "infNFe", AbreCertificado(CaminhoCertificado, SenhaCertificado),
                   SenhaCertificado);
}

void TspdNFe::ValidarLote(const std::string& xmlAssinado) {
  const std::string esquema = DiretorioEsquemas + "/enviNFe_v4.00.xsd";
  if (DiretorioEsquemas.empty() || !std::filesystem::exists(esquema)) {
    // Without the published package: what the layout itself fixes.
    VerificaEstruturaLote(xmlAssinado);
    return;
  }
  ValidaXml(xmlAssinado, esquema);
}

std::string TspdNFe::EnviarNF(const std::string& lote, const std::string& xmlAssinado,
                              bool sincrono) {
  ValidarLote(xmlAssinado);
  xml::Document doc;
  doc.LoadFromString(xmlAssinado);
  const xml::Node envi = doc.DocumentElement();
  if (!envi || envi.LocalName() != "enviNFe")
    throw rtl::Exception("O lote a enviar não é um enviNFe.");
  std::string mensagem = Abre("enviNFe", "4.00") + "<idLote>" + lote + "</idLote><indSinc>" +
                         (sincrono ? "1" : "0") + "</indSinc>";
  std::map<std::string, std::string> notas;
  for (xml::Node n = envi.FirstChild(); n; n = n.NextSibling()) {
    if (!n.IsElement() || n.LocalName() != "NFe") continue;
    const std::string nfe = n.Xml();
    mensagem += nfe;
    std::string id(Filho(n, "infNFe").FindAttribute("Id").Value());
    if (id.rfind("NFe", 0) == 0) id = id.substr(3);
    notas[id] = nfe;
  }
  mensagem += "</enviNFe>";
  const bool epec = ModoOperacao == TModoOperacao::moEPEC && !ignorarModo_;
  ignorarModo_ = false;
  if (epec) {
    const std::string resposta = EnviarEpec(lote, notas);
    for (auto& [chave, nfe] : notas) enviadas_[chave] = std::move(nfe);
    return resposta;
  }
  const std::string resposta = ChamaServico(*this, UrlServico("NFeAutorizacao"), "NFeAutorizacao4",
                                            "nfeAutorizacaoLote", mensagem);
  for (auto& [chave, nfe] : notas) enviadas_[chave] = std::move(nfe);
  return resposta;
}

std::string TspdNFe::ConsultarRecibo(const std::string& recibo) {
  if (auto epec = recibosEpec_.find(recibo); epec != recibosEpec_.end()) return epec->second;
  const std::string mensagem = Abre("consReciNFe", "4.00") + "<tpAmb>" +
                               std::to_string(TpAmb(Ambiente)) + "</tpAmb><nRec>" + recibo +
                               "</nRec></consReciNFe>";
  const std::string resposta =
      ChamaServico(*this, UrlServico("NFeRetAutorizacao"), "NFeRetAutorizacao4",
                   "nfeRetAutorizacaoLote", mensagem);
  xml::Document doc;
  doc.LoadFromString(resposta);
  for (xml::Node p = doc.DocumentElement().FirstChild(); p; p = p.NextSibling()) {
    if (!p.IsElement() || p.LocalName() != "protNFe") continue;
    const xml::Node inf = Filho(p, "infProt");
    const std::string chave = TextoFilho(inf, "chNFe");
    const std::string cStat = TextoFilho(inf, "cStat");
    auto nota = enviadas_.find(chave);
    if ((cStat != "100" && cStat != "150") || nota == enviadas_.end() ||
        DiretorioXmlDestinatario.empty())
      continue;
    std::filesystem::create_directories(DiretorioXmlDestinatario);
    std::ofstream arquivo(DiretorioXmlDestinatario + "/" + chave + "-nfe.xml", std::ios::binary);
    arquivo << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << Abre("nfeProc", "4.00")
            << nota->second << p.Xml() << "</nfeProc>";
    if (!arquivo)
      throw rtl::Exception("Não foi possível gravar o XML autorizado em " +
                           DiretorioXmlDestinatario);
  }
  return resposta;
}

namespace {

// "yyyy-mm-ddThh:mm:ss-03:00" of now, in the machine's zone.
std::string AgoraComFuso() {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  char texto[40];
  std::strftime(texto, sizeof texto, "%Y-%m-%dT%H:%M:%S%z", &local);
  std::string s = texto;
  s.insert(s.size() - 2, ":");
  return s;
}

xml::Node Caminho(xml::Node n, std::initializer_list<std::string_view> nomes) {
  for (std::string_view nome : nomes) n = n ? Filho(n, nome) : n;
  return n;
}

std::string TextoEm(xml::Node n, std::initializer_list<std::string_view> nomes) {
  xml::Node alvo = Caminho(n, nomes);
  if (!alvo) return {};
  xml::Node t = alvo.FirstChild();
  return t && t.IsTextLike() ? std::string(t.Value()) : std::string();
}

}  // namespace

std::string TspdNFe::EnviarEpec(const std::string& lote,
                                const std::map<std::string, std::string>& notas) {
  const TCertificado certificado = AbreCertificado(CaminhoCertificado, SenhaCertificado);
  const std::string tpAmb = std::to_string(TpAmb(Ambiente));
  std::string protocolos;
  for (const auto& [chave, nfe] : notas) {
    xml::Document doc;
    doc.LoadFromString(nfe);
    const xml::Node inf = Filho(doc.DocumentElement(), "infNFe");
    const xml::Node dest = Filho(inf, "dest");
    std::string documentoDest;
    for (const char* campo : {"CNPJ", "CPF", "idEstrangeiro"}) {
      const std::string v = TextoEm(dest, {campo});
      if (Filho(dest, campo)) {
        documentoDest = std::string("<") + campo + ">" + v + "</" + campo + ">";
        break;
      }
    }
    const std::string ieDest = TextoEm(dest, {"IE"});
    std::string ufDest = TextoEm(dest, {"enderDest", "UF"});
    const std::string evento =
        "<evento xmlns=\"" + std::string(kNFe) + "\" versao=\"1.00\"><infEvento Id=\"ID110140" +
        chave + "01\"><cOrgao>91</cOrgao><tpAmb>" + tpAmb + "</tpAmb><CNPJ>" +
        TextoEm(inf, {"emit", "CNPJ"}) + "</CNPJ><chNFe>" + chave + "</chNFe><dhEvento>" +
        AgoraComFuso() +
        "</dhEvento><tpEvento>110140</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00"
        "</verEvento><detEvento versao=\"1.00\"><descEvento>EPEC</descEvento><cOrgaoAutor>" +
        chave.substr(0, 2) + "</cOrgaoAutor><tpAutor>1</tpAutor><verAplic>" +
        TextoEm(inf, {"ide", "verProc"}) + "</verAplic><dhEmi>" + TextoEm(inf, {"ide", "dhEmi"}) +
        "</dhEmi><tpNF>" + TextoEm(inf, {"ide", "tpNF"}) + "</tpNF><IE>" +
        TextoEm(inf, {"emit", "IE"}) + "</IE><dest><UF>" + ufDest + "</UF>" + documentoDest +
        (ieDest.empty() ? std::string() : "<IE>" + ieDest + "</IE>") + "<vNF>" +
        TextoEm(inf, {"total", "ICMSTot", "vNF"}) + "</vNF><vICMS>" +
        TextoEm(inf, {"total", "ICMSTot", "vICMS"}) + "</vICMS><vST>" +
        TextoEm(inf, {"total", "ICMSTot", "vST"}) +
        "</vST></dest></detEvento></infEvento></evento>";
    xml::Document assinado;
    assinado.LoadFromString(AssinaXml(evento, "infEvento", certificado, SenhaCertificado));
    const std::string mensagem = Abre("envEvento", "1.00") + "<idLote>" + lote + "</idLote>" +
                                 assinado.DocumentElement().Xml() + "</envEvento>";
    const std::string resposta = ChamaServico(*this, UrlServico("NFeRecepcaoEvento", "AN"),
                                              "NFeRecepcaoEvento4", "nfeRecepcaoEvento", mensagem);
    xml::Document ret;
    ret.LoadFromString(resposta);
    std::string cStat = TextoEm(ret.DocumentElement(), {"retEvento", "infEvento", "cStat"});
    std::string xMotivo = TextoEm(ret.DocumentElement(), {"retEvento", "infEvento", "xMotivo"});
    const std::string nProt = TextoEm(ret.DocumentElement(), {"retEvento", "infEvento", "nProt"});
    if (cStat.empty()) {  // the lot itself refused
      cStat = TextoEm(ret.DocumentElement(), {"cStat"});
      xMotivo = TextoEm(ret.DocumentElement(), {"xMotivo"});
    }
    if (cStat == "135" || cStat == "136") {
      cStat = "124";
      xMotivo = "124 - EPEC recebido pelo Sistema de Registro de Eventos: " + xMotivo;
    }
    protocolos += "<protNFe versao=\"4.00\"><infProt><tpAmb>" + tpAmb +
                  "</tpAmb><verAplic>EPEC</verAplic><chNFe>" + chave + "</chNFe><dhRecbto>" +
                  TextoEm(ret.DocumentElement(), {"retEvento", "infEvento", "dhRegEvento"}) +
                  "</dhRecbto><nProt>" + nProt + "</nProt><cStat>" + cStat + "</cStat><xMotivo>" +
                  Escapado(xMotivo) + "</xMotivo></infProt></protNFe>";
  }
  // A receipt number of the authority's form (15 digits), unique within the component.
  char recibo[24];
  std::snprintf(recibo, sizeof recibo, "91%013zu", recibosEpec_.size() + 1);
  recibosEpec_[recibo] = Abre("retConsReciNFe", "4.00") + "<tpAmb>" + tpAmb +
                         "</tpAmb><verAplic>EPEC</verAplic><nRec>" + std::string(recibo) +
                         "</nRec><cStat>104</cStat><xMotivo>Lote processado</xMotivo>" +
                         protocolos + "</retConsReciNFe>";
  return Abre("retEnviNFe", "4.00") + "<tpAmb>" + tpAmb +
         "</tpAmb><verAplic>EPEC</verAplic><cStat>103</cStat><xMotivo>Lote recebido com sucesso"
         "</xMotivo><infRec><nRec>" +
         std::string(recibo) + "</nRec><tMed>0</tMed></infRec></retEnviNFe>";
}

std::string TspdNFe::ConsultarNF(const std::string& chave) {
  const std::string mensagem =
      Abre("consSitNFe", "4.00") + "<tpAmb>" + std::to_string(TpAmb(Ambiente)) +
      "</tpAmb><xServ>CONSULTAR</xServ><chNFe>" + chave + "</chNFe></consSitNFe>";
  return ChamaServico(*this, UrlServico("NFeConsultaProtocolo"), "NFeConsultaProtocolo4",
                      "nfeConsultaNF", mensagem);
}

std::string TspdNFe::StatusDoServico() {
  const std::string mensagem =
      Abre("consStatServ", "4.00") + "<tpAmb>" + std::to_string(TpAmb(Ambiente)) + "</tpAmb><cUF>" +
      std::to_string(CodigoUF(UF)) + "</cUF><xServ>STATUS</xServ></consStatServ>";
  return ChamaServico(*this, UrlServico("NFeStatusServico"), "NFeStatusServico4",
                      "nfeStatusServicoNF", mensagem);
}

std::string TspdNFe::ConsultarCadastro(const std::string& documento, const std::string& tipo,
                                       const std::string& uf) {
  if (tipo != "CNPJ" && tipo != "CPF" && tipo != "IE")
    throw rtl::Exception("Tipo de documento inválido para a consulta de cadastro: " + tipo);
  const std::string mensagem = Abre("ConsCad", "2.00") + "<infCons><xServ>CONS-CAD</xServ><UF>" +
                               Escapado(uf) + "</UF><" + tipo + ">" + Escapado(documento) + "</" +
                               tipo + "></infCons></ConsCad>";
  return ChamaServico(*this, UrlServico("NFeConsultaCadastro", uf), "CadConsultaCadastro4",
                      "consultaCadastro", mensagem);
}

std::string TspdNFe::CancelarNFeEvento(const std::string& chave, const std::string& protocolo,
                                       const std::string& lote, const std::string& fusoHorario,
                                       int sequencia, const std::string& dataHoraEvento,
                                       const std::string& justificativa) {
  if (chave.size() != 44) throw rtl::Exception("Chave de acesso inválida: " + chave);
  char seq[8];
  std::snprintf(seq, sizeof seq, "%02d", sequencia);
  const std::string dhEvento =
      dataHoraEvento.size() > 19 ? dataHoraEvento : dataHoraEvento + fusoHorario;
  const std::string evento =
      "<evento xmlns=\"" + std::string(kNFe) + "\" versao=\"1.00\"><infEvento Id=\"ID110111" +
      chave + seq + "\"><cOrgao>" + chave.substr(0, 2) + "</cOrgao><tpAmb>" +
      std::to_string(TpAmb(Ambiente)) + "</tpAmb><CNPJ>" + CNPJ + "</CNPJ><chNFe>" + chave +
      "</chNFe><dhEvento>" + dhEvento + "</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>" +
      std::to_string(sequencia) +
      "</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\"><descEvento>"
      "Cancelamento</descEvento><nProt>" +
      protocolo + "</nProt><xJust>" + Escapado(justificativa) +
      "</xJust></detEvento></infEvento></evento>";
  const std::string assinado = AssinaXml(
      evento, "infEvento", AbreCertificado(CaminhoCertificado, SenhaCertificado), SenhaCertificado);
  xml::Document docEvento;
  docEvento.LoadFromString(assinado);
  const std::string eventoAssinado = docEvento.DocumentElement().Xml();
  const std::string mensagem =
      Abre("envEvento", "1.00") + "<idLote>" + lote + "</idLote>" + eventoAssinado + "</envEvento>";
  const std::string resposta = ChamaServico(*this, UrlServico("NFeRecepcaoEvento"),
                                            "NFeRecepcaoEvento4", "nfeRecepcaoEvento", mensagem);
  xml::Document doc;
  doc.LoadFromString(resposta);
  for (xml::Node r = doc.DocumentElement().FirstChild(); r; r = r.NextSibling()) {
    if (!r.IsElement() || r.LocalName() != "retEvento") continue;
    const std::string cStat = TextoFilho(Filho(r, "infEvento"), "cStat");
    if ((cStat != "135" && cStat != "136" && cStat != "155") || DiretorioXmlDestinatario.empty())
      continue;
    std::filesystem::create_directories(DiretorioXmlDestinatario);
    std::ofstream arquivo(DiretorioXmlDestinatario + "/" + chave + "-caneve.xml", std::ios::binary);
    arquivo << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << Abre("procEventoNFe", "1.00")
            << eventoAssinado << r.Xml() << "</procEventoNFe>";
  }
  return resposta;
}

std::string TspdNFe::EnviarManifestacaoDestinatario(int tipoEvento, const std::string& chave,
                                                    const std::string& orgao,
                                                    const std::string& fusoHorario, int sequencia,
                                                    const std::string& dataHoraEvento,
                                                    const std::string& justificativa,
                                                    const std::string& cnpj) {
  struct Evento {
    const char* codigo;
    const char* descricao;  // the published texts carry no accents
  };
  static constexpr Evento kEventos[] = {{"210200", "Confirmacao da Operacao"},
                                        {"210210", "Ciencia da Operacao"},
                                        {"210220", "Desconhecimento da Operacao"},
                                        {"210240", "Operacao nao Realizada"}};
  if (tipoEvento < 1 || tipoEvento > 4)
    throw rtl::Exception("Tipo de manifestação do destinatário inválido: " +
                         std::to_string(tipoEvento));
  if (chave.size() != 44) throw rtl::Exception("Chave de acesso inválida: " + chave);
  const Evento& e = kEventos[tipoEvento - 1];
  char seq[8];
  std::snprintf(seq, sizeof seq, "%02d", sequencia);
  const std::string dhEvento =
      dataHoraEvento.size() > 19 ? dataHoraEvento : dataHoraEvento + fusoHorario;
  std::string det = std::string("<detEvento versao=\"1.00\"><descEvento>") + e.descricao +
                    "</descEvento>";
  if (tipoEvento == 4) det += "<xJust>" + Escapado(justificativa) + "</xJust>";
  det += "</detEvento>";
  const std::string evento = "<evento xmlns=\"" + std::string(kNFe) +
                             "\" versao=\"1.00\"><infEvento Id=\"ID" + e.codigo + chave + seq +
                             "\"><cOrgao>" + orgao + "</cOrgao><tpAmb>" +
                             std::to_string(TpAmb(Ambiente)) + "</tpAmb><CNPJ>" + cnpj +
                             "</CNPJ><chNFe>" + chave + "</chNFe><dhEvento>" + dhEvento +
                             "</dhEvento><tpEvento>" + e.codigo + "</tpEvento><nSeqEvento>" +
                             std::to_string(sequencia) +
                             "</nSeqEvento><verEvento>1.00</verEvento>" + det +
                             "</infEvento></evento>";
  const std::string assinado = AssinaXml(
      evento, "infEvento", AbreCertificado(CaminhoCertificado, SenhaCertificado), SenhaCertificado);
  xml::Document docEvento;
  docEvento.LoadFromString(assinado);
  const std::string mensagem = Abre("envEvento", "1.00") + "<idLote>" + std::to_string(sequencia) +
                               "</idLote>" + docEvento.DocumentElement().Xml() + "</envEvento>";
  // The recipient's events are registered by the national service, whatever the state.
  return ChamaServico(*this, UrlServico("NFeRecepcaoEvento", "AN"), "NFeRecepcaoEvento4",
                      "nfeRecepcaoEvento", mensagem);
}

void TspdNFe::ExportarDanfe(const std::string&, const std::string& xml,
                            const std::string& arquivoPdf, const std::string& modelo) {
  if (!GeradorDanfe) throw rtl::Exception("Impressão do DANFE não configurada no componente.");
  TImpressaoSettings s = DanfeSettings;
  if (!modelo.empty()) s.ArquivoTemplate = modelo;
  GeradorDanfe(xml, arquivoPdf, s);
}

void TspdNFe::ImprimirDanfe(const std::string&, const std::string& xml, const std::string& modelo,
                            const std::string& impressora) {
  if (!ImpressorDanfe) throw rtl::Exception("Impressão do DANFE não configurada no componente.");
  TImpressaoSettings s = DanfeSettings;
  if (!modelo.empty()) s.ArquivoTemplate = modelo;
  ImpressorDanfe(xml, s, impressora);
}

void TspdNFe::EnviarNotaDestinatarioAnexos(const std::string& arquivoPdf,
                                           const std::string& arquivoXml) {
  EnviaEmailComAnexos(EmailSettings, {arquivoPdf, arquivoXml}, "NF-e");
}

std::string TspdNFe::InutilizarNF(const std::string& ano, const std::string& cnpj,
                                  const std::string& modelo, const std::string& serie,
                                  const std::string& numeroInicial, const std::string& numeroFinal,
                                  const std::string& justificativa) {
  const std::string cUF = std::to_string(CodigoUF(UF));
  const std::string id = "ID" + cUF + ano + cnpj + modelo + Zeros(serie, 3) +
                         Zeros(numeroInicial, 9) + Zeros(numeroFinal, 9);
  const std::string inut =
      Abre("inutNFe", "4.00") + "<infInut Id=\"" + id + "\"><tpAmb>" +
      std::to_string(TpAmb(Ambiente)) + "</tpAmb><xServ>INUTILIZAR</xServ><cUF>" + cUF +
      "</cUF><ano>" + ano + "</ano><CNPJ>" + cnpj + "</CNPJ><mod>" + modelo + "</mod><serie>" +
      serie + "</serie><nNFIni>" + numeroInicial + "</nNFIni><nNFFin>" + numeroFinal +
      "</nNFFin><xJust>" + Escapado(justificativa) + "</xJust></infInut></inutNFe>";
  const std::string assinado = AssinaXml(
      inut, "infInut", AbreCertificado(CaminhoCertificado, SenhaCertificado), SenhaCertificado);
  xml::Document doc;
  doc.LoadFromString(assinado);
  return ChamaServico(*this, UrlServico("NFeInutilizacao"), "NFeInutilizacao4", "nfeInutilizacaoNF",
                      doc.DocumentElement().Xml());
}

}  // namespace edockit
