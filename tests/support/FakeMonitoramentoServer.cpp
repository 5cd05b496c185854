#include "tests/support/FakeMonitoramentoServer.h"

#include <pugixml.hpp>

namespace testsupport {

namespace {

std::string Local(const char* nome) {
  std::string s(nome);
  size_t p = s.find(':');
  return p == std::string::npos ? s : s.substr(p + 1);
}

pugi::xml_node Filho(pugi::xml_node no, const std::string& nome) {
  for (pugi::xml_node c : no.children())
    if (Local(c.name()) == nome) return c;
  return {};
}

std::string Escapa(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '<') r += "&lt;";
    else if (c == '&') r += "&amp;";
    else if (c == '>') r += "&gt;";
    else r += c;
  }
  return r;
}

}  // namespace

std::string TChamadaMonitoramento::Argumento(const std::string& nome) const {
  pugi::xml_document d;
  d.load_string(Corpo.c_str());
  pugi::xml_node op = Filho(Filho(d.first_child(), "Body"), Operacao);
  return Filho(op, nome).text().get();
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
  pugi::xml_node body = Filho(d.first_child(), "Body");
  pugi::xml_node op = body.first_child();
  c.Operacao = Local(op.name());
  c.Login = Filho(op, "Login").text().get();
  c.Senha = Filho(op, "Senha").text().get();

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
    env += "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + Escapa(resp.mensagem) +
           "</faultstring></soap:Fault>";
  } else {
    env += "<" + c.Operacao + "Response xmlns=\"http://tempuri.org/\"><" + c.Operacao +
           "Result><Id>" + std::to_string(resp.id) + "</Id><Mensagem>" + Escapa(resp.mensagem) +
           "</Mensagem><Identificador>" + Escapa(c.Argumento("Identificador")) +
           "</Identificador></" + c.Operacao + "Result></" + c.Operacao + "Response>";
  }
  reply.Body = env + "</soap:Body></soap:Envelope>";
  return reply;
}

}  // namespace testsupport
