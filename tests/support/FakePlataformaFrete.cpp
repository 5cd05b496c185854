#include "tests/support/FakePlataformaFrete.h"

#include <pugixml.hpp>

#include <map>
#include <set>
#include <sstream>

#include "tests/support/XmlTeste.h"

namespace testsupport {

namespace {

constexpr const char* kServico = "http://tempuri.org/";
constexpr const char* kSgt = "http://schemas.datacontract.org/2004/07/SGT.WebService";
constexpr const char* kCarga =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
constexpr const char* kEnumeradores =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores";
constexpr const char* kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kSoap12 = "http://www.w3.org/2003/05/soap-envelope";
constexpr const char* kCteWs =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe";
constexpr const char* kMdfeWs =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// The four operations of the cargo service the system calls.
const std::set<std::string> kOperacoesCargas = {"AdicionarCarga", "BuscarSituacaoCarga",
                                                "SolicitarCancelamentoDaCarga",
                                                "ConsultarDetalhesCancelamentoDaCarga"};

// A fault of either version, as WCF answers it (HTTP 500).
TScriptedReply Falha(const char* versao, const std::string& codigo, const std::string& texto) {
  TScriptedReply r;
  r.Status = 500;
  const bool soap12 = std::string(versao) == kSoap12;
  r.Headers = {
      {"Content-Type", soap12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8"}};
  r.Body = std::string("<s:Envelope xmlns:s=\"") + versao + "\"><s:Body><s:Fault>";
  if (soap12)
    r.Body += "<s:Code><s:Value>s:Sender</s:Value><s:Subcode><s:Value>" + codigo +
              "</s:Value></s:Subcode></s:Code><s:Reason><s:Text xml:lang=\"pt-BR\">" +
              EscapaXml(texto) + "</s:Text></s:Reason>";
  else
    r.Body += "<faultcode>s:" + codigo + "</faultcode><faultstring xml:lang=\"pt-BR\">" +
              EscapaXml(texto) + "</faultstring>";
  r.Body += "</s:Fault></s:Body></s:Envelope>";
  return r;
}

// The namespace URI of an element, through the declarations in scope.
std::string UriDe(pugi::xml_node n) {
  const std::string nome = n.name();
  const size_t p = nome.find(':');
  const std::string atributo = p == std::string::npos ? "xmlns" : "xmlns:" + nome.substr(0, p);
  for (pugi::xml_node a = n; a; a = a.parent())
    if (pugi::xml_attribute d = a.attribute(atributo.c_str())) return d.value();
  return "";
}

std::string SemAspas(std::string s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

}  // namespace

std::string TChamadaPlataforma::OperacaoXml() const {
  pugi::xml_document d;
  d.load_string(Corpo.c_str());
  pugi::xml_node op = FilhoLocal(FilhoLocal(d.document_element(), "Body"), Operacao);
  std::ostringstream s;
  op.print(s, "", pugi::format_raw);
  return s.str();
}

std::string TChamadaPlataforma::Parametro(const std::string& nome) const {
  pugi::xml_document d;
  d.load_string(Corpo.c_str());
  pugi::xml_node op = FilhoLocal(FilhoLocal(d.document_element(), "Body"), Operacao);
  return FilhoLocal(op, nome).child_value();
}

FakePlataformaFrete::FakePlataformaFrete(FakeHttpServer::TMode modo, int porta)
    : http_(modo, porta) {
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

void FakePlataformaFrete::Responde(const std::string& operacao, TRespostaPlataforma resposta) {
  std::lock_guard<std::mutex> l(m_);
  respostas_[operacao].push_back(std::move(resposta));
}

void FakePlataformaFrete::ExigeToken(const std::string& token) {
  std::lock_guard<std::mutex> l(m_);
  token_ = token;
}

std::vector<TChamadaPlataforma> FakePlataformaFrete::Chamadas() const {
  std::lock_guard<std::mutex> l(m_);
  return chamadas_;
}

std::string FakePlataformaFrete::Protocolos(int carga, int pedido) {
  return "<c:protocoloIntegracaoCarga>" + std::to_string(carga) +
         "</c:protocoloIntegracaoCarga><c:protocoloIntegracaoPedido>" + std::to_string(pedido) +
         "</c:protocoloIntegracaoPedido>";
}

std::string FakePlataformaFrete::SituacoesCarga(
    const std::vector<std::pair<int, std::string>>& situacoes) {
  std::string x;
  for (const auto& [protocolo, situacao] : situacoes)
    x += "<c:CargaSituacao><c:Mensagem i:nil=\"true\"/><c:NumeroCarga>" +
         std::to_string(protocolo) + "</c:NumeroCarga><c:ProtocoloCarga>" +
         std::to_string(protocolo) + "</c:ProtocoloCarga><c:SituacaoCarga>" + situacao +
         "</c:SituacaoCarga></c:CargaSituacao>";
  return x;
}

std::string FakePlataformaFrete::Cancelamento(const std::string& situacao,
                                              const std::string& motivo) {
  return "<c:DataCancelamento>16/03/2026 10:15:00</c:DataCancelamento><c:MotivoCancelamento>" +
         EscapaXml(motivo) +
         "</c:MotivoCancelamento><c:MotivoRejeicaoCancelamento i:nil=\"true\"/>"
         "<c:SituacaoCancelamento>" +
         situacao + "</c:SituacaoCancelamento><c:UsuarioERP>MSILVA</c:UsuarioERP>";
}

TScriptedReply FakePlataformaFrete::Atende(const TRecordedRequest& r) {
  TChamadaPlataforma c;
  c.Caminho = r.Path;
  c.SoapAction = SemAspas(r.Header("SOAPAction"));
  c.ContentType = r.Header("Content-Type");
  c.Corpo = r.Body;
  // SOAP 1.2 carries the action as a parameter of the content type.
  if (const size_t a = c.ContentType.find("action=\""); a != std::string::npos) {
    const size_t fim = c.ContentType.find('"', a + 8);
    c.SoapAction = c.ContentType.substr(a + 8, fim == std::string::npos ? fim : fim - a - 8);
  }
  pugi::xml_document d;
  const bool xml = d.load_string(r.Body.c_str());
  pugi::xml_node envelope = d.document_element();
  pugi::xml_node op;
  for (pugi::xml_node n : FilhoLocal(envelope, "Body").children())
    if (n.type() == pugi::node_element) {
      op = n;
      break;
    }
  c.Operacao = op ? NomeLocal(op.name()) : "";
  if (pugi::xml_node t = FilhoLocal(FilhoLocal(envelope, "Header"), "Token")) {
    c.Token = t.child_value();
    c.NamespaceToken = UriDe(t);
  }
  {
    std::lock_guard<std::mutex> l(m_);
    chamadas_.push_back(c);
  }
  // The port type each service file answers for, and the operations of it the system calls.
  static const std::map<std::string, std::pair<std::string, std::set<std::string>>> kServicos = {
      {"/SGT.WebService/Cargas.svc", {"ICargas", kOperacoesCargas}},
      {"/SGT.WebService/NFe.svc", {"INFe", {"EnviarArquivoXMLNFe", "IntegrarNotasFiscais"}}},
      {"/SGT.WebService/CTe.svc", {"ICTe", {"BuscarCTesPorCarga"}}},
      {"/SGT.WebService/MDFe.svc", {"IMDFe", {"BuscarMDFesPorCarga"}}},
  };
  const auto servico = kServicos.find(r.Path);
  if (r.Method != "POST" || servico == kServicos.end()) {
    TScriptedReply n;
    n.Status = 404;
    n.Body = "Not Found";
    return n;
  }
  // SOAP 1.1 on the cargo service's basic binding only; SOAP 1.2 on every service.
  const bool soap12 = c.ContentType.rfind("application/soap+xml", 0) == 0;
  const bool soap11 = c.ContentType.rfind("text/xml", 0) == 0 && r.Path.ends_with("Cargas.svc");
  if (!soap11 && !soap12) {
    TScriptedReply n;
    n.Status = 415;
    return n;
  }
  const char* versao = soap12 ? kSoap12 : kSoap11;
  if (!xml || NomeLocal(envelope.name()) != "Envelope" || UriDe(envelope) != versao || !op)
    return Falha(versao, "Client", "Mensagem SOAP inválida.");
  const std::string esperada = std::string(kServico) + servico->second.first + "/" + c.Operacao;
  if (c.SoapAction != esperada || !servico->second.second.count(c.Operacao))
    return Falha(versao, "ActionNotSupported",
                 "A ação '" + c.SoapAction + "' não é atendida por este serviço.");
  if (UriDe(op) != kServico)
    return Falha(versao, "Client", "Elemento " + c.Operacao + " fora do namespace do serviço.");
  {
    std::lock_guard<std::mutex> l(m_);
    if (!token_.empty() && (c.Token != token_ || c.NamespaceToken != "Token"))
      return Falha(versao, "Client", "Token de integração inválido.");
  }

  TRespostaPlataforma resp;
  {
    std::lock_guard<std::mutex> l(m_);
    auto& lista = respostas_[c.Operacao];
    size_t& proxima = proximas_[c.Operacao];
    if (!lista.empty())
      resp = lista[std::min(proxima, lista.size() - 1)];
    else
      resp.Objeto = TRespostaPlataforma::TObjeto::Ausente;
    ++proxima;
  }
  if (resp.Falha) return Falha(versao, "Server", resp.FalhaTexto);
  TScriptedReply reply;
  reply.Headers = {
      {"Content-Type", soap12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8"}};
  std::string corpo = "<" + c.Operacao + "Response xmlns=\"" + kServico + "\">";
  if (resp.ResultadoNulo) {
    corpo += "<" + c.Operacao + "Result i:nil=\"true\" xmlns:i=\"" + kXsi + "\"/>";
  } else if (!resp.SemResultado) {
    corpo += "<" + c.Operacao + "Result xmlns:a=\"" + kSgt + "\" xmlns:i=\"" + kXsi +
             "\"><a:CodigoMensagem>" + std::to_string(resp.CodigoMensagem) +
             "</a:CodigoMensagem><a:DataRetorno>16/03/2026 10:15:00</a:DataRetorno><a:Mensagem>" +
             EscapaXml(resp.Mensagem) + "</a:Mensagem>";
    if (resp.Objeto == TRespostaPlataforma::TObjeto::Nulo)
      corpo += "<a:Objeto i:nil=\"true\"/>";
    else if (resp.Objeto == TRespostaPlataforma::TObjeto::Presente)
      corpo += std::string("<a:Objeto xmlns:c=\"") + kCarga + "\" xmlns:e=\"" + kEnumeradores +
               "\" xmlns:t=\"" + kCteWs + "\" xmlns:m=\"" + kMdfeWs + "\">" + resp.ObjetoXml +
               "</a:Objeto>";
    corpo += "<a:Status>" + std::string(resp.CodigoMensagem < 300 ? "true" : "false") +
             "</a:Status></" + c.Operacao + "Result>";
  }
  corpo += "</" + c.Operacao + "Response>";
  reply.Body = std::string("<s:Envelope xmlns:s=\"") + versao + "\"><s:Body>" + corpo +
               "</s:Body></s:Envelope>";
  return reply;
}

}  // namespace testsupport
