#include "host/servidores/ManagerEdocDemo.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "platform/rtl/DateTime.h"

namespace testsupport {

namespace {

volatile std::sig_atomic_t g_parar = 0;

}  // namespace

std::string CookieManagerDemo(const std::string& senha) {
  return "ManagerAPIWeb=cnpj=87412356000110&grupo=VALETAQUARI&usuario=faturamento&senha=" + senha +
         ";";
}

void RoteiroManagerDemo(FakeManagerEdoc& m) {
  m.SimulaNFe();
  m.SimulaCancelamento();
  auto modo = std::make_shared<std::string>("Normal");
  m.RespondeCom("nfe/modo", [&m, modo](const TPedidoManager& p) {
    if (p.Consulta.find("GETVENCIMENTOCERTIFICADO") != std::string::npos)
      return FakeManagerEdoc::VencimentoCertificado(rtl::Now() + 40);
    if (p.Consulta.rfind("Modo=", 0) == 0) {
      *modo = p.Consulta.substr(5);
      return m.ModoAlterado(*modo);
    }
    return FakeManagerEdoc::Configuracao({{"ModoOperacao", *modo}, {"NumeroAutomatico", "0"}});
  });
  m.RespondeCom("nfe/status",
                [&m, modo](const TPedidoManager&) { return m.Status("2 - Homologação", *modo); });
}

int ServeManagerDemo(const char* programa, int porta) {
  const char* senha = std::getenv("ZELTA_EDOC_SENHA");
  FakeManagerEdoc m("|", porta);
  if (senha && *senha) m.EsperaCookie(CookieManagerDemo(senha));
  RoteiroManagerDemo(m);
  std::signal(SIGINT, [](int) { g_parar = 1; });
  std::signal(SIGTERM, [](int) { g_parar = 1; });
  std::cerr << programa << ": Manager eDoc de demonstração em http://127.0.0.1:" << m.Porta()
            << (senha && *senha ? "" : " (sem conferir a senha: defina ZELTA_EDOC_SENHA)")
            << std::endl;
  size_t vistos = 0;
  while (!g_parar) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto pedidos = m.Pedidos();
    for (; vistos < pedidos.size(); ++vistos)
      std::cerr << pedidos[vistos].Metodo << " /ManagerAPIWeb/" << pedidos[vistos].Caminho
                << (pedidos[vistos].Consulta.empty() ? "" : "?" + pedidos[vistos].Consulta)
                << std::endl;
  }
  return 0;
}

}  // namespace testsupport
