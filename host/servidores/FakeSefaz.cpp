#include "host/servidores/FakeSefaz.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <sstream>

#include "host/servidores/ChaveAcesso.h"
#include "host/servidores/EnderecosSefaz.h"
#include "platform/edockit/Assinatura.h"

namespace testsupport {

namespace {

std::string NomeLocal(const char* nome) {
  std::string n = nome;
  const size_t p = n.find(':');
  return p == std::string::npos ? n : n.substr(p + 1);
}

pugi::xml_node Filho(pugi::xml_node pai, const char* local) {
  for (pugi::xml_node n : pai.children())
    if (n.type() == pugi::node_element && NomeLocal(n.name()) == local) return n;
  return {};
}

// The document family of a service ("nfe", "cte", "mdfe"), which names its SOAP elements.
std::string Familia(const std::string& servico) {
  if (servico.rfind("CTe", 0) == 0) return "cte";
  if (servico.rfind("MDFe", 0) == 0) return "mdfe";
  return "nfe";
}

std::string Envelope(const std::string& servico, const std::string& resposta) {
  const std::string f = Familia(servico);
  // The distribution's WSDL wraps its answer in the operation's response and result.
  const bool distribuicao = servico.find("DistribuicaoDFe") != std::string::npos;
  const std::string ns = "http://www.portalfiscal.inf.br/" + f + "/wsdl/" + servico +
                         (distribuicao ? "" : f == "nfe" ? "4" : f == "cte" ? "V4" : "");
  const std::string abre = distribuicao ? f + "DistDFeInteresseResponse xmlns=\"" + ns + "\"><" +
                                              f + "DistDFeInteresseResult"
                                        : f + "ResultMsg xmlns=\"" + ns + "\"";
  const std::string fecha = distribuicao ? f + "DistDFeInteresseResult></" + f +
                                               "DistDFeInteresseResponse"
                                         : f + "ResultMsg";
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
         "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
         "<soap12:Body><" + abre + ">" + resposta + "</" + fecha +
         "></soap12:Body></soap12:Envelope>";
}

// Each signature checked with the certificate its KeyInfo carries, as the authority does.
void VerificaAssinatura(TPedidoSefaz& p) {
  const size_t inicio = p.Mensagem.find("<X509Certificate>");
  if (p.Mensagem.find("<Signature") == std::string::npos) return;
  p.Assinada = true;
  if (inicio == std::string::npos) {
    p.MotivoAssinatura = "sem certificado";
    return;
  }
  const size_t fim = p.Mensagem.find("</X509Certificate>", inicio);
  std::string base64 = p.Mensagem.substr(inicio + 17, fim - inicio - 17);
  std::string pem = "-----BEGIN CERTIFICATE-----\n";
  for (size_t i = 0; i < base64.size(); i += 64) pem += base64.substr(i, 64) + "\n";
  pem += "-----END CERTIFICATE-----\n";
  p.AssinaturaValida = edockit::VerificaAssinaturas(p.Mensagem, pem, p.MotivoAssinatura);
}

std::string Texto(pugi::xml_node n) {
  return n ? std::string(n.child_value()) : std::string();
}

std::string Zeros(const std::string& v, size_t largura) {
  return v.size() >= largura ? v : std::string(largura - v.size(), '0') + v;
}

// CNPJ|mod|serie|nNF of a key: the number the key stands for.
std::string NumeroDaChave(const std::string& chave) {
  return chave.substr(6, 14) + "|" + chave.substr(20, 2) + "|" + chave.substr(22, 3) + "|" +
         chave.substr(25, 9);
}

constexpr const char* kNs = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

std::string Agora() {
  return "2024-05-10T14:30:00-03:00";
}

}  // namespace

std::string FakeSefaz::ChaveComDigito(const std::string& chave43) {
  return chave43 + DigitoChaveAcesso(chave43);
}

std::vector<std::string> FakeSefaz::Autorizadas() const {
  std::lock_guard<std::mutex> trava(mutex_);
  std::vector<std::string> r;
  for (const auto& [numero, chave] : autorizadas_) r.push_back(chave);
  return r;
}

void FakeSefaz::ConfereLote(const TPedidoSefaz& p) {
  pugi::xml_document doc;
  if (!doc.load_string(p.Mensagem.c_str())) return;
  const pugi::xml_node envi = doc.document_element();
  for (pugi::xml_node nfe : envi.children()) {
    if (NomeLocal(nfe.name()) != "NFe") continue;
    const pugi::xml_node inf = Filho(nfe, "infNFe");
    std::string id = inf.attribute("Id").value();
    if (id.rfind("NFe", 0) == 0) id = id.substr(3);
    std::ostringstream xml;
    nfe.print(xml, "", pugi::format_raw);
    // The signature of this document alone, with the certificate it carries.
    TPedidoSefaz so;
    so.Mensagem = xml.str();
    VerificaAssinatura(so);
    const pugi::xml_node ide = Filho(inf, "ide");
    const std::string dhEmi = Texto(Filho(ide, "dhEmi"));
    const std::string campos =
        Zeros(Texto(Filho(ide, "cUF")), 2) +
        (dhEmi.size() >= 7 ? dhEmi.substr(2, 2) + dhEmi.substr(5, 2) : std::string("????")) +
        Zeros(Texto(Filho(Filho(inf, "emit"), "CNPJ")), 14) + Texto(Filho(ide, "mod")) +
        Zeros(Texto(Filho(ide, "serie")), 3) + Zeros(Texto(Filho(ide, "nNF")), 9) +
        Texto(Filho(ide, "tpEmis")) + Zeros(Texto(Filho(ide, "cNF")), 8) + Texto(Filho(ide, "cDV"));
    std::lock_guard<std::mutex> trava(mutex_);
    rejeicoes_.erase(id);
    if (!so.Assinada || !so.AssinaturaValida) {
      rejeicoes_[id] = {"297", "Rejeição: Assinatura difere do calculado"};
    } else if (!ChaveAcessoValida(id)) {
      rejeicoes_[id] = {kCodigoChaveInvalida, kMotivoChaveInvalida};
    } else if (campos != id) {
      rejeicoes_[id] = {"502",
                        "Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à "
                        "concatenação dos campos correspondentes"};
    } else if (auto a = autorizadas_.find(NumeroDaChave(id));
               a != autorizadas_.end() && a->second != id) {
      rejeicoes_[id] = {"539",
                        "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso [chNFe: " +
                            a->second + "]"};
    }
  }
}

std::string FakeSefaz::AplicaRejeicoes(const std::string& resposta) {
  pugi::xml_document doc;
  if (!doc.load_string(resposta.c_str())) return resposta;
  bool mudou = false;
  std::lock_guard<std::mutex> trava(mutex_);
  for (pugi::xml_node prot : doc.document_element().children()) {
    if (NomeLocal(prot.name()) != "protNFe") continue;
    pugi::xml_node inf = Filho(prot, "infProt");
    const std::string chave = Texto(Filho(inf, "chNFe"));
    auto r = rejeicoes_.find(chave);
    if (r != rejeicoes_.end()) {
      Filho(inf, "cStat").text().set(r->second.cStat.c_str());
      Filho(inf, "xMotivo").text().set(r->second.xMotivo.c_str());
      if (pugi::xml_node n = Filho(inf, "nProt")) inf.remove_child(n);
      mudou = true;
    } else if (Texto(Filho(inf, "cStat")) == "100" && chave.size() == 44) {
      autorizadas_[NumeroDaChave(chave)] = chave;
      protocolos_[chave] = Texto(Filho(inf, "nProt"));
    }
  }
  if (!mudou) return resposta;
  std::ostringstream out;
  doc.document_element().print(out, "", pugi::format_raw);
  return out.str();
}

void FakeSefaz::RecebeNFe(const std::string& chave, const std::string& protocolo,
                          const std::string& cnpjDestinatario) {
  std::lock_guard<std::mutex> trava(mutex_);
  protocolos_[chave] = protocolo;
  destinatarios_[chave] = cnpjDestinatario;
}

void FakeSefaz::CancelaNFe(const std::string& chave) {
  std::lock_guard<std::mutex> trava(mutex_);
  canceladas_[chave] = "1352400" + Zeros(std::to_string(++sequencia_), 8);
}

void FakeSefaz::DenegaNFe(const std::string& chave) {
  std::lock_guard<std::mutex> trava(mutex_);
  denegadas_[chave] = true;
}

std::vector<std::string> FakeSefaz::Manifestacoes(const std::string& chave) const {
  std::lock_guard<std::mutex> trava(mutex_);
  auto it = manifestacoes_.find(chave);
  return it == manifestacoes_.end() ? std::vector<std::string>() : it->second;
}

void FakeSefaz::RegistraManifestacao(const std::string& chave, const std::string& tipo) {
  std::lock_guard<std::mutex> trava(mutex_);
  manifestacoes_[chave].push_back(tipo);
}

std::string FakeSefaz::Manifesta(const TPedidoSefaz& p) {
  pugi::xml_document doc;
  doc.load_string(p.Mensagem.c_str());
  const pugi::xml_node inf = Filho(Filho(doc.document_element(), "evento"), "infEvento");
  const std::string chave = Texto(Filho(inf, "chNFe"));
  const std::string tipo = Texto(Filho(inf, "tpEvento"));
  const std::string autor = Texto(Filho(inf, "CNPJ"));
  const std::string justificativa = Texto(Filho(Filho(inf, "detEvento"), "xJust"));
  static const std::map<std::string, std::string> kDescricoes = {
      {"210200", "Confirmacao da Operacao"},
      {"210210", "Ciencia da Operacao"},
      {"210220", "Desconhecimento da Operacao"},
      {"210240", "Operacao nao Realizada"}};
  std::string cStat = "135", xMotivo = "Evento registrado e vinculado a NF-e", protocolo;
  {
    std::lock_guard<std::mutex> trava(mutex_);
    auto d = destinatarios_.find(chave);
    auto registrados = manifestacoes_.find(chave);
    const bool repetido =
        registrados != manifestacoes_.end() &&
        std::find(registrados->second.begin(), registrados->second.end(), tipo) !=
            registrados->second.end();
    if (!p.Assinada || !p.AssinaturaValida) {
      cStat = "297";
      xMotivo = "Rejeição: Assinatura difere do calculado";
    } else if (Texto(Filho(inf, "cOrgao")) != "91") {
      cStat = "250";
      xMotivo = "Rejeição: UF diverge da UF autorizadora";
    } else if (!kDescricoes.count(tipo) ||
               Texto(Filho(Filho(inf, "detEvento"), "descEvento")) != kDescricoes.at(tipo) ||
               (tipo == "210240" && (justificativa.size() < 15 || justificativa.size() > 255))) {
      cStat = "225";
      xMotivo = "Rejeição: Falha no Schema XML do lote de NFe";
    } else if (d == destinatarios_.end()) {
      cStat = "494";
      xMotivo = "Rejeição: Chave de Acesso inexistente";
    } else if (d->second != autor) {
      cStat = "574";
      xMotivo = "Rejeição: O autor do evento diverge do destinatário da NF-e";
    } else if (canceladas_.count(chave) || denegadas_.count(chave)) {
      cStat = "650";
      xMotivo = "Rejeição: Evento de \"Confirmação da Operação\" para NF-e cancelada ou denegada";
    } else if (repetido) {
      cStat = "573";
      xMotivo = "Rejeição: Duplicidade de Evento";
    } else {
      protocolo = "9102400" + Zeros(std::to_string(++sequencia_), 8);
      manifestacoes_[chave].push_back(tipo);
    }
  }
  return "<retEnvEvento " + std::string(kNs) +
         " versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>"
         "<cOrgao>91</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo>"
         "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>"
         "<cOrgao>91</cOrgao><cStat>" +
         cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo><chNFe>" + chave +
         "</chNFe><tpEvento>" + tipo + "</tpEvento><xEvento>" +
         (kDescricoes.count(tipo) ? kDescricoes.at(tipo) : std::string()) +
         "</xEvento><nSeqEvento>1</nSeqEvento><CNPJDest>" + autor +
         "</CNPJDest><dhRegEvento>2024-05-11T09:15:00-03:00</dhRegEvento>" +
         (protocolo.empty() ? std::string() : "<nProt>" + protocolo + "</nProt>") +
         "</infEvento></retEvento></retEnvEvento>";
}

void FakeSefaz::SimulaAutorizacao() {
  Responde("NFeAutorizacao", [this](const TPedidoSefaz& p) {
    pugi::xml_document doc;
    doc.load_string(p.Mensagem.c_str());
    std::vector<std::string> chaves;
    for (pugi::xml_node nfe : doc.document_element().children()) {
      if (NomeLocal(nfe.name()) != "NFe") continue;
      std::string id = Filho(nfe, "infNFe").attribute("Id").value();
      chaves.push_back(id.rfind("NFe", 0) == 0 ? id.substr(3) : id);
    }
    std::string recibo;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      recibo = "43100000" + Zeros(std::to_string(++sequencia_), 7);
      lotes_[recibo] = chaves;
    }
    return "<retEnviNFe " + std::string(kNs) +
           " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cStat>103</cStat>"
           "<xMotivo>Lote recebido com sucesso</xMotivo><cUF>43</cUF><dhRecbto>" +
           Agora() + "</dhRecbto><infRec><nRec>" + recibo +
           "</nRec><tMed>1</tMed></infRec></retEnviNFe>";
  });
  Responde("NFeRetAutorizacao", [this](const TPedidoSefaz& p) {
    pugi::xml_document doc;
    doc.load_string(p.Mensagem.c_str());
    const std::string recibo = Texto(Filho(doc.document_element(), "nRec"));
    std::vector<std::string> chaves;
    long long base = 0;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      chaves = lotes_[recibo];
      base = sequencia_ * 100;
    }
    std::string r = "<retConsReciNFe " + std::string(kNs) +
                    " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><nRec>" + recibo +
                    "</nRec><cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>43</cUF>"
                    "<dhRecbto>" +
                    Agora() + "</dhRecbto>";
    int i = 0;
    for (const std::string& chave : chaves)
      r += "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><chNFe>" +
           chave + "</chNFe><dhRecbto>" + Agora() + "</dhRecbto><nProt>1432400" +
           Zeros(std::to_string(base + ++i), 8) +
           "</nProt><digVal>AAAA</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da "
           "NF-e</xMotivo></infProt></protNFe>";
    return r + "</retConsReciNFe>";
  });
  Responde("NFeConsultaProtocolo", [this](const TPedidoSefaz& p) {
    pugi::xml_document doc;
    doc.load_string(p.Mensagem.c_str());
    const std::string chave = Texto(Filho(doc.document_element(), "chNFe"));
    std::string protocolo, cancelamento;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      if (auto a = protocolos_.find(chave); a != protocolos_.end()) protocolo = a->second;
      if (auto c = canceladas_.find(chave); c != canceladas_.end()) cancelamento = c->second;
    }
    std::string r = "<retConsSitNFe " + std::string(kNs) +
                    " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>";
    bool denegada = false;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      denegada = denegadas_.count(chave) > 0;
    }
    if (denegada)
      return r +
             "<cStat>110</cStat><xMotivo>Uso Denegado</xMotivo><cUF>43</cUF><dhRecbto>" +
             Agora() + "</dhRecbto><chNFe>" + chave + "</chNFe></retConsSitNFe>";
    if (protocolo.empty())
      return r +
             "<cStat>217</cStat><xMotivo>Rejeição: NF-e não consta na base de dados da "
             "SEFAZ</xMotivo><cUF>43</cUF><dhRecbto>" +
             Agora() + "</dhRecbto><chNFe>" + chave + "</chNFe></retConsSitNFe>";
    r += cancelamento.empty() ? "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
                              : "<cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado"
                                "</xMotivo>";
    r += "<cUF>43</cUF><dhRecbto>" + Agora() + "</dhRecbto><chNFe>" + chave +
         "</chNFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>"
         "<chNFe>" +
         chave + "</chNFe><dhRecbto>" + Agora() + "</dhRecbto><nProt>" + protocolo +
         "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
         "</protNFe>";
    if (!cancelamento.empty())
      r += "<procEventoNFe versao=\"1.00\"><retEvento versao=\"1.00\"><infEvento><tpAmb>2"
           "</tpAmb><verAplic>FAKE</verAplic><cOrgao>43</cOrgao><cStat>135</cStat><xMotivo>"
           "Evento registrado e vinculado a NF-e</xMotivo><chNFe>" +
           chave +
           "</chNFe><tpEvento>110111</tpEvento><xEvento>Cancelamento registrado</xEvento>"
           "<nSeqEvento>1</nSeqEvento><dhRegEvento>2024-05-11T09:15:00-03:00</dhRegEvento>"
           "<nProt>" +
           cancelamento + "</nProt></infEvento></retEvento></procEventoNFe>";
    return r + "</retConsSitNFe>";
  });
  Responde("NFeRecepcaoEvento", [this](const TPedidoSefaz& p) {
    pugi::xml_document doc;
    doc.load_string(p.Mensagem.c_str());
    const pugi::xml_node inf = Filho(Filho(doc.document_element(), "evento"), "infEvento");
    const std::string chave = Texto(Filho(inf, "chNFe"));
    const std::string nProt = Texto(Filho(Filho(inf, "detEvento"), "nProt"));
    if (Texto(Filho(inf, "tpEvento")).rfind("2102", 0) == 0) return Manifesta(p);
    const bool epec = Texto(Filho(inf, "tpEvento")) == "110140";
    std::string cStat = "135", xMotivo = "Evento registrado e vinculado a NF-e", protocolo;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      auto a = protocolos_.find(chave);
      if (epec) {
        cStat = "136";
        xMotivo = "Evento registrado, mas não vinculado a NF-e";
        protocolo = "8912400" + Zeros(std::to_string(++sequencia_), 8);
      } else if (a == protocolos_.end()) {
        cStat = "217";
        xMotivo = "Rejeição: NF-e não consta na base de dados da SEFAZ";
      } else if (a->second != nProt) {
        cStat = "222";
        xMotivo = "Rejeição: Protocolo de Autorização de Uso difere do cadastrado";
      } else if (canceladas_.count(chave)) {
        cStat = "573";
        xMotivo = "Rejeição: Duplicidade de Evento";
      } else {
        protocolo = "1352400" + Zeros(std::to_string(++sequencia_), 8);
        canceladas_[chave] = protocolo;
      }
    }
    return "<retEnvEvento " + std::string(kNs) +
           " versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>"
           "<cOrgao>43</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo>"
           "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>"
           "<cOrgao>43</cOrgao><cStat>" +
           cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo><chNFe>" + chave +
           "</chNFe><tpEvento>" + (epec ? "110140" : "110111") + "</tpEvento><xEvento>" +
           (epec ? "EPEC" : "Cancelamento registrado") +
           "</xEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2024-05-11T09:15:00-03:00"
           "</dhRegEvento>" +
           (protocolo.empty() ? std::string() : "<nProt>" + protocolo + "</nProt>") +
           "</infEvento></retEvento></retEnvEvento>";
  });
  Responde("NFeInutilizacao", [](const TPedidoSefaz& p) {
    pugi::xml_document doc;
    doc.load_string(p.Mensagem.c_str());
    const pugi::xml_node inf = Filho(doc.document_element(), "infInut");
    return "<retInutNFe " + std::string(kNs) +
           " versao=\"4.00\"><infInut><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cStat>102"
           "</cStat><xMotivo>Inutilização de número homologado</xMotivo><cUF>43</cUF><ano>" +
           Texto(Filho(inf, "ano")) + "</ano><CNPJ>" + Texto(Filho(inf, "CNPJ")) +
           "</CNPJ><mod>55</mod><serie>" + Texto(Filho(inf, "serie")) + "</serie><nNFIni>" +
           Texto(Filho(inf, "nNFIni")) + "</nNFIni><nNFFin>" + Texto(Filho(inf, "nNFFin")) +
           "</nNFFin><dhRecbto>" + Agora() +
           "</dhRecbto><nProt>143240000077777</nProt></infInut></retInutNFe>";
  });
}

