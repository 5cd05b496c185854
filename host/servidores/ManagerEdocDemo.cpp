#include "host/servidores/ManagerEdocDemo.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace testsupport {

namespace {

volatile std::sig_atomic_t g_parar = 0;

}  // namespace

std::string CookieManagerDemo(const std::string& senha) {
  return "ManagerAPIWeb=cnpj=87412356000110&grupo=VALETAQUARI&usuario=faturamento&senha=" + senha +
         ";";
}

void RoteiroManagerDemo(FakeManagerEdoc& m) {
  m.SimulaTodasAsRotas();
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
