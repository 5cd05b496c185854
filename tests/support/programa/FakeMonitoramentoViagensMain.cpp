// fake_monitoramento_viagens: the trip-monitoring platforms of the demo's Teutônia, Encantado
// and Arroio do Meio branches, on this workstation, until Ctrl+C:
//   Trafegus  http://127.0.0.1:18092  vehicle, driver and carrier known; every trip accepted
//                                     under a number of its own, made effective, cancelled
//   PathFind  http://127.0.0.1:18093  loading confirmed, release asked, then released; reversal
//   Apisul    http://127.0.0.1:18094/ApisulLog.Integracao.SMP.svc  every SMP numbered, found
//                                     in processing, cancelled
// (testsupport::MonitoramentoViagensDemo). `--porta-trafegus N`, `--porta-pathfind N` and
// `--porta-apisul N` pick other ports (0 any free one). Each call is printed.
#include <sys/prctl.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "hostdb/Demo.h"
#include "tests/support/FakeMonitoramentoViagensDemo.h"

namespace {

volatile std::sig_atomic_t g_parar = 0;
std::mutex g_saida;

void Mostra(const char* plataforma, const std::string& texto) {
  std::lock_guard<std::mutex> l(g_saida);
  std::cerr << plataforma << ": " << texto << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  int trafegus = hostdb::kPortaTrafegusDemo, pathfind = hostdb::kPortaPathFindDemo,
      apisul = hostdb::kPortaApisulDemo;
  for (int i = 1; i < argc; ++i) {
    int* porta = std::strcmp(argv[i], "--porta-trafegus") == 0   ? &trafegus
                 : std::strcmp(argv[i], "--porta-pathfind") == 0 ? &pathfind
                 : std::strcmp(argv[i], "--porta-apisul") == 0   ? &apisul
                                                                 : nullptr;
    if (!porta || i + 1 == argc) {
      std::cerr << "uso: fake_monitoramento_viagens [--porta-trafegus N] [--porta-pathfind N]"
                   " [--porta-apisul N]\n";
      return 2;
    }
    *porta = std::atoi(argv[++i]);
  }
  // Started by another program (the run command, a test), it ends with it, however that ends.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  testsupport::MonitoramentoViagensDemo plataformas(trafegus, pathfind, apisul, Mostra);

  std::signal(SIGINT, [](int) { g_parar = 1; });
  std::signal(SIGTERM, [](int) { g_parar = 1; });
  Mostra("fake_monitoramento_viagens",
         "Trafegus em " + plataformas.TrafegusUrl() + ", PathFind em " + plataformas.PathFindUrl() +
             ", Apisul em " + plataformas.ApisulUrl() + " (ZELTA_APISUL_SMP_URL); Ctrl+C encerra");
  size_t vistas = 0;
  while (!g_parar) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto chamadas = plataformas.ChamadasApisul();
    for (; vistas < chamadas.size(); ++vistas) Mostra("Apisul", chamadas[vistas].Operacao);
  }
  return 0;
}