FakeSefaz::FakeSefaz(const std::string& caFile, int porta)
    : http_(FakeHttpServer::TMode::Https, porta) {
  if (caFile.empty())
    http_.RequireAnyClientCertificate();
  else
    http_.RequireClientCertificate(caFile);
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
  Responde("NFeStatusServico",
           [](const TPedidoSefaz&) { return Status("107", "Servico em Operacao"); });
  Responde("CTeStatusServico",
           [](const TPedidoSefaz&) { return StatusCTe("107", "Servico em Operacao"); });
  Responde("MDFeStatusServico",
           [](const TPedidoSefaz&) { return StatusMDFe("107", "Servico em Operacao"); });
  SimulaDistribuicao();
}

std::string FakeSefaz::Status(const std::string& cStat, const std::string& xMotivo) {
  return "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
         "<tpAmb>2</tpAmb><verAplic>FAKE-1.0</verAplic><cStat>" +
         cStat + "</cStat><xMotivo>" + xMotivo +
         "</xMotivo><cUF>43</cUF><dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto>"
         "<tMed>1</tMed></retConsStatServ>";
}

void FakeSefaz::Responde(const std::string& servico, TResposta resposta) {
  std::lock_guard<std::mutex> trava(mutex_);
  respostas_[servico] = std::move(resposta);
}

