// The fake authority's national distribution of documents and the CT-e taker's disagreement.
#include <zlib.h>

#include <pugixml.hpp>

#include <algorithm>
#include <map>

#include "platform/net/Base64.h"
#include "host/servidores/FakeSefaz.h"

namespace testsupport {

namespace {

constexpr const char* kMomento = "2024-05-10T14:30:00-03:00";

// The text of the first element along a path of local names, anywhere in the document.
std::string Valor(const pugi::xml_node& raiz, std::initializer_list<const char*> caminho) {
  std::string xpath = "/";
  for (const char* nome : caminho) xpath += "/*[local-name()='" + std::string(nome) + "']";
  const pugi::xpath_node n = raiz.select_node(("(" + xpath + ")[1]").c_str());
  return n ? std::string(n.node().child_value()) : std::string();
}

std::string Nsu(long long numero) {
  const std::string n = std::to_string(numero);
  return std::string(15 - n.size(), '0') + n;
}

std::string Motivo(const std::string& cStat) {
  static const std::map<std::string, std::string> kMotivos = {
      {"137", "Nenhum documento localizado"},
      {"138", "Documento localizado"},
      {"633",
       "Rejeição: NF-e indisponível para download devido a ausência de Manifestação do "
       "Destinatário"},
      {"640", "Rejeição: CNPJ/CPF do interessado não possui permissão para consultar esta NF-e"},
      {"653", "Rejeição: NF-e cancelada, arquivo indisponível para download"},
      {"654", "Rejeição: NF-e denegada, arquivo indisponível para download"},
      {"656", "Rejeição: Consumo Indevido"}};
  auto it = kMotivos.find(cStat);
  return it == kMotivos.end() ? std::string("Rejeição") : it->second;
}

std::string DocZip(const std::string& nsu, const std::string& schema, const std::string& xml) {
  return "<docZip NSU=\"" + nsu + "\" schema=\"" + schema + "\">" + FakeSefaz::CompactaDocZip(xml) +
         "</docZip>";
}

std::string Retorno(const char* familia, const char* versao, const std::string& cStat,
                    const std::string& ultNSU, const std::string& maxNSU,
                    const std::string& documentos) {
  return std::string("<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/") + familia +
         "\" versao=\"" + versao + "\"><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cStat>" + cStat +
         "</cStat><xMotivo>" + Motivo(cStat) + "</xMotivo><dhResp>" + kMomento +
         "</dhResp><ultNSU>" + ultNSU + "</ultNSU><maxNSU>" + maxNSU + "</maxNSU>" +
         (documentos.empty() ? std::string()
                             : "<loteDistDFeInt>" + documentos + "</loteDistDFeInt>") +
         "</retDistDFeInt>";
}

// The summary the national service gives of an NF-e before its recipient manifested.
std::string ResumoNFe(const std::string& chave, const std::string& xmlProc,
                      const std::string& protocolo) {
  pugi::xml_document doc;
  doc.load_string(xmlProc.c_str());
  const pugi::xml_node r = doc;
  auto ou = [](const std::string& v, const std::string& padrao) { return v.empty() ? padrao : v; };
  return "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>" + chave +
         "</chNFe><CNPJ>" + ou(Valor(r, {"emit", "CNPJ"}), chave.substr(6, 14)) + "</CNPJ><xNome>" +
         ou(Valor(r, {"emit", "xNome"}), "EMITENTE") + "</xNome><IE>" +
         ou(Valor(r, {"emit", "IE"}), "ISENTO") + "</IE><dhEmi>" +
         ou(Valor(r, {"ide", "dhEmi"}), kMomento) + "</dhEmi><tpNF>" +
         ou(Valor(r, {"ide", "tpNF"}), "1") + "</tpNF><vNF>" +
         ou(Valor(r, {"ICMSTot", "vNF"}), "0.00") + "</vNF><digVal>" +
         ou(Valor(r, {"infProt", "digVal"}), "AAAA") + "</digVal><dhRecbto>" +
         ou(Valor(r, {"infProt", "dhRecbto"}), kMomento) + "</dhRecbto><nProt>" + protocolo +
         "</nProt><cSitNFe>1</cSitNFe></resNFe>";
}

}  // namespace

std::string FakeSefaz::CompactaDocZip(const std::string& xml) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string gz(deflateBound(&z, static_cast<uLong>(xml.size())) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(xml.data()));
  z.avail_in = static_cast<uInt>(xml.size());
  z.next_out = reinterpret_cast<Bytef*>(gz.data());
  z.avail_out = static_cast<uInt>(gz.size());
  deflate(&z, Z_FINISH);
  gz.resize(z.total_out);
  deflateEnd(&z);
  return net::Base64Encode(gz);
}

