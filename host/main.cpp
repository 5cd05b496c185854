// zelta_host: opens the host database, lends its session to a module and
// drives the module through its exports.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/HostLoop.h"
#include "host/DevolucaoNotaSaida.h"
#include "host/FretesCTRC.h"
#include "host/JanelaSistema.h"
#include "host/Module.h"
#include "host/NotaAvulsa.h"
#include "host/NotaServico.h"
#include "host/Options.h"
#include "host/Terminal.h"
#include "hostdb/ChaveSegredos.h"
#include "hostdb/demo/SenhaManagerDemo.h"
#include "hostdb/Demo.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"
#include "hostdb/StandIns.h"
#include "hostdb/Schema.h"
#include "modules/Exports.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& message) {
  std::cerr << "zelta_host: " << message << "\n";
  return 1;
}

std::string EnvOr(const char* name, const std::string& fallback = {}) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// What every host database has: its tables, and the catalogue of objects with the row of the
// session table. A database without them is not one of ours, whatever its tables are named.
const data::DatabaseSignature kHostSignature = {
    {"ZELTA.HOSTDB_OBJETO", "ZELTA.ZELTA_SESSION"}, "NOME", "ZELTA.ZELTA_SESSION"};

// A database error as the user should read it: the Portuguese text, with the Oracle code
// of the technical message for whoever is asked for help.
std::string ErrorText(const std::exception& e) {
  std::string raw = e.what();
  std::string text = hostdb::FriendlyErrorText(raw);
  if (text == raw) return text;
  size_t code = raw.find("ORA-");
  if (code == std::string::npos || text.find(raw.substr(code, 9)) != std::string::npos) return text;
  return text + " (" + raw.substr(code, 9) + ")";
}

std::string RecreateHint(const std::string& file, bool createDemo) {
  return "; para criar um novo banco de demonstração, apague o arquivo " + file + " (e " + file +
         "-wal e " + file + "-shm, se existirem)" +
         (createDemo ? " e rode de novo" : " e rode de novo com --create-demo") +
         " (uma nova senha será mostrada)";
}

// A database file the host opens (the main one) or attaches (the master), as its messages
// name it.
struct DatabaseFile {
  std::string path;
  const char* kind;  // "banco de dados", "banco mestre"
  const char* demo;  // what --create-demo makes of a file not there yet
  bool main;
};

// Refuses, before anything is written to it or to any other database, a file that is not a
// host database. The one look for every file the program opens or attaches; the caller
// learns whether it is there yet.
int CheckDatabaseFile(const DatabaseFile& f, bool createDemo, bool& missing) {
  using State = data::DatabaseFileState;
  const std::string unchanged = " (nada foi alterado nele)";
  const std::string useNewFile = createDemo ? std::string("; para criar o ") + f.demo +
                                                  ", indique um arquivo que ainda não existe"
                                            : "";
  const std::string which = f.main ? "" : std::string(" (") + f.kind + ")";
  missing = false;
  switch (data::InspectDatabase(f.path, kHostSignature)) {
    case State::Missing:
      missing = true;
      if (createDemo) return 0;
      return Fail(std::string(f.kind) + " não encontrado: " + f.path +
                  " (use --create-demo para criar o " + f.demo + ")");
    case State::Unreadable:
      return Fail(std::string("não foi possível ler o ") + f.kind + " " + f.path +
                  " (verifique se o arquivo existe e as permissões dele)");
    case State::Empty:
      return Fail("o arquivo " + f.path + which +
                  " está vazio: não é um banco de dados do sistema" + unchanged + useNewFile);
    case State::NotADatabase:
    case State::WithoutTables:
      return Fail("o arquivo " + f.path + which + " não é um banco de dados do sistema" +
                  unchanged + useNewFile);
    case State::Damaged:
      return Fail(std::string("o ") + f.kind + " " + f.path + " está danificado" +
                  RecreateHint(f.path, createDemo));
    case State::WithTables:
      return 0;
  }
  return 0;
}