std::vector<TPedidoSefaz> FakeSefaz::Pedidos() const {
  std::lock_guard<std::mutex> trava(mutex_);
  return pedidos_;
}

std::vector<TPedidoSefaz> FakeSefaz::Pedidos(const std::string& servico) const {
  std::vector<TPedidoSefaz> r;
  for (const TPedidoSefaz& p : Pedidos())
    if (p.Servico == servico) r.push_back(p);
  return r;
}

std::string FakeSefaz::Url(const std::string& autorizador, const std::string& servico) const {
  return http_.BaseUrl() + "/" + autorizador + "/" + servico;
}

std::string FakeSefaz::Configuracao(const std::string& linhasKit) const {
  std::ostringstream out;
  out << "[Kit]\nCaFile=" << CertificadoServidor() << "\nTimeoutMs=10000\n"
      << linhasKit << "\n[Servidores]\n"
      << LinhasServidoresSefaz(http_.BaseUrl(), {1, 2});
  return out.str();
}

void FakeSefaz::AntesDeAtender(std::function<void()> f) {
  std::lock_guard<std::mutex> trava(mutex_);
  antesDeAtender_ = std::move(f);
}

void FakeSefaz::ServeAmbiente(int tpAmb) {
  std::lock_guard<std::mutex> trava(mutex_);
  ambiente_ = tpAmb;
}

