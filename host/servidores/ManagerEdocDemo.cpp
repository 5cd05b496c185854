#include "host/servidores/ManagerEdocDemo.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <thread>

#include "host/servidores/HubWebhooksDemo.h"
#include "hostdb/demo/DemoData.h"
#include "hostdb/demo/SenhaManagerDemo.h"
#include "hostdb/demo/inbound/DemoFechamentoNotaEntrada.h"

namespace testsupport {

namespace {

volatile std::sig_atomic_t g_parar = 0;
constexpr const char* kGrupo = "VALETAQUARI";
constexpr const char* kUsuario = "faturamento";

}  // namespace

std::string CookieManagerDemo(const std::string& senha) {
  return std::string("ManagerAPIWeb=cnpj=") + hostdb::kCnpjsManagerDemo[0] + "&grupo=" + kGrupo +
         "&usuario=" + kUsuario + "&senha=" + senha + ";";
}

void RoteiroManagerDemo(FakeManagerEdoc& m) {
  m.SimulaTodasAsRotas();
}

TServidoresDemo::TServidoresDemo(const std::string& pastaDemo, const std::string& senhaManager,
                                 int portaManager, int portaAutoridade)
    : manager("|", portaManager) {
  if (!pastaDemo.empty()) {
    autoridade = std::make_unique<AutoridadeFiscalDemo>(pastaDemo, portaAutoridade);
    // The stored-XML service answers on the manager's port, for the group's companies, from
    // the documents the authority holds.
    FakeZlt& xml = autoridade->XmlArmazenado();
    xml.EsperaGrupo(kGrupo);
    const std::string base = "http://127.0.0.1:" + std::to_string(manager.Porta());
    manager.AtendeOutroServico(
        "/XmlDbWS.dll/", [&xml, base](const TRecordedRequest& r) { return xml.Atende(r, base); });
  }
  if (!senhaManager.empty()) EsperaSenhaManagerDemo(manager, senhaManager);
  RoteiroManagerDemo(manager);
}

void EsperaSenhaManagerDemo(FakeManagerEdoc& m, const std::string& senha) {
  // Every company of the plant's group signs in under its own CNPJ.
  m.EsperaGrupo({std::begin(hostdb::kCnpjsManagerDemo), std::end(hostdb::kCnpjsManagerDemo)},
                kGrupo, kUsuario, senha);
}

namespace {

// The demo's password from its folder, once the host has made the demo there.
std::optional<std::string> SenhaDaPasta(const std::string& pastaDemo) {
  try {
    return hostdb::LeSenhaManagerDemo(pastaDemo);
  } catch (const std::exception&) {
    // A key of another installation or a file being replaced: tried again on the next turn.
    return std::nullopt;
  }
}

// A password no client knows, for the time before the demo's own is.
std::string SenhaDesconhecida() {
  std::random_device aleatorio;
  std::string senha = "\n";
  for (int i = 0; i < 4; ++i) senha += std::to_string(aleatorio());
  return senha;
}

}  // namespace

int ServeManagerDemo(const char* programa, int porta, const std::string& pastaDemo,
                     int portaAutoridade, int portaWebhooks) {
  const char* senha = std::getenv("ZELTA_EDOC_SENHA");
  const bool senhaDoAmbiente = senha && *senha;
  // Over the demo's folder the password is the demo's own, read from there; until it is known
  // the server expects one no client knows, so it refuses every request.
  const bool senhaDaPasta = !senhaDoAmbiente && !pastaDemo.empty();
  std::optional<std::string> lida = senhaDaPasta ? SenhaDaPasta(pastaDemo) : std::nullopt;
  bool senhaConhecida = !senhaDaPasta || lida.has_value();
  TServidoresDemo s(pastaDemo,
                    senhaDoAmbiente ? std::string(senha)
                    : senhaDaPasta  ? lida.value_or(SenhaDesconhecida())
                                    : std::string(),
                    porta, portaAutoridade);
  const auto avisaSenhaDaPasta = [&] {
    std::cerr << programa << ": conferindo a senha do Manager eDoc da demonstração" << std::endl;
  };
  if (senhaDaPasta && senhaConhecida) avisaSenhaDaPasta();
  const char* senhaHub = std::getenv("ZELTA_WEBHOOKS_SENHA");
  std::unique_ptr<HubWebhooksDemo> hub;
  if (portaWebhooks >= 0)
    hub = std::make_unique<HubWebhooksDemo>(portaWebhooks, hostdb::kUsuarioWebhooksDemo,
                                            senhaHub ? senhaHub : "");
  std::signal(SIGINT, [](int) { g_parar = 1; });
  std::signal(SIGTERM, [](int) { g_parar = 1; });
  std::cerr << programa << ": Manager eDoc de demonstração em http://127.0.0.1:"
            << s.manager.Porta()
            << (senhaDoAmbiente || senhaDaPasta
                    ? ""
                    : " (sem conferir a senha: defina ZELTA_EDOC_SENHA ou dê --pasta)")
            << std::endl;
  if (s.autoridade)
    std::cerr << programa << ": SEFAZ de demonstração (homologação) em https://127.0.0.1:"
              << s.autoridade->Sefaz().Porta() << std::endl;
  if (hub)
    std::cerr << programa << ": hub de webhooks de demonstração em " << hub->BaseUrl()
              << (senhaHub && *senhaHub ? ""
                                        : " (sem conferir a senha: defina ZELTA_WEBHOOKS_SENHA)")
              << std::endl;
  size_t vistos = 0, vistosSefaz = 0, vistosHub = 0, vistosXml = 0;
  while (!g_parar) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (!senhaConhecida && (lida = SenhaDaPasta(pastaDemo))) {
      EsperaSenhaManagerDemo(s.manager, *lida);
      senhaConhecida = true;
      avisaSenhaDaPasta();
    }
    auto pedidos = s.manager.Pedidos();
    for (; vistos < pedidos.size(); ++vistos)
      std::cerr << pedidos[vistos].Metodo << " /ManagerAPIWeb/" << pedidos[vistos].Caminho
                << (pedidos[vistos].Consulta.empty() ? "" : "?" + pedidos[vistos].Consulta)
                << std::endl;
    if (hub) {
      auto avisos = hub->Pedidos();
      for (; vistosHub < avisos.size(); ++vistosHub)
        std::cerr << "WEBHOOKS " << avisos[vistosHub].Method << " " << avisos[vistosHub].Path
                  << std::endl;
    }
    if (!s.autoridade) continue;
    auto xml = s.autoridade->XmlArmazenado().Pedidos();
    for (; vistosXml < xml.size(); ++vistosXml)
      std::cerr << "XML " << xml[vistosXml].Operacao << std::endl;
    auto sefaz = s.autoridade->Sefaz().Pedidos();
    for (; vistosSefaz < sefaz.size(); ++vistosSefaz)
      std::cerr << "SEFAZ " << sefaz[vistosSefaz].Autorizador << "/"
                << sefaz[vistosSefaz].Servico << std::endl;
  }
  return 0;
}

}  // namespace testsupport
