// fake_monitoramento_viagens: the trip-monitoring platforms of the demo's Teutônia, Encantado
// and Arroio do Meio branches, on this workstation, until Ctrl+C:
//   Trafegus  http://127.0.0.1:18092  vehicle, driver and carrier known; every trip accepted
//                                     under a number of its own, made effective, cancelled
//   PathFind  http://127.0.0.1:18093  loading confirmed, release asked, then released; reversal
//   Apisul    http://127.0.0.1:18094/ApisulLog.Integracao.SMP.svc  every SMP numbered, found
//                                     in processing, cancelled
// Each call is printed.
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <iostream>
#include <mutex>
#include <regex>
#include <string>
#include <thread>

#include "host/servidores/FakeHttpServer.h"
#include "hostdb/Demo.h"
#include "tests/support/FakeApisulServer.h"

namespace {

using testsupport::FakeHttpServer;
using testsupport::TRecordedRequest;
using testsupport::TScriptedReply;

volatile std::sig_atomic_t g_parar = 0;
std::mutex g_saida;

void Mostra(const char* plataforma, const std::string& texto) {
  std::lock_guard<std::mutex> l(g_saida);
  std::cerr << plataforma << ": " << texto << "\n";
}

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

TScriptedReply Trafegus(const TRecordedRequest& r, std::atomic<int>& viagem) {
  Mostra("Trafegus", r.Method + " " + r.Path);
  static const std::regex cadastro("/(veiculo|motorista|ajudante|transportador)/[^/]+");
  static const std::regex mudanca("/viagem/[^/]+/(status|cancelar)");
  if (r.Method == "GET" && std::regex_match(r.Path, cadastro))
    return Json(200, R"({"codigo":")" + Ultimo(r.Path) + R"("})");
  if (r.Method == "POST" && r.Path == "/viagem")
    return Json(200, R"({"cod_viagem":")" + std::to_string(++viagem) + R"("})");
  if (r.Method == "PUT" && std::regex_match(r.Path, mudanca))
    return Json(201, R"({"mensagem":"Status da viagem alterado"})");
  return Json(404, R"({"error":"recurso desconhecido"})");
}

TScriptedReply PathFind(const TRecordedRequest& r, std::atomic<int>& sessao) {
  Mostra("PathFind", r.Method + " " + r.Path);
  static const std::regex liberar("/rotas/[^/]+/liberar/[^/]+");
  static const std::regex liberacao("/rotas/[^/]+/liberacao");
  static const std::regex reverter("/rotas/[^/]+/reverter");
  if (r.Method == "POST" && r.Path == "/login")
    return Json(200, R"({"token":"demo-)" + std::to_string(++sessao) + R"("})");
  if (r.Method == "POST" && r.Path == "/carregamento") return Json(200, "{}");
  if (r.Method == "POST" && std::regex_match(r.Path, liberar))
    return Json(202, R"({"status":"PENDING"})");
  if (r.Method == "GET" && std::regex_match(r.Path, liberacao))
    return Json(200, R"({"status":"DONE"})");
  if (r.Method == "POST" && std::regex_match(r.Path, reverter))
    return Json(200, R"({"status":"REVERTED"})");
  return Json(404, R"({"error":"recurso desconhecido"})");
}

int Ano() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_year + 1900;
}

}  // namespace

int main(int argc, char**) {
  if (argc > 1) {
    std::cerr << "uso: fake_monitoramento_viagens\n";
    return 2;
  }
  std::atomic<int> viagem{5200}, sessao{0};
  FakeHttpServer trafegus(FakeHttpServer::TMode::Http, hostdb::kPortaTrafegusDemo);
  trafegus.SetHandler([&](const TRecordedRequest& r) { return Trafegus(r, viagem); });
  FakeHttpServer pathfind(FakeHttpServer::TMode::Http, hostdb::kPortaPathFindDemo);
  pathfind.SetHandler([&](const TRecordedRequest& r) { return PathFind(r, sessao); });
  testsupport::FakeApisulServer apisul(hostdb::kPortaApisulDemo);
  int smp = 880100;
  apisul.RespondeInsere(true, ++smp, Ano(), {{1, "SMP gerada"}});
  apisul.RespondeBusca(true, "Em processamento");
  apisul.RespondeCancela(true, true);

  std::signal(SIGINT, [](int) { g_parar = 1; });
  std::signal(SIGTERM, [](int) { g_parar = 1; });
  Mostra("fake_monitoramento_viagens", "Trafegus em " + trafegus.BaseUrl() + ", PathFind em " +
                                           pathfind.BaseUrl() + ", Apisul em " + apisul.Url() +
                                           " (ZELTA_APISUL_SMP_URL); Ctrl+C encerra");
  size_t vistas = 0;
  while (!g_parar) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto chamadas = apisul.Chamadas();
    for (; vistas < chamadas.size(); ++vistas) {
      Mostra("Apisul", chamadas[vistas].Operacao);
      // The next SMP takes the next number.
      if (chamadas[vistas].Operacao == "InsereSMP")
        apisul.RespondeInsere(true, ++smp, Ano(), {{1, "SMP gerada"}});
    }
  }
  return 0;
}
