#include "tests/support/FakeCieloCheckout.h"

#include <algorithm>

#include "platform/net/Base64.h"

namespace testsupport {

namespace {

bool Comeca(const std::string& texto, const std::string& prefixo) {
  return texto.rfind(prefixo, 0) == 0;
}

bool Termina(const std::string& texto, const std::string& sufixo) {
  return texto.size() >= sufixo.size() &&
         texto.compare(texto.size() - sufixo.size(), sufixo.size(), sufixo) == 0;
}

TScriptedReply Json(int status, const std::string& corpo) {
  TScriptedReply r;
  r.Status = status;
  r.Body = corpo;
  if (!corpo.empty()) r.Headers = {{"Content-Type", "application/json"}};
  return r;
}

}  // namespace

FakeCieloCheckout::FakeCieloCheckout(int porta) : http_(FakeHttpServer::TMode::Http, porta) {
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

std::vector<std::pair<std::string, std::string>> FakeCieloCheckout::Recursos() {
  return {{"Token", kToken},
          {"CriarLinkPagamento", kLinks},
          {"AtualizarLinkPagamento", kLinks},
          {"ConsultarLinkPagamento", kLinks},
          {"ExcluirLinkPagamento", kLinks},
          {"ConsultarPagamentoIDLink", kLinks},
          {"ConsultarPagamentoCheckoutOrderNumber", kPedidos},
          {"CapturarTransacao", kPedidos},
          {"CancelarTransacao", kPedidos}};
}

void FakeCieloCheckout::Responde(TRota rota, int status, const std::string& corpo) {
  std::lock_guard<std::mutex> l(m_);
  roteiro_[rota].push_back(Json(status, corpo));
}

void FakeCieloCheckout::Reinicia() {
  std::lock_guard<std::mutex> l(m_);
  roteiro_.clear();
  proxima_.clear();
}

std::vector<TRecordedRequest> FakeCieloCheckout::Pedidos() const {
  return http_.Requests();
}

std::vector<TRecordedRequest> FakeCieloCheckout::Pedidos(TRota rota) const {
  std::vector<TRecordedRequest> r;
  for (const TRecordedRequest& p : http_.Requests()) {
    TRota qual;
    if (Rota(p, qual) && qual == rota) r.push_back(p);
  }
  return r;
}

std::string FakeCieloCheckout::Basico(const TRecordedRequest& r) {
  const std::string h = r.Header("Authorization");
  if (!Comeca(h, "Basic ")) return "";
  return net::Base64Decode(h.substr(6));
}

std::string FakeCieloCheckout::Portador(const TRecordedRequest& r) {
  const std::string h = r.Header("Authorization");
  if (!Comeca(h, "Bearer ")) return "";
  return h.substr(7);
}

std::string FakeCieloCheckout::RespostaLink(const std::string& id, const std::string& preco) {
  return R"({"id":")" + id + R"(","shortUrl":"https://cielolink.com.br/)" + id +
         R"(","type":"Asset","name":"Pedido","price":)" + preco +
         R"(,"expirationDate":"2031-01-10T12:00:00-03:00"})";
}

std::string FakeCieloCheckout::RespostaPagamentos(const std::string& orderNumber,
                                                  const std::string& status,
                                                  const std::string& preco) {
  return R"({"$id":"1","productId":"p-1","createdDate":"2026-03-15T10:00:00Z","orders":[)"
         R"({"$id":"2","orderNumber":")" +
         orderNumber +
         R"(","createdDate":"2026-03-15T10:05:00Z","payment":{"$id":"3","price":")" + preco +
         R"(","numberOfPayments":"1","createdDate":"2026-03-15T10:05:00-03:00","status":")" +
         status + R"("}}]})";
}

std::string FakeCieloCheckout::RespostaPedido(const std::string& status,
                                              const std::string& preco) {
  return R"({"merchantId":"m-1","orderNumber":"o-1","cart":{"items":[{"name":"Pedido",)"
         R"("unitPrice":)" +
         preco +
         R"(,"quantity":1}]},"payment":{"status":")" + status +
         R"(","createdDate":"2026-03-15T10:05:00-03:00","finishedDate":"2026-03-16T08:00:00Z",)"
         R"("authorizationCode":"123456","brand":"Visa"}})";
}

bool FakeCieloCheckout::Rota(const TRecordedRequest& r, TRota& rota) {
  const std::string p = r.Path;
  const std::string token = std::string("/") + kToken;
  const std::string links = std::string("/") + kLinks;
  const std::string pedidos = std::string("/") + kPedidos;
  if (p == token) {
    rota = TRota::Token;
  } else if (p == links || p == links + "/") {
    rota = TRota::CriaLink;
  } else if (Comeca(p, links + "/")) {
    rota = Termina(p, "/payments") ? TRota::Pagamentos : TRota::Link;
  } else if (Comeca(p, pedidos + "/")) {
    rota = Termina(p, "/capture") ? TRota::Captura
           : Termina(p, "/void")  ? TRota::Cancelamento
                                  : TRota::Pedido;
  } else {
    return false;
  }
  return true;
}

TScriptedReply FakeCieloCheckout::Atende(const TRecordedRequest& r) {
  TRota rota;
  if (!Rota(r, rota)) return Json(404, "");
  {
    std::lock_guard<std::mutex> l(m_);
    auto it = roteiro_.find(rota);
    if (it != roteiro_.end() && !it->second.empty()) {
      size_t& i = proxima_[rota];
      const TScriptedReply resp = it->second[std::min(i, it->second.size() - 1)];
      ++i;
      return resp;
    }
  }
  const std::string id = r.Path.substr(r.Path.rfind('/') + 1);
  switch (rota) {
    case TRota::Token:
      return Json(201, R"({"access_token":"tok-novo-777","token_type":"bearer",)"
                       R"("expires_in":"1200"})");
    case TRota::CriaLink:
      return Json(201, RespostaLink("lnk-1", "10000"));
    case TRota::Link:
      if (r.Method == "DELETE") return Json(204, "");
      return Json(200, RespostaLink(id, "10000"));
    case TRota::Pagamentos:
      return Json(200, RespostaPagamentos("o-1", "Paid", "10000"));
    case TRota::Pedido:
      return Json(200, RespostaPedido("Authorized", "10000"));
    case TRota::Captura:
      return Json(200, R"({"status":2,"returnCode":"00"})");
    case TRota::Cancelamento:
      return Json(200, R"({"status":5,"returnCode":"00"})");
  }
  return Json(404, "");
}

}  // namespace testsupport