// A "file:" URI of the embedded engine is taken as the file it names, so that the file is
// looked at, opened and named as any other; one that names no plain file is refused.
int ResolveUri(std::string& name, const char* kind) {
  if (!data::IsEmbeddedUri(name)) return 0;
  std::optional<std::string> file = data::EmbeddedUriFile(name);
  if (!file)
    return Fail(std::string("o endereço ") + name + " do " + kind +
                " não indica um arquivo: indique o caminho do arquivo (uma URI file: só é aceita "
                "sem parâmetros, com o caminho de um arquivo desta máquina)");
  name = *file;
  return 0;
}

// Looks at a server database before anything is written to it: 0 when it is ours (exists set)
// or empty and to be set up (exists cleared); a refusal otherwise.
int CheckServerDatabase(const host::Options& o, bool& exists) {
  const std::string shown = data::DatabaseDisplayName(o.database);
  switch (data::InspectDatabase(o.database, kHostSignature)) {
    case data::DatabaseFileState::WithTables:
      exists = true;
      return 0;
    case data::DatabaseFileState::Empty:
      if (o.createDemo) {
        exists = false;
        return 0;
      }
      return Fail("banco de dados não encontrado em " + shown +
                  ": faltam as tabelas do sistema (use --create-demo para criar o banco de "
                  "demonstração)");
    default:
      return Fail("o banco de dados " + shown +
                  " não é um banco de dados do sistema (nada foi alterado nele)" +
                  (o.createDemo ? "; para criar o banco de demonstração, indique um banco de "
                                  "dados vazio"
                                : ""));
  }
}

