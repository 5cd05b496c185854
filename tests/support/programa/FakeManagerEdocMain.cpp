// fake_manager_edoc: the fake document-manager server as a program.
//   fake_manager_edoc [--porta N]      opens the manager window on the demo company's billed
//                                      loads, with a fresh demo database in memory and the
//                                      server on N (default: the demo company's port)
//   fake_manager_edoc --servidor [--porta N]
//                                      only the server, until Ctrl+C; the cookie is checked when
//                                      ZELTA_EDOC_SENHA holds the demo company's manager password
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/Mensagens.h"
#include "hostdb/DemoData.h"
#include "hostdb/Passwords.h"
#include "hostdb/Schema.h"
#include "hostdb/Sql.h"
#include "hostdb/StandIns.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/HostLoop.h"
#include "tests/support/FakeManagerEdoc.h"

namespace {

volatile std::sig_atomic_t g_parar = 0;

std::string Cookie(const std::string& senha) {
  return "ManagerAPIWeb=cnpj=87412356000110&grupo=VALETAQUARI&usuario=faturamento&senha=" + senha +
         ";";
}

// A server in homologation whose mode follows the clerk's changes; the certificate has 40
// days left, so the window shows its notice; NF-e sent are authorised.
void Roteiro(testsupport::FakeManagerEdoc& m) {
  m.SimulaNFe();
  auto modo = std::make_shared<std::string>("Normal");
  m.RespondeCom("nfe/modo", [&m, modo](const testsupport::TPedidoManager& p) {
    if (p.Consulta.find("GETVENCIMENTOCERTIFICADO") != std::string::npos)
      return testsupport::FakeManagerEdoc::VencimentoCertificado(rtl::Now() + 40);
    if (p.Consulta.rfind("Modo=", 0) == 0) {
      *modo = p.Consulta.substr(5);
      return m.ModoAlterado(*modo);
    }
    return testsupport::FakeManagerEdoc::Configuracao(
        {{"ModoOperacao", *modo}, {"NumeroAutomatico", "0"}});
  });
  m.RespondeCom("nfe/status", [&m, modo](const testsupport::TPedidoManager&) {
    return m.Status("2 - Homologação", *modo);
  });
}

int Servidor(int porta) {
  const char* senha = std::getenv("ZELTA_EDOC_SENHA");
  testsupport::FakeManagerEdoc m("|", porta);
  if (senha && *senha) m.EsperaCookie(Cookie(senha));
  Roteiro(m);
  std::signal(SIGINT, [](int) { g_parar = 1; });
  std::signal(SIGTERM, [](int) { g_parar = 1; });
  std::cerr << "fake_manager_edoc: Manager eDoc de teste em http://127.0.0.1:" << m.Porta()
            << (senha && *senha ? "" : " (sem conferir a senha: defina ZELTA_EDOC_SENHA)")
            << "; Ctrl+C encerra\n";
  size_t vistos = 0;
  while (!g_parar) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto pedidos = m.Pedidos();
    for (; vistos < pedidos.size(); ++vistos)
      std::cerr << pedidos[vistos].Metodo << " /ManagerAPIWeb/" << pedidos[vistos].Caminho
                << (pedidos[vistos].Consulta.empty() ? "" : "?" + pedidos[vistos].Consulta) << "\n";
  }
  return 0;
}

int Janela(int porta, int& argc, char** argv) {
  if (!vcl::DisplayAvailable()) {
    std::cerr << "fake_manager_edoc: não há sessão gráfica (DISPLAY); rode dentro de xvfb-run "
                 "ou use --servidor\n";
    return 1;
  }
  vcl::InitEventLoop(argc, argv);
  const std::string senha = hostdb::RandomPassword();
  data::TDatabase db;
  db.Params().SetValue("DATABASE NAME", ":memory:");
  db.Params().SetValue("USER NAME", "MSILVA");
  db.Params().SetValue("PASSWORD", hostdb::RandomPassword(24));
  db.Open();
  hostdb::CreateSchema(db);
  hostdb::RegisterStandIns(db);
  hostdb::LoadDemoData(db, hostdb::RandomPassword(), senha);
  hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(1); END;");
  testsupport::FakeManagerEdoc m("|", porta);
  m.EsperaCookie(Cookie(senha));
  Roteiro(m);
  hostdb::Exec(db, "UPDATE ZELTA_NFE.PARAMETROS SET EDOC_PORTA = :P WHERE CODIGO_EMPRESA = 1",
               {{"P", std::to_string(m.Porta())}});
  // The company's billed loads go to the window as the billing window hands them over.
  hostdb::Exec(db,
               "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO)"
               " SELECT DISTINCT 14, NS.SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA NS,"
               " ZELTA_NFE.NOTA_FISCAL NF WHERE NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA"
               " AND NF.CODIGO_EMPRESA = 1");
  SetDatabase1(&db);
  MostraMensagensEmDialogos();
  vcl::Application->OnException = [](vcl::TObject*, const std::exception& e) {
    vcl::MessageDlg(e.what(), vcl::mtError, {vcl::mbOK});
  };
  int rc = 0;
  IImplementsEdoc* gerenciador = nullptr;
  try {
    RetornaGerenciadorEdoc(0, gerenciador, 1);
    gerenciador->gerenciarRomaneio();
  } catch (const rtl::EAbort&) {
  } catch (const std::exception& e) {
    std::cerr << "fake_manager_edoc: " << e.what() << "\n";
    rc = 1;
  }
  // The window's queries go before the database they read.
  if (auto* janela = dynamic_cast<vcl::TComponent*>(gerenciador)) janela->Free();
  SetDatabase1(nullptr);
  vcl::ShutdownEventLoop();
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  int porta = hostdb::kPortaManagerDemo;
  bool servidor = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--servidor") {
      servidor = true;
    } else if (a == "--porta" && i + 1 < argc) {
      porta = static_cast<int>(rtl::StrToIntDef(argv[++i], -1));
      if (porta < 0 || porta > 65535) {
        std::cerr << "fake_manager_edoc: porta inválida\n";
        return 2;
      }
    } else {
      std::cerr << "uso: fake_manager_edoc [--servidor] [--porta N]\n";
      return 2;
    }
  }
  try {
    return servidor ? Servidor(porta) : Janela(porta, argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "fake_manager_edoc: " << e.what() << "\n";
    return 1;
  }
}