namespace {

// The root of each service's answer, for a refusal of the whole message.
std::string RaizResposta(const std::string& servico) {
  static const std::map<std::string, std::string> kRaizes = {
      {"NFeStatusServico", "retConsStatServ"},    {"NFeAutorizacao", "retEnviNFe"},
      {"NFeRetAutorizacao", "retConsReciNFe"},    {"NFeConsultaProtocolo", "retConsSitNFe"},
      {"NFeInutilizacao", "retInutNFe"},          {"NFeRecepcaoEvento", "retEnvEvento"},
      {"NFeConsultaCadastro", "retConsCad"},      {"NFeDistribuicaoDFe", "retDistDFeInt"},
      {"CTeRecepcaoSinc", "retCTe"},              {"CTeConsulta", "retConsSitCTe"},
      {"CTeStatusServico", "retConsStatServCte"}, {"CTeRecepcaoEvento", "retEventoCTe"},
      {"CTeDistribuicaoDFe", "retDistDFeInt"},    {"MDFeStatusServico", "retConsStatServMDFe"},
      {"MDFeRecepcaoSinc", "retMDFe"},            {"MDFeConsulta", "retConsSitMDFe"},
      {"MDFeRecepcaoEvento", "retEventoMDFe"}};
  auto it = kRaizes.find(servico);
  return it == kRaizes.end() ? "ret" + servico : it->second;
}

}  // namespace

