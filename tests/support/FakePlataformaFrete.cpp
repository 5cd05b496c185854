#include "tests/support/FakePlataformaFrete.h"

#include <pugixml.hpp>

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
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// The four operations of the cargo service the system calls.
const std::set<std::string> kOperacoesCargas = {"AdicionarCarga", "BuscarSituacaoCarga",
                                                "SolicitarCancelamentoDaCarga",
                                                "ConsultarDetalhesCancelamentoDaCarga"};

TScriptedReply Falha(int status, const std::string& codigo, const std::string& texto) {
  TScriptedReply r;
  r.Status = status;
  r.Headers = {{"Content-Type", "text/xml; charset=utf-8"}};
  r.Body = std::string("<s:Envelope xmlns:s=\"") + kSoap11 + "\"><s:Body><s:Fault><faultcode>" +
           codigo + "</faultcode><faultstring xml:lang=\"pt-BR\">" + EscapaXml(texto) +
           "</faultstring></s:Fault></s:Body></s:Envelope>";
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

FakePlataformaFrete::FakePlataformaFrete(FakeHttpServer::TMode modo) : http_(modo) {
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

void FakePlataformaFrete::Responde(const std::string& operacao, TRespostaPlataforma resposta) {
  std::lock_guard<std::mutex> l(m_);
  respostas_[operacao].push_back(std::move(resposta));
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
  {
    std::lock_guard<std::mutex> l(m_);
    chamadas_.push_back(c);
  }
  if (r.Method != "POST" || r.Path != "/SGT.WebService/Cargas.svc") {
    TScriptedReply n;
    n.Status = 404;
    n.Body = "Not Found";
    return n;
  }
  // basicHttpBinding takes SOAP 1.1 only.
  if (c.ContentType.rfind("text/xml", 0) != 0) {
    TScriptedReply n;
    n.Status = 415;
    return n;
  }
  if (!xml || NomeLocal(envelope.name()) != "Envelope" || UriDe(envelope) != kSoap11 || !op)
    return Falha(400, "s:Client", "Mensagem SOAP inválida.");
  const std::string esperada = std::string(kServico) + "ICargas/" + c.Operacao;
  if (c.SoapAction != esperada || !kOperacoesCargas.count(c.Operacao))
    return Falha(500, "a:ActionNotSupported",
                 "A ação '" + c.SoapAction + "' não é atendida por este serviço.");
  if (UriDe(op) != kServico)
    return Falha(500, "s:Client", "Elemento " + c.Operacao + " fora do namespace do serviço.");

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
  if (resp.Falha) return Falha(500, "s:Server", resp.FalhaTexto);
  TScriptedReply reply;
  reply.Headers = {{"Content-Type", "text/xml; charset=utf-8"}};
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
               "\">" + resp.ObjetoXml + "</a:Objeto>";
    corpo += "<a:Status>" + std::string(resp.CodigoMensagem < 300 ? "true" : "false") +
             "</a:Status></" + c.Operacao + "Result>";
  }
  corpo += "</" + c.Operacao + "Response>";
  reply.Body = std::string("<s:Envelope xmlns:s=\"") + kSoap11 + "\"><s:Body>" + corpo +
               "</s:Body></s:Envelope>";
  return reply;
}

}  // namespace testsupport