void FakeSefaz::SimulaDistribuicao() {
  Responde("NFeDistribuicaoDFe", [this](const TPedidoSefaz& p) { return DistribuiNFe(p); });
  Responde("CTeDistribuicaoDFe", [this](const TPedidoSefaz& p) { return DistribuiCTe(p); });
}

void FakeSefaz::ArmazenaNFeDestinada(const std::string& chave, const std::string& xmlProc,
                                     const std::string& cnpjDestinatario) {
  pugi::xml_document doc;
  doc.load_string(xmlProc.c_str());
  std::string protocolo = Valor(doc, {"protNFe", "infProt", "nProt"});
  std::lock_guard<std::mutex> trava(mutex_);
  if (protocolo.empty()) protocolo = "1432400" + Nsu(++sequencia_).substr(7);
  protocolos_[chave] = protocolo;
  destinatarios_[chave] = cnpjDestinatario;
  nfeDestinadas_[chave] = {xmlProc, cnpjDestinatario, ""};
}

void FakeSefaz::ExigeManifestacaoParaDownload(bool exige) {
  std::lock_guard<std::mutex> trava(mutex_);
  exigeManifestacao_ = exige;
}

std::string FakeSefaz::ArmazenaCTeDestinado(const std::string& chave, const std::string& xmlProc,
                                            const std::string& cnpjTomador,
                                            const std::string& nsuDado) {
  pugi::xml_document doc;
  doc.load_string(xmlProc.c_str());
  std::string protocolo = Valor(doc, {"protCTe", "infProt", "nProt"});
  std::lock_guard<std::mutex> trava(mutex_);
  if (protocolo.empty()) protocolo = "1432400" + Nsu(++sequencia_).substr(7);
  protocolosCTe_[chave] = protocolo;
  if (!nsuDado.empty()) nsu_ = std::max(nsu_, std::stoll(nsuDado));
  const std::string nsu = nsuDado.empty() ? Nsu(++nsu_) : Nsu(std::stoll(nsuDado));
  cteDestinados_[nsu] = {xmlProc, cnpjTomador, nsu};
  return nsu;
}

void FakeSefaz::ForcaRespostaDistribuicao(const std::string& cStat) {
  std::lock_guard<std::mutex> trava(mutex_);
  statusForcado_ = cStat;
}

void FakeSefaz::RegistraDesacordo(const std::string& chave, const std::string& protocolo) {
  std::lock_guard<std::mutex> trava(mutex_);
  if (protocolo.empty()) {
    desacordoVigente_.erase(chave);
    desacordos_[chave].push_back("610111");
    return;
  }
  desacordoVigente_[chave] = protocolo;
  desacordos_[chave].push_back("610110");
}

std::vector<std::string> FakeSefaz::Desacordos(const std::string& chave) const {
  std::lock_guard<std::mutex> trava(mutex_);
  auto it = desacordos_.find(chave);
  return it == desacordos_.end() ? std::vector<std::string>() : it->second;
}

std::string FakeSefaz::DistribuiNFe(const TPedidoSefaz& p) {
  pugi::xml_document doc;
  doc.load_string(p.Mensagem.c_str());
  const std::string cnpj = Valor(doc, {"distDFeInt", "CNPJ"});
  const std::string chave = Valor(doc, {"consChNFe", "chNFe"});
  std::lock_guard<std::mutex> trava(mutex_);
  const std::string nada = Nsu(0);
  if (!statusForcado_.empty()) return Retorno("nfe", "1.01", statusForcado_, nada, nada, "");
  auto destinatario = destinatarios_.find(chave);
  if (destinatario == destinatarios_.end()) return Retorno("nfe", "1.01", "137", nada, nada, "");
  if (destinatario->second != cnpj) return Retorno("nfe", "1.01", "640", nada, nada, "");
  if (canceladas_.count(chave)) return Retorno("nfe", "1.01", "653", nada, nada, "");
  if (denegadas_.count(chave)) return Retorno("nfe", "1.01", "654", nada, nada, "");
  auto m = manifestacoes_.find(chave);
  const bool manifestada = m != manifestacoes_.end() && !m->second.empty();
  if (!manifestada && exigeManifestacao_) return Retorno("nfe", "1.01", "633", nada, nada, "");
  std::string& nsu = nsuNFe_[chave];
  if (nsu.empty()) nsu = Nsu(++nsu_);
  auto held = nfeDestinadas_.find(chave);
  const std::string xml = held == nfeDestinadas_.end() ? std::string() : held->second.Xml;
  const std::string documento =
      manifestada && !xml.empty()
          ? DocZip(nsu, "procNFe_v4.00.xsd", xml)
          : DocZip(nsu, "resNFe_v1.01.xsd", ResumoNFe(chave, xml, protocolos_[chave]));
  return Retorno("nfe", "1.01", "138", nsu, Nsu(nsu_), documento);
}