TScriptedReply FakeSefaz::Atende(const TRecordedRequest& r) {
  std::function<void()> antes;
  {
    std::lock_guard<std::mutex> trava(mutex_);
    antes = antesDeAtender_;
  }
  if (antes) antes();
  TPedidoSefaz pedido;
  const size_t barra = r.Path.find('/', 1);
  if (barra == std::string::npos) return {404, {}, "not found"};
  pedido.Autorizador = r.Path.substr(1, barra - 1);
  pedido.Servico = r.Path.substr(barra + 1);
  const std::string tipo = r.Header("Content-Type");
  const size_t acao = tipo.find("action=\"");
  if (acao != std::string::npos) {
    const size_t fim = tipo.find('"', acao + 8);
    pedido.Acao = tipo.substr(acao + 8, fim - acao - 8);
  }
  pugi::xml_document doc;
  if (!doc.load_buffer(r.Body.data(), r.Body.size())) return {400, {}, "bad envelope"};
  const std::string elementoDados = Familia(pedido.Servico) + "DadosMsg";
  const pugi::xml_node body = Filho(doc.document_element(), "Body");
  pugi::xml_node dados = Filho(body, elementoDados.c_str());
  if (!dados) dados = Filho(body.first_child(), elementoDados.c_str());  // inside the operation
  std::ostringstream mensagem;
  for (pugi::xml_node n : dados.children()) n.print(mensagem, "", pugi::format_raw);
  pedido.Mensagem = mensagem.str();
  VerificaAssinatura(pedido);
  if (pedido.Servico == "NFeAutorizacao") ConfereLote(pedido);
  if (pedido.Servico == "CTeRecepcaoSinc") ConfereCTe(pedido);

  TResposta resposta;
  {
    std::lock_guard<std::mutex> trava(mutex_);
    pedidos_.push_back(pedido);
    auto it = respostas_.find(pedido.Servico);
    if (it != respostas_.end()) resposta = it->second;
  }
  const bool desacordo = pedido.Servico == "CTeRecepcaoEvento" &&
                         (pedido.Mensagem.find("<tpEvento>61011") != std::string::npos);
  TScriptedReply reply;
  reply.Headers = {{"Content-Type", "application/soap+xml; charset=utf-8"}};
  int ambiente = 0;
  {
    std::lock_guard<std::mutex> trava(mutex_);
    ambiente = ambiente_;
  }
  if (ambiente != 0) {
    const size_t i = pedido.Mensagem.find("<tpAmb>");
    const std::string informado = i == std::string::npos ? "" : pedido.Mensagem.substr(i + 7, 1);
    if (informado != std::to_string(ambiente)) {
      const std::string f = Familia(pedido.Servico);
      const std::string raiz = RaizResposta(pedido.Servico);
      reply.Body = Envelope(
          pedido.Servico, "<" + raiz + " xmlns=\"http://www.portalfiscal.inf.br/" + f +
                              "\"><tpAmb>" + std::to_string(ambiente) +
                              "</tpAmb><verAplic>FAKE</verAplic><cStat>252</cStat><xMotivo>"
                              "Rejeição: Ambiente informado diverge do Ambiente de recebimento"
                              "</xMotivo></" + raiz + ">");
      return reply;
    }
  }
  if (!resposta && !desacordo) return {500, {}, "no script for " + pedido.Servico};
  std::string corpo = desacordo ? Desacordo(pedido) : resposta(pedido);
  if (pedido.Servico == "NFeRetAutorizacao") corpo = AplicaRejeicoes(corpo);
  if (pedido.Servico == "CTeRecepcaoSinc") corpo = AplicaRejeicaoCTe(corpo);
  reply.Body = Envelope(pedido.Servico, corpo);
  return reply;
}