// Opens the database; creates schema and demo data when asked and the
// database is new (a file not there yet, a server database without the
// tables). Returns the demo password when one was made here.
int OpenDatabase(const host::Options& o, data::TDatabase& db, std::string& demoPassword) {
  bool server = data::IsServerDatabaseName(o.database);
  std::string shown = data::DatabaseDisplayName(o.database);
  std::error_code ec;
  bool exists = true;
  bool masterNovo = false;
  bool chaveNova = false;
  // The secrets' key lives outside the database: the database file alone gives no password.
  const std::string chave = hostdb::ArquivoChaveSegredos(o.database);
  // Every file is looked at before any of them is opened: attaching the master writes to it.
  if (!server) {
    bool missing = false;
    if (int rc = CheckDatabaseFile({o.database, "banco de dados", "banco de demonstração", true},
                                   o.createDemo, missing))
      return rc;
    exists = !missing;
    if (!o.master.empty()) {
      if (int rc =
              CheckDatabaseFile({o.master, "banco mestre", "banco mestre de demonstração", false},
                                o.createDemo, missing))
        return rc;
      masterNovo = missing;
    }
  }

  db.Params().SetValue("DATABASE NAME", o.database);
  db.Params().SetValue("USER NAME", o.user);
  // The session's PASSWORD parameter is a random stand-in valid in this
  // process only; the modules pass it on when they open second connections.
  db.Params().SetValue("PASSWORD", hostdb::RandomPassword(24));
  if (!o.master.empty()) db.Params().SetValue("MASTER DATABASE", o.master);
  try {
    if (server)
      if (int rc = CheckServerDatabase(o, exists)) return rc;
    db.Open();
    chaveNova = hostdb::PreparaChaveSegredos(chave);
    if (chaveNova)
      std::cerr << "zelta_host: chave dos segredos da instalação criada em " << chave
                << " (guarde-a com o banco de dados: sem ela, as senhas guardadas precisam ser "
                   "digitadas de novo)\n";
    if (server && !o.master.empty()) {
      try {
        hostdb::Scalar(db, "SELECT COUNT(*) FROM ZELTA.HOSTDB_OBJETO@MASTER");
      } catch (const data::EDatabaseError&) {
        masterNovo = true;
      }
    }
    // The master's objects (and, when new, its demo order), once the connected database has
    // all of its own: the embedded engine reads a name missing there from the attached file.
    auto preparaMestre = [&] {
      if (o.createDemo && !o.master.empty())
        db.PrepareMasterDatabase([masterNovo](data::TDatabase& m) {
          hostdb::CreateSchema(m);
          if (masterNovo) hostdb::LoadMasterDemoData(m);
        });
    };
    if (exists) {
      hostdb::Scalar(db, "SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION");
      if (o.createDemo) hostdb::CreateSchema(db);  // objects added since it was made
      preparaMestre();
      // A demo made before its manager program read the password from the demo's folder.
      if (o.createDemo) {
        const fs::path pasta =
            server ? fs::current_path() : fs::absolute(o.database).parent_path();
        if (!fs::exists(pasta / hostdb::kArquivoSenhaManagerDemo, ec))
          hostdb::EscreveSenhaManagerDemo(db, pasta.string());
      }
      if (int n = hostdb::MigraSegredosAntigos(db))
        std::cerr << "zelta_host: " << n
                  << (n == 1 ? " senha guardada com a chave antiga do programa foi cifrada"
                             : " senhas guardadas com a chave antiga do programa foram cifradas")
                  << " com a chave da instalação\n";
      return 0;
    }
    hostdb::CreateSchema(db);
    demoPassword = EnvOr("ZELTA_DEMO_PASSWORD");
    bool generated = demoPassword.empty();
    if (generated) demoPassword = hostdb::RandomUserPassword();
    // The demo's document-manager server and its trip-monitoring service have passwords of
    // their own (settings, so that the test servers can be told them too), never the users' one.
    // The same demo day the tests load, through the same routine.
    hostdb::LoadDemoData(db, demoPassword, EnvOr("ZELTA_EDOC_SENHA"),
                         EnvOr("ZELTA_MONITORAMENTO_SENHA"));
    preparaMestre();
    // The demo company's e-document certificate lives beside a file database (for a server
    // one, in the working folder); its password stays in the company's parameters only.
    const std::string pastaDemo =
        server ? fs::current_path().string() : fs::absolute(o.database).parent_path().string();
    const std::string certificado = hostdb::CriaCertificadoDemo(db, pastaDemo);
    std::cerr << "zelta_host: banco de demonstração criado em " << shown << "\n";
    std::cerr << "zelta_host: certificado digital de demonstração criado em " << certificado
              << "\n";
    // The suppliers' documents a clerk opens in the XML import window, beside the certificate.
    hostdb::EscreveXmlsImportacaoDemo(pastaDemo, rtl::Now());
    hostdb::EscreveXmlsGeracoesAnterioresDemo(pastaDemo, rtl::Now());
    std::cerr << "zelta_host: XML de fornecedores para importação criados em "
              << (fs::path(pastaDemo) / hostdb::kPastaXmlImportacaoDemo).string() << "\n";
    if (generated)
      std::cerr << "zelta_host: senha dos usuários de demonstração (anote; não será mostrada "
                   "de novo): "
                << demoPassword << "\n";
    return 0;
  } catch (const std::exception& e) {
    db.Close();
    // Leave no half-made database behind: neither the main file nor a master made here.
    auto remove = [&ec](const std::string& file) {
      for (const char* beside : {"", "-journal", "-wal", "-shm"}) fs::remove(file + beside, ec);
    };
    if (!exists && !server) remove(o.database);
    // A key made for a database that was not made is no installation's.
    if (chaveNova && !exists) fs::remove(chave, ec);
    if (masterNovo && !server) remove(o.master);
    std::string message = "não foi possível abrir o banco de dados " + shown + ": " + ErrorText(e);
    std::string raw = e.what();
    if (!server &&
        (raw.find("ORA-01578") != std::string::npos || raw.find("ORA-01157") != std::string::npos))
      message += RecreateHint(o.database, o.createDemo);
    return Fail(message);
  }
}

int Login(const host::Options& o, data::TDatabase& db, const std::string& demoPassword) {
  std::string password = EnvOr("ZELTA_PASSWORD", demoPassword);
  if (password.empty()) {
    auto typed = host::ReadPassword("Senha de " + o.user + ": ");
    if (!typed) return Fail("informe a senha de " + o.user + " em ZELTA_PASSWORD");
    password = *typed;
  }
  if (!hostdb::CheckUserPassword(db, o.user, password))
    return Fail("Senha e usuário não combinam !");
  return 0;
}

