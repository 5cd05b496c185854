#include "tests/support/FakeMonitoramentoRest.h"

#include "platform/net/Base64.h"

namespace testsupport {

FakeMonitoramentoRest::FakeMonitoramentoRest(int porta)
    : http_(FakeHttpServer::TMode::Http, porta) {
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

void FakeMonitoramentoRest::Responde(const std::string& metodo, const std::string& caminho,
                                     int status, const std::string& corpo) {
  std::lock_guard<std::mutex> l(m_);
  TScriptedReply r;
  r.Status = status;
  r.Body = corpo;
  r.Headers = {{"Content-Type", "application/json"}};
  roteiro_[{metodo, caminho}].push_back(r);
}

std::vector<TRecordedRequest> FakeMonitoramentoRest::Pedidos() const {
  return http_.Requests();
}

std::vector<TRecordedRequest> FakeMonitoramentoRest::Pedidos(const std::string& metodo,
                                                             const std::string& caminho) const {
  std::vector<TRecordedRequest> r;
  for (const TRecordedRequest& p : http_.Requests())
    if (p.Method == metodo && p.Path == caminho) r.push_back(p);
  return r;
}

std::string FakeMonitoramentoRest::Basico(const TRecordedRequest& r) {
  const std::string h = r.Header("Authorization");
  if (h.rfind("Basic ", 0) != 0) return "";
  return net::Base64Decode(h.substr(6));
}

TScriptedReply FakeMonitoramentoRest::Atende(const TRecordedRequest& r) {
  std::lock_guard<std::mutex> l(m_);
  auto it = roteiro_.find({r.Method, r.Path});
  if (it == roteiro_.end() || it->second.empty()) {
    TScriptedReply nada;
    nada.Status = 404;
    nada.Body = R"({"error":"not found"})";
    return nada;
  }
  size_t& i = proxima_[it->first];
  const TScriptedReply resp = it->second[std::min(i, it->second.size() - 1)];
  ++i;
  return resp;
}

}  // namespace testsupport