// --- CT-e and MDF-e

namespace {

constexpr const char* kNsCTe = "xmlns=\"http://www.portalfiscal.inf.br/cte\"";

std::string ProtCTe(const std::string& chave, const std::string& nProt, const std::string& cStat,
                    const std::string& xMotivo) {
  return "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><chCTe>" +
         chave + "</chCTe><dhRecbto>" + Agora() + "</dhRecbto>" +
         (nProt.empty() ? std::string() : "<nProt>" + nProt + "</nProt>") + "<cStat>" + cStat +
         "</cStat><xMotivo>" + xMotivo + "</xMotivo></infProt></protCTe>";
}

}  // namespace

std::string FakeSefaz::StatusCTe(const std::string& cStat, const std::string& xMotivo) {
  return "<retConsStatServCte " + std::string(kNsCTe) +
         " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>FAKE-1.0</verAplic><cStat>" + cStat +
         "</cStat><xMotivo>" + xMotivo +
         "</xMotivo><cUF>43</cUF><dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto>"
         "<tMed>1</tMed></retConsStatServCte>";
}

std::string FakeSefaz::StatusMDFe(const std::string& cStat, const std::string& xMotivo) {
  return "<retConsStatServMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"
         "<tpAmb>2</tpAmb><verAplic>FAKE-1.0</verAplic><cStat>" +
         cStat + "</cStat><xMotivo>" + xMotivo +
         "</xMotivo><cUF>43</cUF><dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto>"
         "<tMed>1</tMed></retConsStatServMDFe>";
}

std::string FakeSefaz::ChaveCTe(const std::string& mensagem) {
  pugi::xml_document doc;
  if (!doc.load_string(mensagem.c_str())) return {};
  std::string id = Filho(doc.document_element(), "infCte").attribute("Id").value();
  return id.rfind("CTe", 0) == 0 ? id.substr(3) : id;
}

void FakeSefaz::ConfereCTe(const TPedidoSefaz& p) {
  const std::string chave = ChaveCTe(p.Mensagem);
  std::lock_guard<std::mutex> trava(mutex_);
  rejeicaoCTe_ = {};
  if (!p.Assinada || !p.AssinaturaValida)
    rejeicaoCTe_ = {"297", "Rejeição: Assinatura difere do calculado"};
  else if (!ChaveAcessoValida(chave))
    rejeicaoCTe_ = {kCodigoChaveInvalida, kMotivoChaveInvalida};
}

