#include "tests/support/FakeMonitoramentoViagensDemo.h"

#include <ctime>
#include <regex>
#include <utility>

namespace testsupport {

namespace {

TScriptedReply Json(int status, const std::string& corpo) {
  TScriptedReply r;
  r.Status = status;
  r.Headers = {{"Content-Type", "application/json"}};
  r.Body = corpo;
  return r;
}

std::string Ultimo(const std::string& caminho) {
  return caminho.substr(caminho.rfind('/') + 1);
}

int Ano() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_year + 1900;
}

}  // namespace

MonitoramentoViagensDemo::MonitoramentoViagensDemo(int portaTrafegus, int portaPathFind,
                                                   int portaApisul, TObserva observa)
    : observa_(std::move(observa)),
      trafegus_(FakeHttpServer::TMode::Http, portaTrafegus),
      pathfind_(FakeHttpServer::TMode::Http, portaPathFind),
      apisul_(portaApisul) {
  trafegus_.SetHandler([this](const TRecordedRequest& r) { return Trafegus(r); });
  pathfind_.SetHandler([this](const TRecordedRequest& r) { return PathFind(r); });
  // The Apisul fake answers each call with the next scripted reply: every SMP takes the next
  // number, for more SMPs than a demo session sends.
  const int ano = Ano();
  for (int smp = 880101; smp <= 880600; ++smp)
    apisul_.RespondeInsere(true, smp, ano, {{1, "SMP gerada"}});
  apisul_.RespondeBusca(true, "Em processamento");
  apisul_.RespondeCancela(true, true);
}

TScriptedReply MonitoramentoViagensDemo::Trafegus(const TRecordedRequest& r) {
  if (observa_) observa_("Trafegus", r.Method + " " + r.Path);
  static const std::regex cadastro("/(veiculo|motorista|ajudante|transportador)/[^/]+");
  static const std::regex mudanca("/viagem/[^/]+/(status|cancelar)");
  if (r.Method == "GET" && std::regex_match(r.Path, cadastro))
    return Json(200, R"({"codigo":")" + Ultimo(r.Path) + R"("})");
  if (r.Method == "POST" && r.Path == "/viagem")
    return Json(200, R"({"cod_viagem":")" + std::to_string(++viagem_) + R"("})");
  if (r.Method == "PUT" && std::regex_match(r.Path, mudanca))
    return Json(201, R"({"mensagem":"Status da viagem alterado"})");
  return Json(404, R"({"error":"recurso desconhecido"})");
}

TScriptedReply MonitoramentoViagensDemo::PathFind(const TRecordedRequest& r) {
  if (observa_) observa_("PathFind", r.Method + " " + r.Path);
  static const std::regex liberar("/rotas/[^/]+/liberar/[^/]+");
  static const std::regex liberacao("/rotas/[^/]+/liberacao");
  static const std::regex reverter("/rotas/[^/]+/reverter");
  if (r.Method == "POST" && r.Path == "/login")
    return Json(200, R"({"token":"demo-)" + std::to_string(++sessao_) + R"("})");
  if (r.Method == "POST" && r.Path == "/carregamento") return Json(200, "{}");
  if (r.Method == "POST" && std::regex_match(r.Path, liberar))
    return Json(202, R"({"status":"PENDING"})");
  if (r.Method == "GET" && std::regex_match(r.Path, liberacao))
    return Json(200, R"({"status":"DONE"})");
  if (r.Method == "POST" && std::regex_match(r.Path, reverter))
    return Json(200, R"({"status":"REVERTED"})");
  return Json(404, R"({"error":"recurso desconhecido"})");
}

}  // namespace testsupport
