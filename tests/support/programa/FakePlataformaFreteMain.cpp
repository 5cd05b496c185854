// fake_plataforma_frete: the freight platform (MultiCTe) the demo's company 96 points at, on this
// workstation (http://127.0.0.1:18096/SGT.WebService; `--porta N` another port, 0 any free one),
// until Ctrl+C. It plays the platform and a carrier that does its part at once
// (testsupport::PlataformaFreteDemo): each order of a load registered, the NF-e files taken and
// attached, then the load's CT-e and MDF-e there to fetch, a cancellation granted. With
// ZELTA_MULTICTE_TOKEN set it refuses a request without that token, as the platform refuses one
// without the shipper's. It prints where it listens, then each call it receives with its answer.
#include <signal.h>
#include <sys/prctl.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string>

#include "hostdb/demo/billing/DemoPlataformaFrete.h"
#include "tests/support/FakePlataformaFrete.h"

int main(int argc, char** argv) {
  int porta = hostdb::kPortaPlataformaFreteDemo;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--porta") == 0 && i + 1 < argc) {
      porta = std::atoi(argv[++i]);
    } else {
      std::cerr << "uso: fake_plataforma_frete [--porta N]\n";
      return 2;
    }
  }
  // Ctrl+C and a stop are waited for below; the server's threads, started after, never take them.
  sigset_t parar;
  sigemptyset(&parar);
  sigaddset(&parar, SIGINT);
  sigaddset(&parar, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &parar, nullptr);
  // Started by another program (a test), it ends with it, however that one ends.
  prctl(PR_SET_PDEATHSIG, SIGTERM);

  testsupport::FakePlataformaFrete plataforma(testsupport::FakeHttpServer::TMode::Http, porta);
  testsupport::PlataformaFreteDemo transportador(plataforma, hostdb::kFilialPlataformaFreteDemo);
  const char* token = std::getenv("ZELTA_MULTICTE_TOKEN");
  if (token && *token) plataforma.ExigeToken(token);
  std::mutex saida;
  plataforma.Observa([&saida](const testsupport::TChamadaPlataforma& c, const std::string& r) {
    std::lock_guard<std::mutex> l(saida);
    std::cerr << c.Operacao << ": " << r << std::endl;
  });
  std::cerr << "Plataforma de frete em " << plataforma.Url() << " (Ctrl+C encerra"
            << (token && *token ? "" : "; sem conferir o token: defina ZELTA_MULTICTE_TOKEN")
            << ")" << std::endl;
  int sinal = 0;
  sigwait(&parar, &sinal);
  return 0;
}