std::string FakeSefaz::AplicaRejeicaoCTe(const std::string& resposta) {
  std::lock_guard<std::mutex> trava(mutex_);
  if (rejeicaoCTe_.cStat.empty()) return resposta;
  pugi::xml_document doc;
  if (!doc.load_string(resposta.c_str())) return resposta;
  // The refusal replaces the script's answer at the root and in its protocol.
  const pugi::xml_node raiz = doc.document_element();
  for (pugi::xml_node n : {raiz, Filho(Filho(raiz, "protCTe"), "infProt")}) {
    if (pugi::xml_node c = Filho(n, "cStat")) c.text().set(rejeicaoCTe_.cStat.c_str());
    if (pugi::xml_node x = Filho(n, "xMotivo")) x.text().set(rejeicaoCTe_.xMotivo.c_str());
    if (pugi::xml_node np = Filho(n, "nProt")) n.remove_child(np);
  }
  std::ostringstream out;
  raiz.print(out, "", pugi::format_raw);
  return out.str();
}

void FakeSefaz::SimulaCTe() {
  Responde("CTeRecepcaoSinc", [this](const TPedidoSefaz& p) {
    const std::string chave = ChaveCTe(p.Mensagem);
    std::string nProt;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      nProt = "1432400" + Zeros(std::to_string(++sequencia_), 8);
      protocolosCTe_[chave] = nProt;
    }
    return "<retCTe " + std::string(kNsCTe) +
           " versao=\"4.00\"><tpAmb>2</tpAmb><cUF>43</cUF><verAplic>FAKE</verAplic><cStat>100"
           "</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo>" +
           ProtCTe(chave, nProt, "100", "Autorizado o uso do CT-e") + "</retCTe>";
  });
  Responde("CTeConsulta", [this](const TPedidoSefaz& p) {
    pugi::xml_document doc;
    doc.load_string(p.Mensagem.c_str());
    const std::string chave = Texto(Filho(doc.document_element(), "chCTe"));
    std::string protocolo;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      if (auto a = protocolosCTe_.find(chave); a != protocolosCTe_.end()) protocolo = a->second;
    }
    const std::string r = "<retConsSitCTe " + std::string(kNsCTe) +
                          " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>";
    if (protocolo.empty())
      return r + "<cStat>217</cStat><xMotivo>Rejeição: CT-e não consta na base de dados da "
                 "SEFAZ</xMotivo><cUF>43</cUF></retConsSitCTe>";
    return r + "<cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo><cUF>43</cUF>" +
           ProtCTe(chave, protocolo, "100", "Autorizado o uso do CT-e") + "</retConsSitCTe>";
  });
  Responde("CTeRecepcaoEvento", [this](const TPedidoSefaz& p) {
    pugi::xml_document doc;
    doc.load_string(p.Mensagem.c_str());
    const pugi::xml_node inf = Filho(doc.document_element(), "infEvento");
    const std::string chave = Texto(Filho(inf, "chCTe"));
    const std::string tipo = Texto(Filho(inf, "tpEvento"));
    const std::string nProt = Texto(Filho(Filho(inf, "detEvento").first_child(), "nProt"));
    std::string cStat = "135", xMotivo = "Evento registrado e vinculado a CT-e", protocolo;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      auto a = protocolosCTe_.find(chave);
      if (!p.Assinada || !p.AssinaturaValida) {
        cStat = "297";
        xMotivo = "Rejeição: Assinatura difere do calculado";
      } else if (a == protocolosCTe_.end()) {
        cStat = "217";
        xMotivo = "Rejeição: CT-e não consta na base de dados da SEFAZ";
      } else if (a->second != nProt) {
        cStat = "222";
        xMotivo = "Rejeição: Protocolo de Autorização de Uso difere do cadastrado";
      } else if (eventosCTe_.count(chave)) {
        cStat = "218";
        xMotivo = "Rejeição: CT-e já está cancelado na base de dados da SEFAZ";
      } else {
        protocolo = "1352400" + Zeros(std::to_string(++sequencia_), 8);
        eventosCTe_[chave] = tipo;
      }
    }
    return "<retEventoCTe " + std::string(kNsCTe) +
           " versao=\"4.00\"><infEvento><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cOrgao>43"
           "</cOrgao><cStat>" +
           cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo><chCTe>" + chave +
           "</chCTe><tpEvento>" + tipo +
           "</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2024-05-11T09:15:00-03:00"
           "</dhRegEvento>" +
           (protocolo.empty() ? std::string() : "<nProt>" + protocolo + "</nProt>") +
           "</infEvento></retEventoCTe>";
  });
}

void FakeSefaz::AutorizaCTe(const std::string& chave, const std::string& protocolo) {
  std::lock_guard<std::mutex> trava(mutex_);
  protocolosCTe_[chave] = protocolo;
}

std::vector<std::string> FakeSefaz::AutorizadosCTe() const {
  std::lock_guard<std::mutex> trava(mutex_);
  std::vector<std::string> r;
  for (const auto& [chave, protocolo] : protocolosCTe_) r.push_back(chave);
  return r;
}

