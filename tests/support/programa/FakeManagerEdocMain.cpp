// fake_manager_edoc: the fake document-manager server as a program.
//   fake_manager_edoc [--porta N]      opens the manager window on the demo company's billed
//                                      loads, with a fresh demo database in memory and the
//                                      server on N (default: the demo company's port)
//   fake_manager_edoc --servidor [--porta N]
//                                      only the server, until Ctrl+C; the cookie is checked when
//                                      ZELTA_EDOC_SENHA holds the demo company's manager password
#include <cstdlib>
#include <iostream>
#include <string>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "edoc/manager/U_eDoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "host/servidores/ManagerEdocDemo.h"
#include "hostdb/Demo.h"
#include "hostdb/Schema.h"
#include "hostdb/StandIns.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/HostLoop.h"

namespace {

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
  m.EsperaCookie(testsupport::CookieManagerDemo(senha));
  testsupport::RoteiroManagerDemo(m);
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
    return servidor ? testsupport::ServeManagerDemo("fake_manager_edoc", porta)
                    : Janela(porta, argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "fake_manager_edoc: " << e.what() << "\n";
    return 1;
  }
}
