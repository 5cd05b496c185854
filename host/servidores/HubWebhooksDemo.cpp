#include "host/servidores/HubWebhooksDemo.h"

#include <utility>

#include "hostdb/demo/inbound/DemoFechamentoNotaEntrada.h"
#include "platform/net/Base64.h"
#include "platform/net/Json.h"

namespace testsupport {

namespace {

TScriptedReply Resposta(int status, const std::string& situacao, const std::string& mensagem) {
  net::TJson j = net::TJson::object();
  j["status"] = situacao;
  j["message"] = mensagem;
  TScriptedReply r;
  r.Status = status;
  r.Headers = {{"Content-Type", "application/json; charset=utf-8"}};
  r.Body = net::JsonText(j);
  return r;
}

bool Aviso(const TRecordedRequest& r) {
  return r.Path == std::string("/") + hostdb::kRecursoReclassificacaoDemo &&
         (r.Method == "POST" || r.Method == "PUT" || r.Method == "DELETE");
}

}  // namespace

HubWebhooksDemo::HubWebhooksDemo(int porta, std::string usuario, std::string senha)
    : usuario_(std::move(usuario)),
      senha_(std::move(senha)),
      servidor_(FakeHttpServer::TMode::Http, porta) {
  servidor_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

TScriptedReply HubWebhooksDemo::Atende(const TRecordedRequest& r) const {
  // Basic credentials: the user, and the password when this hub was told it.
  const std::string autorizacao = r.Header("Authorization");
  const std::string prefixo = "Basic ";
  const std::string credenciais = autorizacao.rfind(prefixo, 0) == 0
                                      ? net::Base64Decode(autorizacao.substr(prefixo.size()))
                                      : std::string();
  const std::size_t dois = credenciais.find(':');
  if (dois == std::string::npos || credenciais.substr(0, dois) != usuario_ ||
      (!senha_.empty() && credenciais.substr(dois + 1) != senha_))
    return Resposta(401, "Erro", "Usuário ou senha inválidos");
  if (!Aviso(r))
    return Resposta(404, "Erro", "Recurso não encontrado: " + r.Method + " " + r.Path);
  const auto aviso = net::ParseJsonObject(r.Body);
  if (!aviso || !aviso->contains("documento") || (*aviso)["documento"] != "Reclassificacao" ||
      !aviso->contains("dados") || !(*aviso)["dados"].is_object())
    return Resposta(400, "Erro", "Aviso de reclassificação inválido");
  return Resposta(200, "OK", "Reclassificação recebida");
}

std::vector<TRecordedRequest> HubWebhooksDemo::Avisos() const {
  std::vector<TRecordedRequest> r;
  for (const TRecordedRequest& p : servidor_.Requests())
    if (Aviso(p) && Atende(p).Status == 200) r.push_back(p);
  return r;
}

}  // namespace testsupport
