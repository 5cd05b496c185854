#include "tests/support/FakeApisulServer.h"

#include <pugixml.hpp>

#include "tests/support/XmlTeste.h"

namespace testsupport {

namespace {

std::string Mensagens(const char* lista, const std::vector<TMensagemApisul>& ms) {
  if (ms.empty()) return "";
  std::string x = std::string("<a:") + lista + ">";
  for (const auto& m : ms)
    x += "<a:RetornoMensagem><a:Codigo>" + std::to_string(m.codigo) + "</a:Codigo><a:Mensagem>" +
         EscapaXml(m.mensagem) + "</a:Mensagem></a:RetornoMensagem>";
  return x + "</a:" + lista + ">";
}

std::string Ok(bool ok) {
  return std::string("<a:TransacaoOk>") + (ok ? "true" : "false") + "</a:TransacaoOk>";
}

pugi::xml_node Procura(pugi::xml_node no, const std::string& nome) {
  for (pugi::xml_node c = no.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (NomeLocal(c.name()) == nome) return c;
    if (pugi::xml_node d = Procura(c, nome)) return d;
  }
  return {};
}

}  // namespace

std::string TChamadaApisul::Valor(const std::string& nome) const {
  pugi::xml_document d;
  d.load_string(Envelope.c_str());
  return Procura(d, nome).text().get();
}

FakeApisulServer::FakeApisulServer(int porta) : http_(FakeHttpServer::TMode::Http, porta) {
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

void FakeApisulServer::Script(const std::string& operacao, TResposta r) {
  std::lock_guard<std::mutex> l(m_);
  roteiro_[operacao].push_back(std::move(r));
}

void FakeApisulServer::RespondeInsere(bool ok, int numero, int ano,
                                      std::vector<TMensagemApisul> sucessos,
                                      std::vector<TMensagemApisul> erros,
                                      std::vector<TMensagemApisul> avisos, bool comNumero) {
  std::string x = Mensagens("MensagensErro", erros) + Ok(ok) + Mensagens("MensagensAviso", avisos) +
                  Mensagens("MensagensSucesso", sucessos);
  if (comNumero)
    x += "<b:AnoSMP>" + std::to_string(ano) + "</b:AnoSMP><b:IdSMP>1</b:IdSMP><b:NumeroSMP>" +
         std::to_string(numero) + "</b:NumeroSMP>";
  Script("InsereSMP", {false, x});
}

void FakeApisulServer::RespondeBusca(bool ok, const std::string& status,
                                     std::vector<TMensagemApisul> erros) {
  std::string x = Mensagens("MensagensErro", erros) + Ok(ok);
  if (!status.empty())
    x += "<b:SMP xmlns:m=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo\">"
         "<m:NumeroSMP>123</m:NumeroSMP><m:Status>" +
         EscapaXml(status) + "</m:Status></b:SMP>";
  Script("BuscaSMP", {false, x});
}

void FakeApisulServer::RespondeCancela(bool ok, bool cancelada,
                                       std::vector<TMensagemApisul> erros) {
  Script("CancelaSMP", {false, Mensagens("MensagensErro", erros) + Ok(ok) + "<b:SMPCancelada>" +
                                   (cancelada ? "true" : "false") + "</b:SMPCancelada>"});
}

void FakeApisulServer::RespondeFalha(const std::string& operacao, const std::string& texto) {
  Script(operacao, {true, texto});
}

std::vector<TChamadaApisul> FakeApisulServer::Chamadas() const {
  std::lock_guard<std::mutex> l(m_);
  return chamadas_;
}

TScriptedReply FakeApisulServer::Atende(const TRecordedRequest& r) {
  TChamadaApisul c;
  c.Envelope = r.Body;
  c.SoapAction = r.Header("SOAPAction");
  pugi::xml_document d;
  d.load_string(r.Body.c_str());
  c.Operacao = NomeLocal(FilhoLocal(d.first_child(), "Body").first_child().name());
  std::lock_guard<std::mutex> l(m_);
  chamadas_.push_back(c);
  TResposta resp;
  auto it = roteiro_.find(c.Operacao);
  if (it != roteiro_.end() && !it->second.empty()) {
    size_t& i = proxima_[c.Operacao];
    resp = it->second[std::min(i, it->second.size() - 1)];
    ++i;
  } else {
    resp = {true, "operação sem roteiro: " + c.Operacao};
  }
  TScriptedReply reply;
  reply.Headers = {{"Content-Type", "text/xml; charset=utf-8"}};
  std::string env =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
      "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
  if (resp.falha) {
    reply.Status = 500;
    env += "<s:Fault><faultcode>s:Server</faultcode><faultstring>" + EscapaXml(resp.conteudo) +
           "</faultstring></s:Fault>";
  } else {
    env += "<" + c.Operacao + "Response xmlns=\"http://tempuri.org/\"><" + c.Operacao +
           "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno\" "
           "xmlns:b=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo."
           "Retorno\">" +
           resp.conteudo + "</" + c.Operacao + "Result></" + c.Operacao + "Response>";
  }
  reply.Body = env + "</s:Body></s:Envelope>";
  return reply;
}

}  // namespace testsupport