// The rows DBSync reads (and deletes) to learn the session's parameters. A
// server's password is never written there: a connection of the module's own
// takes it from the environment, as the host did.
void WriteSessionRows(const host::Options& o, data::TDatabase& db) {
  hostdb::Exec(db, "DELETE FROM ZELTA.ZELTA_SESSION WHERE NAME LIKE '*BDE*%'");
  std::string shown = data::DatabaseDisplayName(o.database);
  const std::pair<const char*, std::string> rows[] = {
      {"SERVER NAME", shown},
      {"DATABASE NAME", shown},
      {"USER NAME", db.UserName()},
      {"PASSWORD", db.Params().Values("PASSWORD")},
      {"LANGUAGE", std::to_string(o.language)},
      {"DEFAULT COMPANY", std::to_string(o.company)},
  };
  int n = 0;
  for (const auto& [name, value] : rows)
    hostdb::Exec(db,
                 "INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE)"
                 " VALUES (:NAME, :VALOR, :ORDEM)",
                 {{"NAME", std::string("*BDE*") + name}, {"VALOR", value}, {"ORDEM", ++n}});
}

int Run(const host::Options& given, int& argc, char** argv) {
  host::Options o = given;
  if (!data::IsServerDatabaseName(o.database)) {
    if (int rc = ResolveUri(o.database, "banco de dados")) return rc;
    if (int rc = ResolveUri(o.master, "banco mestre")) return rc;
  }
  data::TDatabase db;
  std::string demoPassword;
  if (int rc = OpenDatabase(o, db, demoPassword)) return rc;
  // Checked only now, so a first run on a server still leaves the demo database and its
  // password behind.
  if (!vcl::DisplayAvailable())
    return Fail(
        "não há sessão gráfica: as janelas do sistema precisam de uma tela (DISPLAY); "
        "num servidor sem tela, rode o comando dentro de xvfb-run (por exemplo, "
        "xvfb-run bash scripts/run.sh)");
  vcl::InitEventLoop(argc, argv);
  try {
    hostdb::RegisterStandIns(db);
    if (int rc = Login(o, db, demoPassword)) return rc;
    // What the host does on its own session after connecting.
    hostdb::Exec(db, "BEGIN ZELTA.SET_NLS_PARAMETERS; END;");
    hostdb::Exec(db, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:EMPRESA); END;", {{"EMPRESA", o.company}});
  } catch (const std::exception& e) {
    return Fail("erro no banco de dados: " + ErrorText(e));
  }

  // The freight-bill window is filled before the module loads: an unknown bill stops the run
  // with nothing called.
  std::unique_ptr<host::FretesCTRC> fretes;
  if (!o.fretesCTRC.empty()) {
    try {
      fretes = std::make_unique<host::FretesCTRC>(db);
      fretes->RDprint1().PortaComunicacao = o.porta;
      fretes->Seleciona({o.fretesCTRC.begin(), o.fretesCTRC.end()});
    } catch (const std::exception& e) {
      return Fail(ErrorText(e));
    }
  }

  host::Module module;
  std::string error;
  if (!module.Load(o.module, error))
    return Fail("não foi possível carregar o módulo " + o.module + ": " + error);

  auto dbsync = reinterpret_cast<DBSyncProc>(module.Find("DBSync"));
  auto libexit = reinterpret_cast<LibExitProc>(module.Find("LibExit"));
  if (!dbsync) return Fail("o módulo " + o.module + " não exporta DBSync");
  if (!libexit) return Fail("o módulo " + o.module + " não exporta LibExit");

  ExecutaProc mainExport = nullptr;
  std::vector<void*> calls;  // cast to the shape of the window handed over
  // The windows of the host's menu, when the module has them.
  auto listaJanelas = reinterpret_cast<ListaJanelasProc>(module.Find("lista_janelas"));
  auto executaJanela = reinterpret_cast<ExecutaJanelaProc>(module.Find("executa_janela"));
  if (!o.janela.empty()) {
    if (!listaJanelas || !executaJanela)
      return Fail("o módulo " + o.module + " não abre janelas pelo menu Janelas");
  } else if (o.calls.empty()) {
    for (const char* name : {"executa_faturamento", "executa_romaneio"})
      if (!mainExport) mainExport = reinterpret_cast<ExecutaProc>(module.Find(name));
    if (!mainExport)
      return Fail("o módulo " + o.module + " não exporta executa_faturamento nem executa_romaneio");
  } else {
    for (const auto& name : o.calls) {
      void* f = module.Find(name);
      if (!f) return Fail("o módulo " + o.module + " não exporta " + name);
      calls.push_back(f);
    }
  }

  int rc = 0;
  try {
    WriteSessionRows(o, db);
    dbsync(nullptr, db.Handle(), nullptr);
    if (!o.janela.empty()) {
      const auto janelas = host::LeListaJanelas(listaJanelas());
      std::string nomes;
      for (const auto& [nome, legenda] : janelas) nomes += (nomes.empty() ? "" : ", ") + nome;
      const int aberta = executaJanela(o.janela.c_str(), o.modal ? 1 : 0);
      if (aberta == 0)
        rc = Fail("o módulo " + o.module + " não tem a janela " + o.janela +
                  "; as janelas do menu Janelas são: " + nomes);
      else if (aberta < 0)
        rc = Fail("a janela " + o.janela + " não abriu (o módulo mostrou o erro)");
    }
    // The host's own window with its menu stands behind the module's main window.
    std::unique_ptr<host::JanelaSistema> sistema;
    if (mainExport && listaJanelas && executaJanela) {
      const auto janelas = host::LeListaJanelas(listaJanelas());
      if (!janelas.empty()) {
        sistema.reset(vcl::Create<host::JanelaSistema>(janelas, executaJanela, o.company, o.user));
        sistema->Show();
      }
    }
    if (mainExport) mainExport(nullptr, o.modal ? 1 : 0);
    // Exports called with the service-invoice window get the window and its
    // text printer, those called with the freight-bill window the address of the
    // variable holding it; the others get nothing.
    std::unique_ptr<host::NotaServico> janela;
    if (!o.notasServico.empty()) {
      janela = std::make_unique<host::NotaServico>(db);
      janela->RDprint().PortaComunicacao = o.porta;
      janela->Seleciona({o.notasServico.begin(), o.notasServico.end()});
    }
    // Exports called with the standalone-invoice window are started by its print
    // command, with the invoices' company chosen and the invoices selected.
    std::unique_ptr<host::NotaAvulsa> avulsa;
    if (!o.notasAvulsas.empty()) {
      avulsa = std::make_unique<host::NotaAvulsa>(db);
      avulsa->RDprint().PortaComunicacao = o.porta;
      rtl::Variant empresa = hostdb::Scalar(
          db, "SELECT CODIGO_EMPRESA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
          {{"S", o.notasAvulsas.front()}});
      avulsa->EscolheEmpresa(empresa.IsNull() ? 0 : empresa.AsInteger());
      avulsa->Seleciona({o.notasAvulsas.begin(), o.notasAvulsas.end()});
    }
    // Exports called with the return-invoice window are started by its print command, with
    // the returns selected and the rural property chosen.
    std::unique_ptr<host::DevolucaoNotaSaida> devolucao;
    if (!o.devolucoes.empty()) {
      devolucao = std::make_unique<host::DevolucaoNotaSaida>(db);
      devolucao->RDprint1().PortaComunicacao = o.porta;
      devolucao->EscolhePropriedade(o.propriedade);
      devolucao->Seleciona({o.devolucoes.begin(), o.devolucoes.end()});
    }
    TF_Fretes_CTRC* janelaFretes = fretes.get();
    for (void* f : calls) {
      if (devolucao)
        devolucao->Imprime(reinterpret_cast<host::TExportacaoDevolucao>(f));
      else if (avulsa)
        avulsa->Imprime(reinterpret_cast<host::TExportacaoAvulsa>(f));
      else if (janelaFretes)
        reinterpret_cast<FretesCTRCProc>(f)(&janelaFretes);
      else if (janela)
        reinterpret_cast<PrintoutProc>(f)(static_cast<TF_Nota_Servico*>(janela.get()),
                                          &janela->RDprint());
      else
        reinterpret_cast<PrintoutProc>(f)(nullptr, nullptr);
    }
    vcl::RunWhileWindowsOpen();
  } catch (const std::exception& e) {
    rc = Fail("erro no módulo: " + ErrorText(e));
  } catch (...) {
    rc = Fail("erro desconhecido no módulo");
  }
  libexit();
  module.Unload();
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = host::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "zelta_host: " << error << "\n" << host::kUsage;
    return 2;
  }
  int rc = Run(*options, argc, argv);
  vcl::ShutdownEventLoop();
  return rc;
}