std::string FakeSefaz::DistribuiCTe(const TPedidoSefaz& p) {
  pugi::xml_document doc;
  doc.load_string(p.Mensagem.c_str());
  const std::string cnpj = Valor(doc, {"distDFeInt", "CNPJ"});
  const std::string especifico = Valor(doc, {"consNSU", "NSU"});
  const std::string ultimo = Valor(doc, {"distNSU", "ultNSU"});
  std::lock_guard<std::mutex> trava(mutex_);
  const std::string pedido = especifico.empty() ? ultimo : especifico;
  if (!statusForcado_.empty()) return Retorno("cte", "1.00", statusForcado_, pedido, pedido, "");
  std::string documentos, ultNSU = pedido;
  int quantos = 0;
  for (const auto& [nsu, cte] : cteDestinados_) {
    if (cte.Cnpj != cnpj) continue;
    if (especifico.empty() ? nsu <= ultimo || quantos == 50 : nsu != especifico) continue;
    pugi::xml_document proc;
    proc.load_string(cte.Xml.c_str());
    const std::string versao = proc.document_element().attribute("versao").value();
    documentos += DocZip(nsu, "procCTe_v" + (versao.empty() ? "4.00" : versao) + ".xsd", cte.Xml);
    ultNSU = nsu;
    ++quantos;
  }
  const std::string maxNSU = cteDestinados_.empty() ? pedido : cteDestinados_.rbegin()->first;
  return Retorno("cte", "1.00", documentos.empty() ? "137" : "138", ultNSU, maxNSU, documentos);
}

std::string FakeSefaz::Desacordo(const TPedidoSefaz& p) {
  pugi::xml_document doc;
  doc.load_string(p.Mensagem.c_str());
  const std::string chave = Valor(doc, {"infEvento", "chCTe"});
  const std::string tipo = Valor(doc, {"infEvento", "tpEvento"});
  const std::string sequencia = Valor(doc, {"infEvento", "nSeqEvento"});
  const std::string protocoloDesacordo = Valor(doc, {"evCancPrestDesacordo", "nProtEvPrestDes"});
  std::string cStat = "135", xMotivo = "Evento registrado e vinculado a CT-e", protocolo;
  {
    std::lock_guard<std::mutex> trava(mutex_);
    auto vigente = desacordoVigente_.find(chave);
    if (!p.Assinada || !p.AssinaturaValida) {
      cStat = "297";
      xMotivo = "Rejeição: Assinatura difere do calculado";
    } else if (!protocolosCTe_.count(chave)) {
      cStat = "217";
      xMotivo = "Rejeição: CT-e não consta na base de dados da SEFAZ";
    } else if (tipo == "610110" && vigente != desacordoVigente_.end()) {
      cStat = "631";
      xMotivo = "Rejeição: Duplicidade de evento";
    } else if (tipo == "610111" &&
               (vigente == desacordoVigente_.end() || vigente->second != protocoloDesacordo)) {
      cStat = "866";
      xMotivo =
          "Rejeição: Protocolo do evento a ser cancelado não existe, não está associado ao CTe "
          "ou já está cancelado";
    } else {
      protocolo = "1352400" + Nsu(++sequencia_).substr(7);
      if (tipo == "610110")
        desacordoVigente_[chave] = protocolo;
      else
        desacordoVigente_.erase(vigente);
      desacordos_[chave].push_back(tipo);
    }
  }
  return "<retEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><infEvento>"
         "<tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cOrgao>" +
         chave.substr(0, std::min<size_t>(2, chave.size())) + "</cOrgao><cStat>" + cStat +
         "</cStat><xMotivo>" + xMotivo + "</xMotivo><chCTe>" + chave + "</chCTe><tpEvento>" + tipo +
         "</tpEvento><nSeqEvento>" + sequencia +
         "</nSeqEvento><dhRegEvento>2024-05-11T09:15:00-03:00</dhRegEvento>" +
         (protocolo.empty() ? std::string() : "<nProt>" + protocolo + "</nProt>") +
         "</infEvento></retEventoCTe>";
}

}  // namespace testsupport
