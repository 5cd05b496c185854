#include "tests/support/FakeMonitoramentoServer.h"

#include <pugixml.hpp>

#include "tests/support/XmlTeste.h"

namespace testsupport {

std::string TChamadaMonitoramento::Argumento(const std::string& nome) const {
  pugi::xml_document d;
  d.load_string(Corpo.c_str());
  pugi::xml_node op = FilhoLocal(FilhoLocal(d.first_child(), "Body"), Operacao);
  return FilhoLocal(op, nome).text().get();
}

FakeMonitoramentoServer::FakeMonitoramentoServer(int porta)
    : http_(FakeHttpServer::TMode::Http, porta) {
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

void FakeMonitoramentoServer::Responde(int id, const std::string& mensagem) {
  std::lock_guard<std::mutex> l(m_);
  respostas_.push_back({false, id, mensagem});
}

void FakeMonitoramentoServer::RespondeFalha(const std::string& texto) {
  std::lock_guard<std::mutex> l(m_);
  respostas_.push_back({true, 0, texto});
}

void FakeMonitoramentoServer::RespondeResultado(const std::string& xml) {
  std::lock_guard<std::mutex> l(m_);
  respostas_.push_back({false, 0, xml, true});
}

void FakeMonitoramentoServer::RespondeCom(
    std::function<std::pair<int, std::string>(const TChamadaMonitoramento&)> f) {
  std::lock_guard<std::mutex> l(m_);
  responde_ = std::move(f);
}

std::vector<TChamadaMonitoramento> FakeMonitoramentoServer::Chamadas() const {
  std::lock_guard<std::mutex> l(m_);
  return chamadas_;
}

TScriptedReply FakeMonitoramentoServer::Atende(const TRecordedRequest& r) {
  TChamadaMonitoramento c;
  c.Corpo = r.Body;
  c.SoapAction = r.Header("SOAPAction");
  pugi::xml_document d;
  d.load_string(r.Body.c_str());
  pugi::xml_node body = FilhoLocal(d.first_child(), "Body");
  pugi::xml_node op = body.first_child();
  c.Operacao = NomeLocal(op.name());
  c.Login = FilhoLocal(op, "Login").text().get();
  c.Senha = FilhoLocal(op, "Senha").text().get();
  c.Namespace = op.attribute("xmlns").value();
  c.Qualificado = std::string(op.name()) == c.Operacao;
  for (const pugi::xpath_node& e : op.select_nodes(".//*")) {
    if (std::string(e.node().name()).find(':') != std::string::npos ||
        e.node().attribute("xmlns"))
      c.Qualificado = false;
  }

  std::lock_guard<std::mutex> l(m_);
  chamadas_.push_back(c);
  TResposta resp = respostas_.empty() ? TResposta{}
                                      : respostas_[std::min(proxima_, respostas_.size() - 1)];
  if (responde_) {
    auto [id, mensagem] = responde_(c);
    resp = {false, id, mensagem};
  }
  ++proxima_;
  TScriptedReply reply;
  reply.Headers = {{"Content-Type", "text/xml; charset=utf-8"}};
  std::string env =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
      "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
  if (resp.falha) {
    reply.Status = 500;
    env += "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + EscapaXml(resp.mensagem) +
           "</faultstring></soap:Fault>";
  } else {
    const std::string resultado =
        resp.bruto ? resp.mensagem
                   : "<Id>" + std::to_string(resp.id) + "</Id><Mensagem>" +
                         EscapaXml(resp.mensagem) + "</Mensagem><Identificador>" +
                         EscapaXml(c.Argumento("Identificador")) + "</Identificador>";
    env += "<" + c.Operacao + "Response xmlns=\"" +
           EscapaXml(c.Namespace.empty() ? "http://tempuri.org/" : c.Namespace) +
           "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><" + c.Operacao +
           "Result>" + resultado + "</" + c.Operacao + "Result></" + c.Operacao + "Response>";
  }
  reply.Body = env + "</soap:Body></soap:Envelope>";
  return reply;
}

}  // namespace testsupport
