// fake_monitoramento: the SOAP trip-monitoring service of the demo company, on this workstation.
//   fake_monitoramento [--porta N]   serves http://127.0.0.1:N/SiviraFullWebService.asmx (N by
//                                    default the demo company's port, 18091) until Ctrl+C; the
//                                    password is checked when ZELTA_MONITORAMENTO_SENHA holds the
//                                    one the demo database was made with
// Every trip is accepted under a protocol of its own, every cancellation confirmed; each call
// is printed.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "tests/support/FakeMonitoramentoServer.h"

namespace {

volatile std::sig_atomic_t g_parar = 0;

// The manifest a call is about: the first Identificador of the envelope.
std::string Identificador(const std::string& corpo) {
  const std::string abre = "<Identificador>";
  size_t a = corpo.find(abre);
  if (a == std::string::npos) return "?";
  a += abre.size();
  return corpo.substr(a, corpo.find('<', a) - a);
}

}  // namespace

int main(int argc, char** argv) {
  int porta = 18091;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--porta" && i + 1 < argc) {
      porta = std::atoi(argv[++i]);
    } else {
      std::cerr << "uso: fake_monitoramento [--porta N]\n";
      return 2;
    }
  }
  const char* senha = std::getenv("ZELTA_MONITORAMENTO_SENHA");
  const std::string esperada = senha ? senha : "";
  std::atomic<int> protocolo{880100};
  testsupport::FakeMonitoramentoServer servidor(porta);
  servidor.RespondeCom([&](const testsupport::TChamadaMonitoramento& c) {
    if (!esperada.empty() && c.Senha != esperada)
      return std::pair<int, std::string>{0, "Usuário ou senha inválidos."};
    if (c.Operacao == "CancelarViagem") return std::pair<int, std::string>{1, "Viagem cancelada."};
    return std::pair<int, std::string>{++protocolo, "Viagem importada com sucesso."};
  });
  std::signal(SIGINT, [](int) { g_parar = 1; });
  std::signal(SIGTERM, [](int) { g_parar = 1; });
  std::cerr << "fake_monitoramento: serviço de monitoramento de viagens em " << servidor.Url()
            << (esperada.empty() ? " (sem conferir a senha: defina ZELTA_MONITORAMENTO_SENHA)" : "")
            << "; Ctrl+C encerra\n";
  size_t vistas = 0;
  while (!g_parar) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto chamadas = servidor.Chamadas();
    for (; vistas < chamadas.size(); ++vistas)
      std::cerr << chamadas[vistas].Operacao << " do romaneio "
                << Identificador(chamadas[vistas].Corpo) << " por " << chamadas[vistas].Login
                << "\n";
  }
  return 0;
}