void FakeSefaz::SimulaMDFe() {
  static const std::string ns = "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"";
  auto prot = [](const std::string& chave, const std::string& nProt, const std::string& cStat,
                 const std::string& xMotivo) {
    return "<protMDFe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>"
           "<chMDFe>" +
           chave + "</chMDFe><dhRecbto>" + Agora() + "</dhRecbto>" +
           (nProt.empty() ? std::string() : "<nProt>" + nProt + "</nProt>") + "<cStat>" + cStat +
           "</cStat><xMotivo>" + xMotivo + "</xMotivo></infProt></protMDFe>";
  };
  Responde("MDFeRecepcaoSinc", [this, prot](const TPedidoSefaz& p) {
    pugi::xml_document doc;
    doc.load_string(p.Mensagem.c_str());
    std::string chave = Filho(doc.document_element(), "infMDFe").attribute("Id").value();
    chave = chave.rfind("MDFe", 0) == 0 ? chave.substr(4) : chave;
    std::string cStat = "100", xMotivo = "Autorizado o uso do MDF-e", nProt;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      if (!p.Assinada || !p.AssinaturaValida) {
        cStat = "297";
        xMotivo = "Rejeição: Assinatura difere do calculado";
      } else if (!ChaveAcessoValida(chave)) {
        cStat = kCodigoChaveInvalida;
        xMotivo = kMotivoChaveInvalida;
      } else {
        nProt = "9432400" + Zeros(std::to_string(++sequencia_), 8);
        protocolosMDFe_[chave] = nProt;
      }
    }
    return "<retMDFe " + ns +
           " versao=\"3.00\"><tpAmb>2</tpAmb><cUF>43</cUF><verAplic>FAKE</verAplic><cStat>" +
           cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo>" +
           prot(chave, nProt, cStat, xMotivo) + "</retMDFe>";
  });
  Responde("MDFeConsulta", [this, prot](const TPedidoSefaz& p) {
    pugi::xml_document doc;
    doc.load_string(p.Mensagem.c_str());
    const std::string chave = Texto(Filho(doc.document_element(), "chMDFe"));
    std::string protocolo;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      if (auto a = protocolosMDFe_.find(chave); a != protocolosMDFe_.end()) protocolo = a->second;
    }
    const std::string r =
        "<retConsSitMDFe " + ns + " versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>";
    if (protocolo.empty())
      return r + "<cStat>217</cStat><xMotivo>Rejeição: MDF-e não consta na base de dados da "
                 "SEFAZ</xMotivo><cUF>43</cUF></retConsSitMDFe>";
    std::string evento;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      if (auto e = eventosMDFe_.find(chave); e != eventosMDFe_.end()) evento = e->second;
    }
    const std::string estado = evento == "110112"   ? "<cStat>132</cStat><xMotivo>Encerramento"
                                                      " de MDF-e homologado</xMotivo>"
                               : evento == "110111" ? "<cStat>101</cStat><xMotivo>Cancelamento"
                                                      " de MDF-e homologado</xMotivo>"
                                                    : "<cStat>100</cStat><xMotivo>Autorizado o "
                                                      "uso do MDF-e</xMotivo>";
    return r + estado + "<cUF>43</cUF>" +
           prot(chave, protocolo, "100", "Autorizado o uso do MDF-e") + "</retConsSitMDFe>";
  });
  Responde("MDFeRecepcaoEvento", [this](const TPedidoSefaz& p) {
    pugi::xml_document doc;
    doc.load_string(p.Mensagem.c_str());
    const pugi::xml_node inf = Filho(doc.document_element(), "infEvento");
    const std::string chave = Texto(Filho(inf, "chMDFe"));
    const std::string tipo = Texto(Filho(inf, "tpEvento"));
    const pugi::xml_node det = Filho(inf, "detEvento").first_child();
    const std::string nProt = Texto(Filho(det, "nProt"));
    std::string cStat = "135", xMotivo = "Evento registrado e vinculado a MDF-e", protocolo;
    {
      std::lock_guard<std::mutex> trava(mutex_);
      auto a = protocolosMDFe_.find(chave);
      if (!p.Assinada || !p.AssinaturaValida) {
        cStat = "297";
        xMotivo = "Rejeição: Assinatura difere do calculado";
      } else if (a == protocolosMDFe_.end()) {
        cStat = "217";
        xMotivo = "Rejeição: MDF-e não consta na base de dados da SEFAZ";
      } else if (a->second != nProt) {
        cStat = "222";
        xMotivo = "Rejeição: Protocolo de Autorização de Uso difere do cadastrado";
      } else if (eventosMDFe_.count(chave)) {
        cStat = "609";
        xMotivo = "Rejeição: MDF-e já encerrado ou cancelado";
      } else {
        protocolo = "9352400" + Zeros(std::to_string(++sequencia_), 8);
        eventosMDFe_[chave] = tipo;
      }
    }
    return "<retEventoMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"
           "<infEvento><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cOrgao>43</cOrgao><cStat>" +
           cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo><chMDFe>" + chave +
           "</chMDFe><tpEvento>" + tipo +
           "</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2024-05-11T09:15:00-03:00"
           "</dhRegEvento>" +
           (protocolo.empty() ? std::string() : "<nProt>" + protocolo + "</nProt>") +
           "</infEvento></retEventoMDFe>";
  });
}

void FakeSefaz::AutorizaMDFe(const std::string& chave, const std::string& protocolo) {
  std::lock_guard<std::mutex> trava(mutex_);
  protocolosMDFe_[chave] = protocolo;
}

}  // namespace testsupport
