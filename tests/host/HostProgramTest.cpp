// The host program run as a process against a test module.
#include <fcntl.h>
#include <libpq-fe.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include "hostdb/StandIns.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/data/PgDriver.h"
#include "platform/data/Session.h"
#include "platform/rtl/Scrambler.h"
#include "tests/support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "senha-do-teste";

struct Result {
  int exitCode = -1;
  std::string err;
};

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string LeArquivo(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A virtual X display of the test's own, on a number drawn from the test's process: the same
// test runs in both engines' suites at once, and two servers started together on the lowest
// free number have seen one's shutdown remove the other's socket. Xvfb writes the number back
// once it takes connections, so no host starts before its display is up; a number another
// server holds makes it exit, and the next is tried.
// A server left with no client resets, dropping a connection it had just accepted; this one
// ends instead (-terminate), so a host that leaves its display for a moment before its windows
// connect fails every time, not now and then. It notes each client that comes and goes
// (-audit 2), for a failure to show.
class TelaVirtual {
 public:
  explicit TelaVirtual(const fs::path& erros) : erros_(erros) {
    static int tentativas = 0;
    for (int i = 0; i < 20 && nome_.empty(); ++i)
      Inicia(100 + (::getpid() * 37 + tentativas++) % 30000, erros.string());
  }
  ~TelaVirtual() { Para(); }
  TelaVirtual(const TelaVirtual&) = delete;
  TelaVirtual& operator=(const TelaVirtual&) = delete;

  // ":N", or empty when no display started.
  const std::string& Nome() const { return nome_; }
  // Whether the server still runs, and what it wrote.
  std::string Relato() {
    int status = 0;
    std::string estado = "did not start";
    if (pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      estado = WIFEXITED(status) ? "ended with status " + std::to_string(WEXITSTATUS(status))
                                 : "killed by signal " + std::to_string(WTERMSIG(status));
    } else if (pid_ > 0) {
      estado = "still running";
    }
    return "Xvfb " + nome_ + " " + estado + ":\n" + LeArquivo(erros_);
  }

 private:
  void Inicia(int numero, const std::string& arquivo) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string tela = ":" + std::to_string(numero);
    const std::string fd = std::to_string(fds[1]);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      int saida = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int nada = ::open("/dev/null", O_RDONLY);
      if (saida >= 0) ::dup2(saida, 2);
      if (nada >= 0) ::dup2(nada, 0);
      ::execlp("Xvfb", "Xvfb", tela.c_str(), "-displayfd", fd.c_str(), "-nolisten", "tcp",
               "-terminate", "-audit", "2", nullptr);
      ::_exit(127);
    }
    ::close(fds[1]);
    std::string lido;
    pollfd p{fds[0], POLLIN, 0};
    // A loaded machine starts it slowly; a minute without the number is a failure.
    while (pid_ > 0 && ::poll(&p, 1, 60000) > 0) {
      char c;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      lido += c;
    }
    ::close(fds[0]);
    if (!lido.empty())
      nome_ = ":" + lido;
    else
      Para();
  }
  void Para() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

  fs::path erros_;
  pid_t pid_ = -1;
  std::string nome_;
};

bool HaXvfb() {
  return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

class HostProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zelta_host_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    dbFile_ = (dir_ / "zelta.db").string();
    if (testsupport::OnServer()) {
      // A private server database, kept while the test runs, for the host to open.
      server_ = std::make_unique<data::TDatabase>();
      testsupport::UseScratchDatabase(server_->Params());
      server_->Open();
      dbFile_ = server_->GetSession().Location();
    }
  }
  void TearDown() override { fs::remove_all(dir_); }

  // env: more of the environment ("-u DISPLAY", "QT_QPA_PLATFORM=xcb"), given to env(1);
  // errName: where stderr goes (hosts run at once write to files of their own).
  Result Host(const std::vector<std::string>& args, const std::string& password = kPassword,
              const std::string& env = "", const std::string& errName = "stderr.txt") {
    std::string errFile = (dir_ / errName).string();
    // The host's leaks are the leak test's own (it sets LSAN_OPTIONS): elsewhere the sanitizer's
    // stop of the threads at the host's exit now and then crashes on a busy machine.
    const std::string semVazamentos =
        env.find("LSAN_OPTIONS") == std::string::npos ? " ASAN_OPTIONS=detect_leaks=0" : "";
    // Run in the test's folder: on a server database the host writes the demo's certificate and
    // suppliers' XML files into its working folder.
    std::string cmd = "cd " + Quote(dir_.string()) + " && env -u ZELTA_PASSWORD " + env +
                      semVazamentos + " ZELTA_DEMO_PASSWORD=" + Quote(kPassword);
    if (!password.empty()) cmd += " ZELTA_PASSWORD=" + Quote(password);
    cmd += std::string(" ") + Quote(ZELTA_HOST_EXE);
    for (const auto& a : args) cmd += " " + Quote(a);
    cmd += " </dev/null 2>" + Quote(errFile) + " >/dev/null";
    int status = std::system(cmd.c_str());
    Result r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
  }

  Result RunDemo(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--database", dbFile_, "--create-demo", "--module",
                                     TEST_MODULE};
    args.insert(args.end(), extra.begin(), extra.end());
    return Host(args);
  }

  // The trace the test module left, one "ACTION|OBSERVACAO" per row.
  std::vector<std::string> Trace() {
    data::TDatabase db;
    db.Params().SetValue("DATABASE NAME", dbFile_);
    db.Open();
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT ACTION, OBSERVACAO, USUARIO FROM ZELTA.LOG_ZELTA WHERE FORM = 'TESTE_MODULO'"
        " ORDER BY ROWID");
    q.Open();
    std::vector<std::string> rows;
    for (q.First(); !q.Eof(); q.Next())
      rows.push_back(q.FieldByName("ACTION")->AsString() + "|" +
                     q.FieldByName("OBSERVACAO")->AsString());
    return rows;
  }

  int SessionRowsLeft() {
    data::TDatabase db;
    db.Params().SetValue("DATABASE NAME", dbFile_);
    db.Open();
    return static_cast<int>(
        hostdb::Scalar(db, "SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION").AsInteger());
  }

  // The demo created and the module started and left at once, with env (see Host).
  Result DemoSaindo(const char* module, const std::string& env) {
    fs::remove(dbFile_);
    return Host({"--database", dbFile_, "--create-demo", "--module", module, "--call", "LibExit"},
                kPassword, env);
  }
  // The same under a virtual display of its own (options: env(1)'s, before the assignments).
  // A failure carries the display's side of it.
  Result DemoNaTela(const char* module, const std::string& env, const std::string& options = "") {
    TelaVirtual tela(dir_ / "xvfb.txt");
    Result r;
    if (!tela.Nome().empty())
      r = DemoSaindo(module, options + " -u XAUTHORITY DISPLAY=" + tela.Nome() +
                                 " QT_QPA_PLATFORM=xcb " + env);
    if (r.exitCode != 0) r.err += "\n" + tela.Relato();
    return r;
  }

  // For what only a file can show (its bytes, its absence): the embedded engine.
  void UseFile() { dbFile_ = (dir_ / "zelta.db").string(); }

  fs::path dir_;
  std::string dbFile_;  // the file, or the server database's URI
  std::unique_ptr<data::TDatabase> server_;
};

TEST_F(HostProgramTest, CreatesTheDemoDatabaseAndDrivesTheModuleInOrder) {
  Result r = RunDemo({"--language", "3"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto trace = Trace();
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(trace[0], "DBSync|SERVER NAME=" + dbFile_ + "\nDATABASE NAME=" + dbFile_ +
                          "\nUSER NAME=MSILVA\nPASSWORD=***\nLANGUAGE=3\nDEFAULT COMPANY=1\n");
  EXPECT_EQ(trace[1], "SecondConnection|MSILVA");
  EXPECT_EQ(trace[2], "executa_faturamento|modal=1 empresa=1");
  EXPECT_EQ(trace[3], "LibExit|");
  EXPECT_EQ(SessionRowsLeft(), 0);
  // The suppliers' documents for the XML import lie beside a file database.
  if (!server_) {
    const fs::path pasta = fs::path(dbFile_).parent_path() / "importacao-xml";
    EXPECT_TRUE(fs::is_regular_file(pasta / "nfe-compra-parcelada.xml"));
    EXPECT_TRUE(fs::is_regular_file(pasta / "cte-104.xml"));
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 9);
  }
  // The password is not echoed when it came from the environment.
  EXPECT_EQ(r.err.find(kPassword), std::string::npos) << r.err;
}

// Two hosts on one database at once (on the server, two workstations):
// every increment counts and no sequence number comes out twice.
TEST_F(HostProgramTest, TwoHostsAtOnceLoseNoUpdateAndShareNoNumber) {
  ASSERT_EQ(RunDemo({}).exitCode, 0);
  {
    data::TDatabase db;
    db.Params().SetValue("DATABASE NAME", dbFile_);
    db.Open();
    db.Execute("CREATE TABLE ZELTA.TESTE_CONCORRENCIA (CHAVE NUMBER(10), NUMERO NUMBER)");
    hostdb::Exec(db, "INSERT INTO ZELTA.TESTE_CONCORRENCIA (CHAVE, NUMERO) VALUES (777, 0)");
  }
  std::vector<std::string> args = {"--database", dbFile_,  "--module",
                                   TEST_MODULE,  "--call", "ex_teste_concorrencia"};
  auto other = std::async(std::launch::async, [&] { return Host(args, kPassword, "", "b.txt"); });
  Result first = Host(args, kPassword, "", "a.txt");
  Result second = other.get();
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(second.exitCode, 0) << second.err;
  data::TDatabase db;
  db.Params().SetValue("DATABASE NAME", dbFile_);
  db.Open();
  EXPECT_EQ(hostdb::Scalar(db, "SELECT NUMERO FROM ZELTA.TESTE_CONCORRENCIA WHERE CHAVE = 777")
                .AsInteger(),
            200);
  EXPECT_EQ(hostdb::Scalar(db,
                           "SELECT COUNT(DISTINCT NUMERO) FROM ZELTA.TESTE_CONCORRENCIA WHERE "
                           "CHAVE = 778")
                .AsInteger(),
            200);
}

TEST_F(HostProgramTest, ReopensAnExistingDatabaseAndPassesTheModalFlag) {
  ASSERT_EQ(RunDemo({}).exitCode, 0);
  Result r = Host({"--database", dbFile_, "--module", TEST_MODULE, "--no-modal", "--company", "7",
                   "--user", "rsouza"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto trace = Trace();
  ASSERT_EQ(trace.size(), 8u);
  EXPECT_NE(trace[4].find("USER NAME=RSOUZA"), std::string::npos) << trace[4];
  EXPECT_EQ(trace[5], "SecondConnection|RSOUZA");
  EXPECT_EQ(trace[6], "executa_faturamento|modal=0 empresa=7");
}

// The secrets' key file: made with the demo beside the database (for a server database, in the
// working folder), for its owner alone and never printed; refused when others may read it. The
// database without it (copied elsewhere, or its key lost) gets a key of its own and its secrets
// are asked for again; secrets of the old built-in key are moved under the installation's key
// when the host starts.
TEST_F(HostProgramTest, TheSecretsKeyFileLivesBesideTheDatabaseAndNotInIt) {
  const std::string semAjuste = "-u ZELTA_CHAVE_SEGREDOS";
  Result r = Host({"--database", dbFile_, "--create-demo", "--module", TEST_MODULE}, kPassword,
                  semAjuste);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string chave = server_ ? (dir_ / "zelta.chave").string() : dbFile_ + ".chave";
  struct stat st {};
  ASSERT_EQ(::stat(chave.c_str(), &st), 0) << r.err;
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_NE(r.err.find("chave dos segredos da instalação criada em " + chave), std::string::npos)
      << r.err;
  std::string hex;
  std::getline(std::ifstream(chave), hex);
  ASSERT_EQ(hex.size(), 64u);
  EXPECT_EQ(r.err.find(hex), std::string::npos) << "the key printed";

  // The document manager's password of database, read with key file: the secret, or what the
  // clerk is told.
  auto lida = [](const std::string& database, const std::string& arquivo) {
    const char* v = std::getenv(rtl::kSecretsKeyVariable);
    const std::string antiga = v ? v : "";
    ::setenv(rtl::kSecretsKeyVariable, arquivo.c_str(), 1);
    data::TDatabase db;
    db.Params().SetValue("DATABASE NAME", database);
    db.Open();
    std::string r;
    try {
      r = rtl::SecretFromStore(
          hostdb::Scalar(db, "SELECT EDOC_SENHA FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1")
              .AsString());
    } catch (const rtl::EUnreadableSecret& e) {
      r = "ERRO: " + e.Message();
    }
    ::setenv(rtl::kSecretsKeyVariable, antiga.c_str(), 1);
    return r;
  };
  const std::string senha = lida(dbFile_, chave);
  EXPECT_GE(senha.size(), 16u);
  EXPECT_EQ(senha.rfind("ERRO", 0), std::string::npos) << senha;
  // The database alone: another installation's key reads nothing.
  EXPECT_NE(lida(dbFile_, std::getenv(rtl::kSecretsKeyVariable)).find("outra instalação"),
            std::string::npos);

  ::chmod(chave.c_str(), 0644);
  r = Host({"--database", dbFile_, "--module", TEST_MODULE}, kPassword, semAjuste);
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.err.find("pode ser lido por outros usuários (permissões 0644)"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("chmod 600 " + chave), std::string::npos) << r.err;
  ::chmod(chave.c_str(), 0600);

  {
    // The case: a secret the program wrote before it had a key file.
    data::TDatabase db;
    db.Params().SetValue("DATABASE NAME", dbFile_);
    db.Open();
    hostdb::Exec(db, "UPDATE ZELTA_NFE.PARAMETROS SET EDOC_SENHA = :S WHERE CODIGO_EMPRESA = 1",
                 {{"S", "{E}" + rtl::Scramble("senha-antiga-do-gerenciador", rtl::ScramblerKey())}});
  }
  r = Host({"--database", dbFile_, "--module", TEST_MODULE}, kPassword, semAjuste);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("1 senha guardada com a chave antiga do programa foi cifrada com a chave "
                       "da instalação"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(lida(dbFile_, chave), "senha-antiga-do-gerenciador");

  // Moved without its key file: a new key, and the secret is asked for again.
  std::string movido = dbFile_, chaveMovida = chave;
  if (server_) {
    fs::rename(chave, chave + ".guardada");
  } else {
    fs::create_directories(dir_ / "outra");
    movido = (dir_ / "outra" / "zelta.db").string();
    chaveMovida = movido + ".chave";
    fs::copy_file(dbFile_, movido);
  }
  r = Host({"--database", movido, "--module", TEST_MODULE}, kPassword, semAjuste);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("chave dos segredos da instalação criada em " + chaveMovida),
            std::string::npos)
      << r.err;
  const std::string pedida = lida(movido, chaveMovida);
  EXPECT_NE(pedida.find("cifrada com a chave de outra instalação"), std::string::npos) << pedida;
  EXPECT_NE(pedida.find("Digite a senha (ou o token) de novo no cadastro."), std::string::npos);
  // With its own key found again, the secret is there.
  EXPECT_EQ(lida(dbFile_, server_ ? chave + ".guardada" : chave), "senha-antiga-do-gerenciador");
}

TEST_F(HostProgramTest, CallsExportsByNameInsteadOfTheMainExport) {
  Result r = RunDemo({"--call", "ex_teste_impressao"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto trace = Trace();
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(trace[2], "ex_teste_impressao|sem argumentos");
}

TEST_F(HostProgramTest, AnErrorInsideAnExportStillEndsTheModule) {
  Result r = RunDemo({"--call", "ex_teste_falha"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("erro no módulo"), std::string::npos) << r.err;
  auto trace = Trace();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), "LibExit|");
}

// The freight-bill printouts get the host's freight-bill window with the chosen demo bills
// marked in the given order: each page holds its bill's values, printed to a file port.
TEST_F(HostProgramTest, PrintsTheChosenFreightBillsOnTheWindowsTextPrinter) {
  struct Case {
    const char* exportName;
    const char* bills;
    long pages;
    std::vector<std::string> inOrder;  // texts expected in this order ("\f" ends a page)
  } cases[] = {
      {"ex_Impressao_Frete_CTRC_Dolmar",
       "1",
       1,
       {"001201", "16/03/2026", "Casa de Carnes Estrela Ltda",
        "Distribuidora de Carnes Serra Gaucha Ltda", "Restaurante Tche Costela Ltda", "1883,85",
        "226,06", "Entregar pela manha.  Descarga paletizada."}},
      {"ex_impressao_frete_ctrc_corvane",
       "2,1",
       2,
       {"Fazenda Boa Vista", "Arroio do Meio", "52998224725", "662,40", "Transportes Rota Sul Ltda",
        "Joao da Silva", "IAB1C23", "\f", "Rua Os Dezoito do Forte, 880", "1883,85",
        "Entregar pela manha.  Descarga paletizada."}},
  };
  ASSERT_EQ(RunDemo({}).exitCode, 0);
  // Both modules carry the two printouts under the same names.
  for (const char* module : {ROMMOD_MODULE, FATMOD_MODULE})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(module) + " " + c.exportName);
      std::string porta = (dir_ / "fretes.prn").string();
      fs::remove(porta);
      Result r = Host({"--database", dbFile_, "--module", module, "--fretes-ctrc", c.bills,
                       "--porta", porta, "--call", c.exportName});
      ASSERT_EQ(r.exitCode, 0) << r.err;
      std::ifstream in(porta, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      std::string impresso = ss.str();
      size_t de = 0;
      for (const std::string& texto : c.inOrder) {
        size_t em = impresso.find(texto, de);
        ASSERT_NE(em, std::string::npos) << texto << " after byte " << de;
        de = em + texto.size();
      }
      // One page per bill, each ended by a form feed.
      EXPECT_EQ(std::count(impresso.begin(), impresso.end(), '\f'), c.pages);
    }
}

// The real modules: the host lends its session, DBSync consumes the session
// rows, and the host's own LibExit after a called one frees nothing twice.
TEST_F(HostProgramTest, TheModulesTakeTheSessionAndEndCleanlyAfterASecondLibExit) {
  for (const char* module : {FATMOD_MODULE, ROMMOD_MODULE}) {
    SCOPED_TRACE(module);
    // With "--call LibExit" the host calls LibExit, then its own LibExit again.
    Result r = Host({"--database", dbFile_, "--create-demo", "--module", module, "--call",
                     "LibExit", "--language", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(SessionRowsLeft(), 0);
  }
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> FolderEntries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A first run on a machine without a display: the demo database and its password are made,
// then one line says why no window opens; the database works once there is a display.
TEST_F(HostProgramTest, WithoutADisplayItSaysSoAfterCreatingTheDemoDatabase) {
  UseFile();
  struct Case {
    const char* name;
    const char* env;
  } cases[] = {
      {"no display at all", "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"},
      {"X11 asked for without a display", "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb"},
      {"a display nobody serves", "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.env).find(":97") != std::string::npos && fs::exists("/tmp/.X11-unix/X97"))
      continue;
    fs::remove(dbFile_);
    Result r =
        Host({"--database", dbFile_, "--create-demo", "--module", TEST_MODULE}, kPassword, c.env);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(CountOf(r.err, "sessão gráfica"), 1) << r.err;
    EXPECT_NE(r.err.find("xvfb-run"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Reinstalling"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("banco de demonstração criado"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(dbFile_));
  }
  // Where there is one (the offscreen platform of the tests), the same database opens.
  Result r = Host({"--database", dbFile_, "--module", TEST_MODULE});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Trace().back(), "LibExit|");
}

struct Refusal {
  const char* name;
  enum class File { Empty, ForeignSqlite, OurTableNames, ForeignInWal, DamagedDemo } file;
  bool createDemo;
  std::vector<const char*> messages;
};

void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.name;
}

class HostRefusalTest : public HostProgramTest, public ::testing::WithParamInterface<Refusal> {};

// A file that is not a sound host database is refused before anything is written to it: the
// same bytes, and no journal or other file beside it.
TEST_P(HostRefusalTest, RefusesTheFileUnchanged) {
  const Refusal& c = GetParam();
  UseFile();
  switch (c.file) {
    case Refusal::File::Empty:
      std::ofstream(dbFile_, std::ios::binary).flush();
      break;
    case Refusal::File::ForeignSqlite: {
      sqlite3* other = nullptr;
      ASSERT_EQ(sqlite3_open(dbFile_.c_str(), &other), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(other,
                             "CREATE TABLE AGENDA (NOME TEXT, FONE TEXT);"
                             "INSERT INTO AGENDA VALUES ('Ana', '5555-0101');",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
      sqlite3_close(other);
      break;
    }
    case Refusal::File::OurTableNames: {
      // Two tables named as the host's, but not the host's database.
      sqlite3* other = nullptr;
      ASSERT_EQ(sqlite3_open(dbFile_.c_str(), &other), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(other,
                             "CREATE TABLE ZELTA__HOSTDB_OBJETO (NOME TEXT, DATA_CRIACAO REAL);"
                             "CREATE TABLE ZELTA__ZELTA_SESSION (ID INTEGER);"
                             "INSERT INTO ZELTA__HOSTDB_OBJETO VALUES ('AGENDA', 0);",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
      sqlite3_close(other);
      break;
    }
    case Refusal::File::ForeignInWal: {
      // A WAL database whose log is not yet in the main file, and no shared-memory file: as
      // another program leaves it when it stops before closing.
      const std::string made = (dir_ / "feito" / "agenda.db").string();
      fs::create_directories(dir_ / "feito");
      sqlite3* other = nullptr;
      ASSERT_EQ(sqlite3_open(made.c_str(), &other), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(other,
                             "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                             "CREATE TABLE AGENDA (NOME TEXT, FONE TEXT);"
                             "INSERT INTO AGENDA VALUES ('Ana', '5555-0101');",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
      fs::copy_file(made, dbFile_);
      fs::copy_file(made + "-wal", dbFile_ + "-wal");
      sqlite3_close(other);
      fs::remove_all(dir_ / "feito");
      ASSERT_GT(fs::file_size(dbFile_ + "-wal"), 0u);
      break;
    }
    case Refusal::File::DamagedDemo: {
      ASSERT_EQ(RunDemo({}).exitCode, 0);
      std::string bytes = FileBytes(dbFile_);
      ASSERT_GT(bytes.size(), 4096u);
      // The first page past the file header: the catalogue of tables.
      std::fill(bytes.begin() + 100, bytes.begin() + 4096, '\xA5');
      std::ofstream(dbFile_, std::ios::binary | std::ios::trunc) << bytes;
      break;
    }
  }
  std::string before = FileBytes(dbFile_);
  std::string walBefore = FileBytes(dbFile_ + "-wal");
  std::vector<std::string> folder = FolderEntries(dir_);
  std::vector<std::string> args = {"--database", dbFile_, "--module", TEST_MODULE};
  if (c.createDemo) args.push_back("--create-demo");
  Result r = Host(args);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  for (const char* m : c.messages) EXPECT_NE(r.err.find(m), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("no such table"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("ZELTA__"), std::string::npos) << r.err;
  EXPECT_TRUE(FileBytes(dbFile_) == before) << "the file was changed";
  EXPECT_TRUE(FileBytes(dbFile_ + "-wal") == walBefore) << "the WAL file was changed";
  folder.push_back("stderr.txt");
  std::sort(folder.begin(), folder.end());
  folder.erase(std::unique(folder.begin(), folder.end()), folder.end());
  EXPECT_EQ(FolderEntries(dir_), folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostRefusalTest,
    ::testing::Values(
        Refusal{"EmptyFileAsDemo",
                Refusal::File::Empty,
                true,
                {"está vazio", "não é um banco de dados do sistema", "nada foi alterado",
                 "indique um arquivo que ainda não existe"}},
        Refusal{"ForeignDatabase",
                Refusal::File::ForeignSqlite,
                false,
                {"não é um banco de dados do sistema", "nada foi alterado"}},
        Refusal{"ForeignDatabaseAsDemo",
                Refusal::File::ForeignSqlite,
                true,
                {"não é um banco de dados do sistema", "indique um arquivo que ainda não existe"}},
        Refusal{"OnlyOurTableNames",
                Refusal::File::OurTableNames,
                false,
                {"não é um banco de dados do sistema", "nada foi alterado"}},
        Refusal{"OnlyOurTableNamesAsDemo",
                Refusal::File::OurTableNames,
                true,
                {"não é um banco de dados do sistema", "indique um arquivo que ainda não existe"}},
        Refusal{"ForeignInWalMode",
                Refusal::File::ForeignInWal,
                false,
                {"não é um banco de dados do sistema", "nada foi alterado"}},
        Refusal{"DamagedDemo",
                Refusal::File::DamagedDemo,
                true,
                {"está danificado", "apague o arquivo", "rode de novo",
                 "uma nova senha será mostrada"}},
        Refusal{"DamagedDatabase",
                Refusal::File::DamagedDemo,
                false,
                {"está danificado", "apague o arquivo", "--create-demo"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every file of a folder with its bytes: what a refusal must leave as it was.
std::map<std::string, std::string> FolderBytes(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir))
    files[e.path().filename().string()] = FileBytes(e.path().string());
  return files;
}

// A URI of a file in the form the embedded engine reads, the path percent-encoded.
std::string FileUri(const std::string& path, bool withHost) {
  std::string uri = withHost ? "file://localhost" : "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-') {
      uri += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    }
  }
  return uri;
}

// Another program's SQLite file, given to the host by every route it takes a database by: as
// the main database (a path or a file: URI) or as the master (likewise), with and without
// --create-demo. Each is refused before anything is written: the foreign file, its journal and
// its folder keep their bytes, and the host's own main database (or the new one it would have
// made) is untouched too.
TEST_F(HostProgramTest, AForeignFileByEveryRouteIsRefusedUnchanged) {
  UseFile();
  // The host's own database, for the master routes without --create-demo.
  const fs::path own = dir_ / "proprio";
  fs::create_directories(own);
  dbFile_ = (own / "zelta.db").string();
  ASSERT_EQ(RunDemo({}).exitCode, 0);
  const std::string ownBytes = FileBytes(dbFile_);
  fs::remove(dbFile_ + "-wal");
  fs::remove(dbFile_ + "-shm");

  enum class Foreign { Plain, WalPending, WalHeldOpen, LookAlike };
  enum class Route { Main, MainUri, Master, MasterUri };
  const std::pair<Foreign, const char*> kinds[] = {{Foreign::Plain, "plain"},
                                                   {Foreign::WalPending, "WAL with a pending log"},
                                                   {Foreign::WalHeldOpen, "WAL held open"},
                                                   {Foreign::LookAlike, "two of our table names"}};
  const std::pair<Route, const char*> routes[] = {{Route::Main, "--database path"},
                                                  {Route::MainUri, "--database file: URI"},
                                                  {Route::Master, "--master path"},
                                                  {Route::MasterUri, "--master file: URI"}};
  const fs::path folder = dir_ / "outro programa";
  const std::string foreign = (folder / "agenda.db").string();
  for (const auto& [kind, kindName] : kinds) {
    for (const auto& [route, routeName] : routes) {
      for (bool demo : {false, true}) {
        SCOPED_TRACE(std::string(kindName) + ", " + routeName + (demo ? ", --create-demo" : ""));
        fs::remove_all(folder);
        fs::create_directories(folder);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(foreign.c_str(), &other), SQLITE_OK);
        const char* made = kind == Foreign::LookAlike
                               ? "CREATE TABLE ZELTA__HOSTDB_OBJETO (NOME TEXT, DATA_CRIACAO REAL);"
                                 "CREATE TABLE ZELTA__ZELTA_SESSION (ID INTEGER);"
                                 "INSERT INTO ZELTA__HOSTDB_OBJETO VALUES ('AGENDA', 0);"
                               : "CREATE TABLE AGENDA (NOME TEXT, FONE TEXT);"
                                 "INSERT INTO AGENDA VALUES ('Ana', '5555-0101');";
        if (kind == Foreign::WalPending || kind == Foreign::WalHeldOpen) {
          ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;",
                                 nullptr, nullptr, nullptr),
                    SQLITE_OK);
        }
        ASSERT_EQ(sqlite3_exec(other, made, nullptr, nullptr, nullptr), SQLITE_OK);
        if (kind == Foreign::WalPending) {
          // As another program leaves it when it stops before closing: the log not yet in the
          // file, and no shared-memory file.
          const std::string copy = (dir_ / "copia.db").string();
          fs::copy_file(foreign, copy, fs::copy_options::overwrite_existing);
          fs::copy_file(foreign + "-wal", copy + "-wal", fs::copy_options::overwrite_existing);
          sqlite3_close(other);
          other = nullptr;
          fs::remove_all(folder);
          fs::create_directories(folder);
          fs::rename(copy, foreign);
          fs::rename(copy + "-wal", foreign + "-wal");
          ASSERT_GT(fs::file_size(foreign + "-wal"), 0u);
        } else if (kind != Foreign::WalHeldOpen) {
          sqlite3_close(other);
          other = nullptr;
        }
        // The held file stays open here, in this process, while the host looks at it.

        const std::string given = route == Route::MainUri || route == Route::MasterUri
                                      ? FileUri(foreign, route == Route::MasterUri)
                                      : foreign;
        std::vector<std::string> args = {"--module", TEST_MODULE};
        std::string main = dbFile_;
        if (route == Route::Master || route == Route::MasterUri) {
          // With --create-demo the main database is new: it must not be made either.
          if (demo) main = (own / "novo.db").string();
          args.insert(args.end(), {"--database", main, "--master", given});
        } else {
          args.insert(args.end(), {"--database", given});
        }
        if (demo) args.push_back("--create-demo");
        const std::map<std::string, std::string> before = FolderBytes(folder);
        const std::vector<std::string> ownFolder = FolderEntries(own);
        Result r = Host(args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find("não é um banco de dados do sistema"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("nada foi alterado"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(foreign), std::string::npos) << r.err;
        EXPECT_TRUE(FolderBytes(folder) == before) << "the other program's files were changed";
        EXPECT_EQ(FolderEntries(own), ownFolder);
        EXPECT_TRUE(FileBytes(dbFile_) == ownBytes) << "the host's own database was changed";
        if (other) sqlite3_close(other);
      }
    }
  }
}

// A file: URI that names no plain file (a parameter changes how it is opened, another host, no
// path) is refused with the reason, and no file is made.
TEST_F(HostProgramTest, AFileUriThatNamesNoPlainFileIsRefused) {
  UseFile();
  const std::string path = (dir_ / "zelta.db").string();
  for (const std::string& uri : {"file:" + path + "?mode=memory", "file:" + path + "?immutable=1",
                                 "file://outra-maquina" + path, std::string("file::memory:")}) {
    for (const char* option : {"--database", "--master"}) {
      SCOPED_TRACE(uri + " as " + option);
      std::vector<std::string> args = {"--module", TEST_MODULE, "--create-demo"};
      if (std::string(option) == "--database")
        args.insert(args.end(), {"--database", uri});
      else
        args.insert(args.end(), {"--database", path, "--master", uri});
      const std::vector<std::string> folder = FolderEntries(dir_);
      Result r = Host(args);
      EXPECT_EQ(r.exitCode, 1) << r.err;
      EXPECT_NE(r.err.find("não indica um arquivo"), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find("banco de demonstração criado"), std::string::npos) << r.err;
      std::vector<std::string> after = FolderEntries(dir_);
      after.erase(std::remove(after.begin(), after.end(), "stderr.txt"), after.end());
      std::vector<std::string> expected = folder;
      expected.erase(std::remove(expected.begin(), expected.end(), "stderr.txt"), expected.end());
      EXPECT_EQ(after, expected);
    }
  }
}

// A file: URI of a plain file is that file: a new one becomes the demo database, and the URI
// reopens it.
TEST_F(HostProgramTest, AFileUriOfAPlainFileOpensThatFile) {
  UseFile();
  const std::string path = (dir_ / "com espaço.db").string();
  Result r = Host({"--database", FileUri(path, true), "--create-demo", "--module", TEST_MODULE});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(fs::exists(path));
  r = Host({"--database", FileUri(path, false), "--module", TEST_MODULE});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  dbFile_ = path;
  EXPECT_EQ(Trace().back(), "LibExit|");
}

// The tables a database file itself holds (not its master's), read with the library alone.
long long OwnTables(const std::string& path) {
  sqlite3* db = nullptr;
  long long n = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'", -1, &st,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return n;
}

// --create-demo with a new main database and a new master: when it fails after the master is
// made (a folder stands where the demo's certificate goes) neither file is left; a second new
// main database with that master, now complete, is made whole and the master kept as it was.
TEST_F(HostProgramTest, ANewDemoWithAMasterLeavesBothOrNeither) {
  UseFile();
  const std::string master = (dir_ / "mestre.db").string();
  const std::vector<std::string> both = {"--database", dbFile_, "--master", master,
                                         "--create-demo", "--module", TEST_MODULE};
  const fs::path certificado = dir_ / "certificado-demonstracao.pfx";
  fs::create_directories(certificado);
  Result r = Host(both);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  for (const std::string& file : {dbFile_, master})
    for (const char* beside : {"", "-journal", "-wal", "-shm"})
      EXPECT_FALSE(fs::exists(file + beside)) << file + beside << " left behind";
  fs::remove_all(certificado);
  r = Host(both);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const long long tables = OwnTables(dbFile_);
  EXPECT_GT(tables, 100);
  EXPECT_GT(OwnTables(master), 100);
  const std::string masterBytes = FileBytes(master);
  const std::string second = (dir_ / "segundo.db").string();
  r = Host({"--database", second, "--master", master, "--create-demo", "--module", TEST_MODULE});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(OwnTables(second), tables) << "the new main database lacks tables of its own";
  EXPECT_TRUE(FileBytes(master) == masterBytes) << "the master was changed";
}

// SQL on a server database straight through libpq, so that nothing of ours goes into it.
std::string ServerRows(const std::string& uri, const std::string& sql) {
  PGconn* c = PQconnectdb(uri.c_str());
  std::string out;
  if (PQstatus(c) != CONNECTION_OK) {
    out = std::string("ERRO: ") + PQerrorMessage(c);
  } else {
    PGresult* r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
      out = std::string("ERRO: ") + PQerrorMessage(c);
    for (int i = 0; i < PQntuples(r); ++i) {
      for (int j = 0; j < PQnfields(r); ++j)
        out += (j ? "|" : "") + std::string(PQgetvalue(r, i, j));
      out += "\n";
    }
    PQclear(r);
  }
  PQfinish(c);
  return out;
}

// A server database of another program, or one with two tables named as ours, or one whose
// only objects are of any other kind (a type, a domain, a schema named like ours, an
// extension, a sequence, a view, a function), is refused with and without --create-demo,
// and keeps every schema, table, type and function it had.
TEST_F(HostProgramTest, AForeignServerDatabaseIsRefusedUnchanged) {
  if (!testsupport::OnServer()) GTEST_SKIP() << "needs ZELTA_TEST_DATABASE";
  struct Case {
    const char* name;
    const char* objects;
  } cases[] = {
      {"OutroPrograma",
       "CREATE TABLE agenda (nome text, fone text); INSERT INTO agenda VALUES ('Ana', '1');"
       "CREATE FUNCTION dobro(integer) RETURNS integer AS 'SELECT $1 * 2' LANGUAGE sql;"},
      {"NomesDasNossasTabelas",
       "CREATE SCHEMA zelta; CREATE TABLE zelta.hostdb_objeto (nome text, data_criacao date);"
       "CREATE TABLE zelta.zelta_session (id integer);"},
      {"EnumEDominio",
       "CREATE TYPE humor AS ENUM ('bom', 'mau'); CREATE DOMAIN cep AS text CHECK (VALUE ~ "
       "'^[0-9]{8}$');"},
      {"SoUmTipoComposto", "CREATE TYPE ponto AS (x integer, y integer);"},
      {"SoUmEsquemaComONomeParecido", "CREATE SCHEMA zeltafolha;"},
      {"SoUmEsquemaNosso", "CREATE SCHEMA zelta_ven; CREATE DOMAIN zelta_ven.peso AS numeric;"},
      {"SoUmaExtensao", "CREATE EXTENSION pg_trgm;"},
      {"SoUmaSequencia", "CREATE SEQUENCE folha_seq;"},
      {"SoUmaVisao", "CREATE VIEW hoje AS SELECT current_date AS dia;"},
      {"SoUmaFuncao",
       "CREATE FUNCTION dobro(integer) RETURNS integer AS 'SELECT $1 * 2' LANGUAGE sql;"},
  };
  const std::string listing =
      "SELECT 's', nspname FROM pg_namespace UNION ALL "
      "SELECT 'r', n.nspname || '.' || c.relname FROM pg_class c JOIN pg_namespace n "
      "ON n.oid = c.relnamespace UNION ALL "
      "SELECT 'f', n.nspname || '.' || p.proname FROM pg_proc p JOIN pg_namespace n "
      "ON n.oid = p.pronamespace UNION ALL SELECT 't', n.nspname || '.' || t.typname FROM "
      "pg_type t JOIN pg_namespace n ON n.oid = t.typnamespace UNION ALL "
      "SELECT 'x', extname FROM pg_extension ORDER BY 1, 2";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "zelta_alheio_" + std::to_string(::getpid());
    const std::string uri = data::UriWithDatabase(dbFile_, name);
    ServerRows(dbFile_, "DROP DATABASE IF EXISTS " + name);
    ASSERT_EQ(ServerRows(dbFile_, "CREATE DATABASE " + name + " TEMPLATE template0"), "");
    ASSERT_EQ(ServerRows(uri, c.objects), "");
    std::string before = ServerRows(uri, listing);
    ASSERT_EQ(before.find("ERRO"), std::string::npos) << before;
    for (bool demo : {false, true}) {
      std::vector<std::string> args = {"--database", uri, "--module", TEST_MODULE};
      if (demo) args.push_back("--create-demo");
      Result r = Host(args);
      EXPECT_EQ(r.exitCode, 1) << r.err;
      EXPECT_NE(r.err.find("não é um banco de dados do sistema"), std::string::npos) << r.err;
      EXPECT_NE(r.err.find("nada foi alterado"), std::string::npos) << r.err;
      EXPECT_EQ(ServerRows(uri, listing), before)
          << (demo ? "with" : "without") << " --create-demo";
    }
    ServerRows(dbFile_, "DROP DATABASE " + name);
  }
}

// Ctrl+C at the password prompt: the terminal has its echo back afterwards.
TEST_F(HostProgramTest, CtrlCAtThePasswordPromptLeavesTheEchoOn) {
  ASSERT_EQ(RunDemo({}).exitCode, 0);
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  termios start{};
  ASSERT_EQ(tcgetattr(slave, &start), 0);
  ASSERT_TRUE(start.c_lflag & ECHO);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The terminal is the program's own: Ctrl+C typed on it reaches the program, also when the
    // suite runs in the background of a shell, which starts its commands with Ctrl+C ignored.
    signal(SIGINT, SIG_DFL);
    if (chdir(dir_.c_str()) != 0) _exit(126);
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    close(master);
    unsetenv("ZELTA_PASSWORD");
    execl(ZELTA_HOST_EXE, ZELTA_HOST_EXE, "--database", dbFile_.c_str(), "--module", TEST_MODULE,
          static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string seen;
  termios now{};
  for (int waited = 0; waited < 200; ++waited) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 50) > 0) {
      char buf[256];
      ssize_t n = read(master, buf, sizeof buf);
      if (n > 0) seen.append(buf, static_cast<size_t>(n));
    }
    tcgetattr(slave, &now);
    if (seen.find("Senha de") != std::string::npos && !(now.c_lflag & ECHO)) break;
  }
  ASSERT_NE(seen.find("Senha de"), std::string::npos) << seen;
  ASSERT_FALSE(now.c_lflag & ECHO) << "the prompt did not turn the echo off";
  char interrupt = static_cast<char>(start.c_cc[VINTR]);
  ASSERT_EQ(write(master, &interrupt, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  ASSERT_EQ(tcgetattr(slave, &now), 0);
  EXPECT_TRUE(now.c_lflag & ECHO) << "echo left off";
  close(master);
  close(slave);
}

// With leak checking on, a module loaded, driven and unloaded leaves nothing behind, also
// under a real X display (where the window layer loads more of the desktop's libraries).
TEST_F(HostProgramTest, AModuleUnloadedByTheHostLeavesNoLeak) {
  const char* source = std::getenv("ZELTA_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::string checker = "LSAN_OPTIONS=suppressions=" + Quote(std::string(source)) +
                        "/tests/lsan.supp:print_suppressions=0";
#if !defined(ZELTA_SANITIZED_BUILD)
  checker += " LD_PRELOAD=liblsan.so.0";  // the sanitized build checks for leaks by itself
#endif
  for (bool x : {false, true}) {
    if (x && !HaXvfb()) continue;
    for (const char* module : {FATMOD_MODULE, ROMMOD_MODULE}) {
      SCOPED_TRACE(std::string(x ? "X display " : "offscreen ") + module);
      Result r = x ? DemoNaTela(module, checker) : DemoSaindo(module, checker);
      if (r.err.find("cannot be preloaded") != std::string::npos ||
          r.err.find("LeakSanitizer has encountered a fatal error") != std::string::npos)
        GTEST_SKIP() << "no leak checker here: " << r.err;
      EXPECT_EQ(r.exitCode, 0) << r.err;
      EXPECT_EQ(r.err.find("LeakSanitizer"), std::string::npos) << r.err;
    }
  }
}

// The demo run under a virtual display, in a session without a runtime folder (as xvfb-run
// over a plain login gives): both modules start and end without a warning of Qt's on stderr.
TEST_F(HostProgramTest, TheModulesUnderAVirtualDisplayPrintNoQtWarning) {
  if (!HaXvfb()) GTEST_SKIP() << "no Xvfb";
  for (const char* module : {FATMOD_MODULE, ROMMOD_MODULE}) {
    SCOPED_TRACE(module);
    Result r = DemoNaTela(module, "", "-u XDG_RUNTIME_DIR");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Every line is the host's own ("zelta_host: ..."); Qt's would start otherwise.
    std::istringstream linhas(r.err);
    for (std::string linha; std::getline(linhas, linha);)
      EXPECT_EQ(linha.rfind("zelta_host: ", 0), 0u) << linha;
  }
}

// The run commands build only what opens a window; the test command builds everything with
// the sanitizers, runs the suite on that build on both engines, builds the rest of the plain
// configuration, then runs every fuzz target.
TEST(ScriptsTest, RunBuildsTheHostAndTheModulesOnlyAndTestBuildsEverything) {
  const char* source = std::getenv("ZELTA_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  fs::path root = fs::temp_directory_path() / ("zelta_scripts_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "scripts");
  fs::create_directories(root / "bin");
  fs::create_directories(root / "build" / "host" / "servidores");
  fs::create_directories(root / "fuzz");
  fs::create_directories(root / "build-fuzz" / "fuzz");
  for (const char* script : {"run.sh", "run-rommod.sh", "setup.sh", "test.sh"})
    fs::copy_file(fs::path(source) / "scripts" / script, root / "scripts" / script);
  fs::copy_file(fs::path(source) / "fuzz" / "run.sh", root / "fuzz" / "run.sh");
  std::string log = (root / "calls.txt").string();
  auto fake = [&](const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
  };
  fake(root / "bin" / "cmake", "echo \"cmake $*\" >> " + Quote(log));
  fake(root / "bin" / "apt-get", "echo \"apt-get $*\" >> " + Quote(log));
  fake(root / "bin" / "dpkg-query", "echo 'install ok installed'");
  fake(root / "build" / "host" / "zelta_host",
       "sleep 0.3; echo \"zelta_host $*\" >> " + Quote(log) +
           "; echo \"apisul=$ZELTA_APISUL_SMP_URL\" >> " + Quote(log));
  // The demo's document-manager stand-in: says when it is up and when it is stopped.
  fake(root / "build" / "host" / "servidores" / "zelta_gerenciador_demo",
       "trap 'echo \"gerenciador parado\" >> " + Quote(log) +
           "; exit 0' TERM\necho \"gerenciador $*\" >> " + Quote(log) +
           "\nwhile :; do sleep 0.1; done");
  // The demo's trip-monitoring service, likewise.
  fs::create_directories(root / "build" / "tests" / "manifests");
  fake(root / "build" / "tests" / "manifests" / "fake_monitoramento",
       "trap 'echo \"monitoramento parado\" >> " + Quote(log) +
           "; exit 0' TERM\necho \"monitoramento $*\" >> " + Quote(log) +
           "\nwhile :; do sleep 0.1; done");
  // The demo's trip-monitoring platforms and its freight platform, likewise.
  fs::create_directories(root / "build" / "tests" / "support");
  for (const auto& [programa, nome] : {std::pair{"fake_monitoramento_viagens", "viagens"},
                                       std::pair{"fake_plataforma_frete", "plataforma"}})
    fake(root / "build" / "tests" / "support" / programa,
         std::string("trap 'echo \"") + nome + " parado\" >> " + Quote(log) +
             "; exit 0' TERM\necho \"" + nome + " $*\" >> " + Quote(log) +
             "\nwhile :; do sleep 0.1; done");
  // The throw-away server: its start and stop, and the address the second run gets.
  fake(root / "scripts" / "pgcluster.sh",
       "echo \"pgcluster $1\" >> " + Quote(log) +
           "\n[ \"$1\" = start ] && echo \"export ZELTA_TEST_DATABASE=postgresql://t@/t\"; exit 0");
  fake(root / "bin" / "ctest",
       "echo \"ctest $* ${ZELTA_TEST_DATABASE:-sem servidor}\" >> " + Quote(log));
  std::vector<std::string> fuzzTargets;
  for (const auto& entry : fs::directory_iterator(fs::path(source) / "fuzz"))
    if (entry.path().extension() == ".cpp") fuzzTargets.push_back(entry.path().stem().string());
  ASSERT_FALSE(fuzzTargets.empty());
  for (const std::string& target : fuzzTargets)
    fake(root / "build-fuzz" / "fuzz" / target, "echo \"" + target + " $*\" >> " + Quote(log));

  struct Case {
    const char* script;
    const char* build;  // the build command it must run
    const char* then;   // and what it runs afterwards
  } cases[] = {
      {"run.sh",
       " --target zelta_host --target fatmod --target rommod --target zelta_gerenciador_demo"
       " --target fake_monitoramento --target fake_monitoramento_viagens"
       " --target fake_plataforma_frete",
       "zelta_host --database demo/zelta.db --create-demo --module build/modules/libfatmod.so"},
      {"run-rommod.sh", " --target zelta_host --target rommod",
       "zelta_host --database demo/zelta.db --create-demo --module build/modules/librommod.so"},
      {"test.sh", "", "ctest --test-dir build-asan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    fs::remove(log);
    std::string cmd = "cd " + Quote(root.string()) + " && PATH=" + Quote((root / "bin").string()) +
                      ":\"$PATH\" TMPDIR=" + Quote(root.string()) +
                      " BUILD_DIR=build ZELTA_APISUL_SMP_URL= bash scripts/" + c.script +
                      " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::string calls = FileBytes(log);
    std::string build;
    std::istringstream lines(calls);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("cmake --build", 0) == 0 && build.empty()) build = line;
    ASSERT_FALSE(build.empty()) << calls;
    std::string targets = build.substr(std::min(build.size(), build.find(" --target")));
    EXPECT_EQ(targets, c.build) << build;
    EXPECT_NE(calls.find(c.then), std::string::npos) << calls;
    EXPECT_EQ(calls.find("apt-get"), std::string::npos) << calls;
    if (std::string(c.script) == "run.sh") {
      // The document-manager stand-in runs while the host program does, and stops after it.
      size_t host = calls.find("zelta_host --database");
      size_t parado = calls.find("gerenciador parado");
      EXPECT_LT(calls.find("gerenciador"), host) << calls;
      EXPECT_LT(host, parado) << calls;
      EXPECT_NE(parado, std::string::npos) << calls;
      // So does the trip-monitoring service.
      EXPECT_LT(calls.find("monitoramento"), host) << calls;
      EXPECT_LT(host, calls.find("monitoramento parado")) << calls;
      EXPECT_NE(calls.find("monitoramento parado"), std::string::npos) << calls;
      // And the platforms of the trip-monitoring and Multi CT-e roads, on the demo's ports.
      for (const char* nome : {"viagens", "plataforma"}) {
        SCOPED_TRACE(nome);
        EXPECT_LT(calls.find(std::string(nome) + " \n"), host) << calls;
        EXPECT_LT(host, calls.find(std::string(nome) + " parado")) << calls;
        EXPECT_NE(calls.find(std::string(nome) + " parado"), std::string::npos) << calls;
      }
      // Apisul is reached through the workstation's setting, which the run command gives.
      EXPECT_NE(calls.find("apisul=http://127.0.0.1:18094/ApisulLog.Integracao.SMP.svc"),
                std::string::npos)
          << calls;
    }
    if (std::string(c.script) == "test.sh") {
      // The sanitized build comes first; its suite runs once on the server, which stops
      // after it, and once on the embedded engine, each run with records of its own. The
      // plain configuration builds everything but the test programs and runs no test.
      auto line = [&](const std::string& begin) {
        size_t at = calls.find(begin);
        return at == std::string::npos ? std::string()
                                       : calls.substr(at, calls.find('\n', at) - at);
      };
      size_t asanBuild = calls.find("cmake --build build-asan");
      size_t start = calls.find("pgcluster start");
      size_t server = calls.find("ctest --test-dir build-asan/suite-postgresql ");
      size_t embedded = calls.find("ctest --test-dir build-asan/suite-sqlite ");
      size_t stop = calls.find("pgcluster stop");
      ASSERT_NE(server, std::string::npos) << calls;
      ASSERT_NE(embedded, std::string::npos) << calls;
      EXPECT_LT(asanBuild, start) << calls;
      EXPECT_LT(asanBuild, embedded) << calls;
      EXPECT_LT(start, server) << calls;
      EXPECT_LT(server, stop) << calls;
      EXPECT_NE(stop, std::string::npos) << calls;
      EXPECT_NE(line("ctest --test-dir build-asan/suite-postgresql ").find("postgresql://t@/t"),
                std::string::npos)
          << calls;
      EXPECT_NE(line("ctest --test-dir build-asan/suite-sqlite ").find("sem servidor"),
                std::string::npos)
          << calls;
      EXPECT_EQ(calls.find("ctest --test-dir build "), std::string::npos) << calls;
      EXPECT_EQ(calls.find("ctest --test-dir build-asan/suite-postgresql ", server + 1),
                std::string::npos)
          << calls;
      EXPECT_EQ(calls.find("ctest --test-dir build-asan/suite-sqlite ", embedded + 1),
                std::string::npos)
          << calls;
      EXPECT_NE(line("cmake --build build ").find("--target all_but_test_programs"),
                std::string::npos)
          << calls;
      for (const char* step : {"-B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "
                               "-DZELTA_SANITIZE=ON",
                               "cmake --build build-asan", "ctest --test-dir build-asan",
                               "-DZELTA_FUZZ=ON", "--target fuzz_targets"})
        EXPECT_NE(calls.find(step), std::string::npos) << step << "\n" << calls;
      for (const std::string& target : fuzzTargets) {
        EXPECT_NE(calls.find(target + " -seed="), std::string::npos) << target << "\n" << calls;
        // Each starts from a seed corpus of its own, kept in the tree.
        const fs::path corpus = fs::path(source) / "fuzz" / "corpus" / target;
        EXPECT_TRUE(fs::is_directory(corpus) && !fs::is_empty(corpus)) << target;
      }
      // The README says how long each target runs, as the script runs it.
      const size_t at = calls.find("-max_total_time=");
      ASSERT_NE(at, std::string::npos) << calls;
      const std::string seconds = calls.substr(at + 16, calls.find(' ', at) - at - 16);
      const std::string readme = FileBytes((fs::path(source) / "README.md").string());
      EXPECT_NE(readme.find("runs each for " + seconds + " seconds"), std::string::npos)
          << "fuzz/run.sh runs each target " << seconds << " s";
    }
  }
  fs::remove_all(root);
}

// What a module exports is its control exports and nothing of its insides.
std::vector<std::string> DynamicSymbols(const std::string& library) {
  std::string cmd = "nm -D --defined-only " + Quote(library);
  std::vector<std::string> names;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return names;
  char line[4096];
  while (std::fgets(line, sizeof line, p)) {
    std::istringstream in(line);
    std::string address, kind, name;
    if (!(in >> address >> kind >> name)) continue;
    // Only global bindings are exports: a lower-case kind is a local symbol
    // ("u", unique global, is the one lower-case global).
    if (kind.size() != 1 || (std::islower(static_cast<unsigned char>(kind[0])) && kind != "u"))
      continue;
    // Section boundary markers the linker always defines.
    if (name == "_edata" || name == "_end" || name == "__bss_start") continue;
    names.push_back(name);
  }
  EXPECT_EQ(::pclose(p), 0) << cmd;
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ModuleExportsTest, OnlyTheControlAndPrintoutExportsAreVisible) {
  // The control exports (with the billing module's two for the windows of the host's menu),
  // the outbound-invoice printouts, the trade bills, the freight-bill printouts and the
  // bank-slip printouts, names as the configuration and the bank rows spell them.
  EXPECT_EQ(DynamicSymbols(FATMOD_MODULE),
            (std::vector<std::string>{"DBSync",
                                      "LibExit",
                                      "ex_ImpressaoCertificadoSanitarioCorvaneCardom",
                                      "ex_ImpressaoGuiaTransitoCorvaneCardom",
                                      "ex_ImpressaoGuiaTransitoGlavin",
                                      "ex_ImpressaoNotaAvulsaDolmarsQuennel",
                                      "ex_ImpressaoNotaAvulsaLurvaneNovo",
                                      "ex_ImpressaoNotaAvulsaOlvik",
                                      "ex_ImpressaoNotaAvulsaSablor",
                                      "ex_ImpressaoNotaDevolucaoLurvaneNovo",
                                      "ex_ImpressaoNotaDevolucaoOlvik",
                                      "ex_ImpressaoNotaDevolucaoSablor",
                                      "ex_ImpressaoNotaSaidaLurvaneNovo",
                                      "ex_ImpressaoNotaSaidaOlvik",
                                      "ex_ImpressaoNotaSaidaSablor",
                                      "ex_Impressao_Frete_CTRC_Dolmar",
                                      "ex_impressaoGuiaTransitoZorvel",
                                      "ex_impressao_boleto_varnel",
                                      "ex_impressao_certificado_sanitario_avulso_zqvbeef",
                                      "ex_impressao_certificado_sanitario_corvane",
                                      "ex_impressao_certificado_sanitario_corvane_feston",
                                      "ex_impressao_certificado_sanitario_corvane_tessul",
                                      "ex_impressao_certificado_sanitario_glavin",
                                      "ex_impressao_certificado_sanitario_halvorn",
                                      "ex_impressao_certificado_sanitario_kestrun",
                                      "ex_impressao_certificado_sanitario_kestrunnorte",
                                      "ex_impressao_certificado_sanitario_marvex",
                                      "ex_impressao_certificado_sanitario_rissom",
                                      "ex_impressao_certificado_sanitario_runegat",
                                      "ex_impressao_certificado_sanitario_varnel",
                                      "ex_impressao_certificado_sanitario_vest_agro",
                                      "ex_impressao_certificado_sanitario_wendrel",
                                      "ex_impressao_certificado_sanitario_xqh_alimentos",
                                      "ex_impressao_duplicata_halvorn",
                                      "ex_impressao_duplicata_lurvane",
                                      "ex_impressao_duplicata_quistal",
                                      "ex_impressao_duplicata_salvenor",
                                      "ex_impressao_duplicata_varnel",
                                      "ex_impressao_frete_ctrc_corvane",
                                      "ex_impressao_guia_transito_avulso_zqvbeef",
                                      "ex_impressao_guia_transito_cardom",
                                      "ex_impressao_guia_transito_corvane",
                                      "ex_impressao_guia_transito_corvane_feston",
                                      "ex_impressao_guia_transito_dolmar",
                                      "ex_impressao_guia_transito_kestrun",
                                      "ex_impressao_guia_transito_pandril",
                                      "ex_impressao_guia_transito_vest_agro",
                                      "ex_impressao_guia_transito_wendrel",
                                      "ex_impressao_guia_transito_xqh_alimentos",
                                      "ex_impressao_guia_transito_zorvel_plenar",
                                      "ex_impressao_nota_avulsa_brendil",
                                      "ex_impressao_nota_avulsa_corvane",
                                      "ex_impressao_nota_avulsa_corvane_caldrum",
                                      "ex_impressao_nota_avulsa_corvane_continuo",
                                      "ex_impressao_nota_avulsa_corvane_feston",
                                      "ex_impressao_nota_avulsa_corvane_ombrel",
                                      "ex_impressao_nota_avulsa_corvane_tessul",
                                      "ex_impressao_nota_avulsa_delvast",
                                      "ex_impressao_nota_avulsa_halvorn",
                                      "ex_impressao_nota_avulsa_kestrun",
                                      "ex_impressao_nota_avulsa_kestrunnorte",
                                      "ex_impressao_nota_avulsa_lurvane",
                                      "ex_impressao_nota_avulsa_marvex",
                                      "ex_impressao_nota_avulsa_marvexcp",
                                      "ex_impressao_nota_avulsa_ostrel",
                                      "ex_impressao_nota_avulsa_pelmor",
                                      "ex_impressao_nota_avulsa_pilvar",
                                      "ex_impressao_nota_avulsa_quistal",
                                      "ex_impressao_nota_avulsa_runegat",
                                      "ex_impressao_nota_avulsa_tormax",
                                      "ex_impressao_nota_avulsa_truvel",
                                      "ex_impressao_nota_avulsa_varnel",
                                      "ex_impressao_nota_avulsa_viridel",
                                      "ex_impressao_nota_devolucao_brendile",
                                      "ex_impressao_nota_devolucao_corvane",
                                      "ex_impressao_nota_devolucao_corvane_caldrum",
                                      "ex_impressao_nota_devolucao_corvane_continuo",
                                      "ex_impressao_nota_devolucao_corvane_feston",
                                      "ex_impressao_nota_devolucao_corvane_ombrije",
                                      "ex_impressao_nota_devolucao_corvane_tessul",
                                      "ex_impressao_nota_devolucao_delvast",
                                      "ex_impressao_nota_devolucao_kestrunnorte",
                                      "ex_impressao_nota_devolucao_lurvane",
                                      "ex_impressao_nota_devolucao_marvex",
                                      "ex_impressao_nota_devolucao_marvexcp",
                                      "ex_impressao_nota_devolucao_quistal",
                                      "ex_impressao_nota_devolucao_runegat",
                                      "ex_impressao_nota_devolucao_tormax",
                                      "ex_impressao_nota_devolucao_varnel",
                                      "ex_impressao_nota_devolucao_viridel",
                                      "ex_impressao_nota_saida_avulsa_servico_Dolmars",
                                      "ex_impressao_nota_saida_brendil",
                                      "ex_impressao_nota_saida_corvane",
                                      "ex_impressao_nota_saida_corvane_caldrum",
                                      "ex_impressao_nota_saida_corvane_continuo",
                                      "ex_impressao_nota_saida_corvane_ombrel",
                                      "ex_impressao_nota_saida_corvane_tessul",
                                      "ex_impressao_nota_saida_delvast",
                                      "ex_impressao_nota_saida_feston",
                                      "ex_impressao_nota_saida_kestrun",
                                      "ex_impressao_nota_saida_kestrunnorte",
                                      "ex_impressao_nota_saida_lurvane",
                                      "ex_impressao_nota_saida_marvex",
                                      "ex_impressao_nota_saida_marvexcp",
                                      "ex_impressao_nota_saida_pelmor",
                                      "ex_impressao_nota_saida_quistal",
                                      "ex_impressao_nota_saida_runegat",
                                      "ex_impressao_nota_saida_salvenor",
                                      "ex_impressao_nota_saida_tormax",
                                      "ex_impressao_nota_saida_varnel",
                                      "ex_impressao_nota_saida_viridel",
                                      "ex_imprime_boletos_nota_saida_banco_do_brasil",
                                      "ex_imprime_boletos_nota_saida_bradesco",
                                      "ex_imprime_boletos_nota_saida_credinosp",
                                      "ex_imprime_boletos_nota_saida_real",
                                      "executa_faturamento",
                                      "executa_janela",
                                      "lista_janelas"}));
  EXPECT_EQ(DynamicSymbols(ROMMOD_MODULE),
            (std::vector<std::string>{"DBSync", "LibExit", "ex_Impressao_Frete_CTRC_Dolmar",
                                      "ex_impressao_frete_ctrc_corvane", "executa_romaneio"}));
}

// Each module carries only its own part: the manifest windows are rommod's alone.
TEST(ModuleExportsTest, OnlyTheLoadManifestModuleCarriesTheManifestWindows) {
  auto carrega = [](const std::string& modulo) {
    std::string cmd = "nm -C " + Quote(modulo);
    FILE* p = ::popen(cmd.c_str(), "r");
    bool achou = false;
    char linha[4096];
    while (p && std::fgets(linha, sizeof linha, p))
      if (std::strstr(linha, "TF_Romaneio::FormShow")) achou = true;
    if (p) ::pclose(p);
    return achou;
  };
  EXPECT_TRUE(carrega(ROMMOD_MODULE));
  EXPECT_FALSE(carrega(FATMOD_MODULE));
}

struct Failure {
  const char* name;
  std::vector<std::string> args;  // "@DB" is replaced by the database file, "@DIR" by the folder
  std::string password;
  const char* message;
  bool prepareDemo;
  bool garbageDatabase;
};

void PrintTo(const Failure& f, std::ostream* os) {
  *os << f.name;
}

class HostFailureTest : public HostProgramTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(HostFailureTest, EndsWithAClearMessageAndNonZeroExit) {
  const Failure& f = GetParam();
  if (f.garbageDatabase && testsupport::OnServer()) GTEST_SKIP() << "a file that is no database";
  if (f.prepareDemo) {
    ASSERT_EQ(RunDemo({}).exitCode, 0);
  }
  if (f.garbageDatabase) std::ofstream(dbFile_) << "isto não é um banco de dados\n";
  std::vector<std::string> args;
  for (const auto& a : f.args) {
    if (a == "@DB")
      args.push_back(dbFile_);
    else if (a == "@DIR")
      args.push_back((dir_ / "nao_existe.so").string());
    else
      args.push_back(a);
  }
  Result r = Host(args, f.password);
  EXPECT_NE(r.exitCode, 0);
  EXPECT_LT(r.exitCode, 128) << "crashed: " << r.err;
  EXPECT_NE(r.err.find(f.message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostFailureTest,
    ::testing::Values(
        Failure{"MissingModule",
                {"--database", "@DB", "--create-demo", "--module", "@DIR"},
                kPassword,
                "não foi possível carregar o módulo",
                false,
                false},
        Failure{"ModuleWithoutDBSync",
                {"--database", "@DB", "--create-demo", "--module", EMPTY_MODULE},
                kPassword,
                "não exporta DBSync",
                false,
                false},
        Failure{"MissingExport",
                {"--database", "@DB", "--module", TEST_MODULE, "--call", "ex_nao_existe"},
                kPassword,
                "não exporta ex_nao_existe",
                true,
                false},
        Failure{"ServiceInvoiceListNotNumbers",
                {"--database", "@DB", "--module", TEST_MODULE, "--notas-servico", "12,x"},
                kPassword,
                "nota inválida em --notas-servico: x",
                false,
                false},
        Failure{"UnknownFreightBill",
                {"--database", "@DB", "--module", ROMMOD_MODULE, "--fretes-ctrc", "1,99", "--call",
                 "ex_Impressao_Frete_CTRC_Dolmar"},
                kPassword,
                "conhecimento de transporte 99 não encontrado",
                true,
                false},
        Failure{"ServiceInvoicesAndFreightBillsAtOnce",
                {"--database", "@DB", "--module", TEST_MODULE, "--notas-servico", "12",
                 "--fretes-ctrc", "1"},
                kPassword,
                "use --notas-servico ou --fretes-ctrc, não os dois",
                false,
                false},
        Failure{"ManualInvoiceListNotNumbers",
                {"--database", "@DB", "--module", TEST_MODULE, "--notas-avulsas", "7,0"},
                kPassword,
                "nota inválida em --notas-avulsas: 0",
                false,
                false},
        Failure{"ManualAndServiceInvoicesAtOnce",
                {"--database", "@DB", "--module", TEST_MODULE, "--notas-avulsas", "7",
                 "--notas-servico", "12"},
                kPassword,
                "use --notas-avulsas sem --notas-servico e sem --fretes-ctrc",
                false,
                false},
        Failure{"MissingDatabase",
                {"--database", "@DB", "--module", TEST_MODULE},
                kPassword,
                "banco de dados não encontrado",
                false,
                false},
        Failure{"GarbageDatabase",
                {"--database", "@DB", "--module", TEST_MODULE},
                kPassword,
                "não é um banco de dados do sistema",
                false,
                true},
        Failure{"WrongPassword",
                {"--database", "@DB", "--module", TEST_MODULE},
                "errada",
                "Senha e usuário não combinam !",
                true,
                false},
        Failure{"NoPasswordWithoutTerminal",
                {"--database", "@DB", "--module", TEST_MODULE},
                "",
                "ZELTA_PASSWORD",
                true,
                false},
        Failure{
            "UsageError", {"--module", TEST_MODULE}, kPassword, "falta --database", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A server login the server refuses tells the clerk what was refused, in one sentence with
// one code: not the listener's code for every refusal, not the code twice.
TEST_F(HostProgramTest, ARefusedServerLoginSaysWhatWasRefusedOnce) {
  auto parameter = [](const std::string& uri, const std::string& p) {
    return uri + (uri.find('?') == std::string::npos ? "?" : "&") + p;
  };
  struct Case {
    const char* name;
    std::string uri;  // empty: needs a server
    const char* said;
    const char* code;
  } cases[] = {
      {"WrongPassword", testsupport::OnServer() ? parameter(dbFile_, "password=errada") : "",
       "Usuário ou senha inválidos.", "ORA-01017"},
      {"MissingDatabase",
       testsupport::OnServer() ? data::UriWithDatabase(dbFile_, "zelta_nao_existe") : "",
       "O banco de dados informado não existe no servidor.", "ORA-12514"},
      {"NobodyListens", "postgresql://zelta@/zelta?host=" + (dir_ / "sem-servidor").string(),
       "O servidor do banco de dados não respondeu", "ORA-12541"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.uri.empty()) continue;
    Result r = Host({"--database", c.uri, "--module", TEST_MODULE});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    const size_t code = r.err.find(c.code);
    EXPECT_NE(code, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("ORA-", code + 1), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("errada"), std::string::npos) << r.err;
  }
}

// The standalone-invoice window in the host process: its company chosen from
// the invoices named, the selection handed to a form of the module, which
// prints to the file port; the dialogs answered from a file, as a clerk would.
TEST_F(HostProgramTest, PrintsTheChosenManualInvoicesToTheFilePort) {
  ASSERT_EQ(RunDemo({}).exitCode, 0);
  data::TDatabase db;
  db.Params().SetValue("DATABASE NAME", dbFile_);
  db.Open();
  auto texto = [&](const std::string& sql) {
    rtl::Variant v = hostdb::Scalar(db, sql);
    return v.IsNull() ? std::string("<null>") : v.AsString();
  };
  struct Case {
    const char* name;
    const char* exportName;
    int company;
    const char* answers;               // the dialogs' answers, by kind
    const char* shown;                 // the kinds of dialog the clerk saw
    std::vector<std::string> inOrder;  // texts expected in this order ("\f" ends a page)
    const char* state;                 // the invoice's SITUACAO afterwards
    const char* numberRow;             // the company's SEQUENCIA_NOTA afterwards
  } cases[] = {
      // Company 2 prints on the group's own form under its own number; the
      // number row above it stays.
      {"group's own form",
       "ex_impressao_nota_avulsa_corvane",
       2,
       "ShowModal OK",
       "ShowModal;",
       {"002150", "5.101", "Agropecuaria Serra Verde Ltda", "2150-1", "2150-2",
        "CORTE BOVINO RESFRIADO", "PRODUTO AVULSO 02", "PRODUTO AVULSO 03",
        "Pedido do cliente 4472", "\f"},
       "I",
       "2200"},
      // Company 4 goes from the group's export to the Caldrum plant's form.
      {"Caldrum plant",
       "ex_impressao_nota_avulsa_corvane",
       4,
       "ShowModal OK",
       "ShowModal;",
       {"007901", "Agropecuaria Serra Verde Ltda", "7901-1", "CORTE BOVINO RESFRIADO", "\f"},
       "I",
       "8000"},
      // The Varnel form's print dialog cancelled: nothing printed, nothing written.
      {"print dialog cancelled",
       "ex_impressao_nota_avulsa_varnel",
       60,
       "Print Cancel",
       "Print;",
       {},
       "F",
       "4566"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string nota = texto(
        "SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA WHERE ORIGEM = 'M'"
        " AND CODIGO_EMPRESA = " +
        std::to_string(c.company));
    ASSERT_NE(nota, "<null>");
    const std::string porta = (dir_ / "avulsas.prn").string();
    const std::string linhaAntes =
        texto("SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = " +
              std::to_string(c.company));
    const std::string respostas = (dir_ / "respostas.txt").string();
    fs::remove(porta);
    fs::remove(respostas + ".mostrados");
    std::ofstream(respostas) << c.answers << "\n";
    Result r = Host({"--database", dbFile_, "--module", FATMOD_MODULE, "--notas-avulsas", nota,
                     "--porta", porta, "--call", c.exportName},
                    kPassword, "ZELTA_RESPOSTAS_DIALOGOS=" + Quote(respostas));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream mostrados(respostas + ".mostrados");
    std::string linha, shown;
    while (std::getline(mostrados, linha)) shown += linha.substr(0, linha.find('|')) + ";";
    EXPECT_EQ(shown, c.shown);
    std::ifstream in(porta, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string impresso = ss.str();
    if (c.inOrder.empty()) {
      EXPECT_EQ(impresso, "");
    }
    size_t de = 0;
    for (const std::string& t : c.inOrder) {
      size_t em = impresso.find(t, de);
      ASSERT_NE(em, std::string::npos) << t << " after byte " << de;
      de = em + t.size();
    }
    EXPECT_EQ(
        texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " + nota),
        c.state);
    // The company's number row stands at or above the number printed, and never goes below
    // where it stood (the demo's invoices may stand above the returns' notes).
    EXPECT_EQ(texto("SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                    " WHERE CODIGO_EMPRESA = " +
                    std::to_string(c.company)),
              std::to_string(std::max(std::stoll(linhaAntes), std::stoll(c.numberRow))));
  }
}

// The return-invoice window in the host process: the demo's returns named, the selection handed
// to a return form of the module, which prints to the file port.
TEST_F(HostProgramTest, PrintsTheChosenReturnsToTheFilePort) {
  ASSERT_EQ(RunDemo({}).exitCode, 0);
  data::TDatabase db;
  db.Params().SetValue("DATABASE NAME", dbFile_);
  db.Open();
  auto texto = [&](const std::string& sql) {
    rtl::Variant v = hostdb::Scalar(db, sql);
    return v.IsNull() ? std::string("<null>") : v.AsString();
  };
  struct Case {
    const char* name;
    const char* exportName;
    int entrada;  // the return's inbound note
    int company;
    const char* answers;               // the dialogs' answers, by kind
    const char* shown;                 // the kinds of dialog the clerk saw
    std::vector<std::string> inOrder;  // texts expected in this order ("\f" ends a page)
    const char* state;                 // the return's SITUACAO afterwards
    const char* numberRow;             // the company's SEQUENCIA_NOTA afterwards
  } cases[] = {
      // The Varnel form's print dialog cancelled: nothing printed, nothing written.
      {"print dialog cancelled",
       "ex_impressao_nota_devolucao_varnel",
       7102,
       7,
       "Print Cancel",
       "Print;",
       {},
       "<null>",
       "503"},
      // Company 7 prints on the group's own form under the inbound note's number.
      {"group's own form",
       "ex_impressao_nota_devolucao_corvane",
       7101,
       7,
       "ShowModal OK",
       "ShowModal;",
       {"007101", "PRODUTO DEVOLVIDO 01", "PRODUTO DEVOLVIDO 05",
        "DEVOLUCAO PARCIAL: PRODUTO FORA DA TEMPERATURA NA ENTREGA",
        "ENTRADA DEVOLUCAO REFERENTE A:", "NOTA FISCAL Nro. 7821", "\f"},
       "I",
       "7101"},
      // Company 4 goes from the group's export to the Caldrum plant's form; its number row,
      // above the inbound number, stays.
      {"Caldrum plant",
       "ex_impressao_nota_devolucao_corvane",
       4101,
       4,
       "ShowModal OK",
       "ShowModal;",
       {"004101", "PRODUTO DEVOLVIDO 03", "DESCONTO CONCEDIDO.......:  1.50%",
        "DESCONTO PROMOCIONAL.....:  2.00%", "MERCADORIA DEVOLVIDA POR AVARIA",
        "NOTA FISCAL Nro. 7801", "004101", "\f"},
       "I",
       "8000"},
      // The Runegat form asks the print dialog, then the printer's set-up, and carries the
      // Suframa client's return over three sheets; the discounts and the Suframa line last.
      {"Runegat sheets",
       "ex_impressao_nota_devolucao_runegat",
       7201,
       7,
       "Print OK",
       "Print;ShowModal;",
       {"007201", "PRODUTO DEVOLVIDO 01", "A TRANSPORTAR", "EMISSAO AUTORIZADA", "\f",
        "DE TRANSPORTE", "PRODUTO DEVOLVIDO 21", "DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)",
        "DESCONTO PROMOCIONAL.....:  2.00%", "Cod. Suframa: 200123456", "\f"},
       "I",
       "7201"},
      // The Marvex form hands company 6 over to its chemical unit's form: the discounts and
      // the invoices' body observation after the products.
      {"Marvex chemical unit",
       "ex_impressao_nota_devolucao_marvex",
       6101,
       6,
       "Print OK",
       "Print;",
       {"006101", "PRODUTO DEVOLVIDO 01", "PRODUTO DEVOLVIDO 03",
        "DESCONTO CONCEDIDO.......:  1.50%", "DESCONTO PROMOCIONAL.....:  2.00%",
        "PRODUTO QUIMICO - MANTER AO ABRIGO DO SOL E DA UMIDADE", "MARVEX", "NOTA FISCAL Nro. 6831",
        "NOTA FISCAL Nro. 6832", "006101", "\f"},
       "I",
       "6101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string devolucao = texto(
        "SELECT MIN(D.ID_DEVOLUCAO_CLIENTE) FROM ZELTA_VEN.DEVOLUCAO_CLIENTE D,"
        " ZELTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA"
        " AND N.NOTA_ENTRADA = " +
        std::to_string(c.entrada));
    ASSERT_NE(devolucao, "<null>");
    const std::string porta = (dir_ / "devolucoes.prn").string();
    const std::string respostas = (dir_ / "respostas.txt").string();
    const std::string linhaAntes =
        texto("SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = " +
              std::to_string(c.company));
    fs::remove(porta);
    fs::remove(respostas + ".mostrados");
    std::ofstream(respostas) << c.answers << "\n";
    Result r = Host({"--database", dbFile_, "--module", FATMOD_MODULE, "--devolucoes", devolucao,
                     "--porta", porta, "--call", c.exportName},
                    kPassword, "ZELTA_RESPOSTAS_DIALOGOS=" + Quote(respostas));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream mostrados(respostas + ".mostrados");
    std::string linha, shown;
    while (std::getline(mostrados, linha)) shown += linha.substr(0, linha.find('|')) + ";";
    EXPECT_EQ(shown, c.shown);
    std::ifstream in(porta, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string impresso = ss.str();
    if (c.inOrder.empty()) {
      EXPECT_EQ(impresso, "");
    }
    size_t de = 0;
    for (const std::string& t : c.inOrder) {
      size_t em = impresso.find(t, de);
      ASSERT_NE(em, std::string::npos) << t << " after byte " << de;
      de = em + t.size();
    }
    EXPECT_EQ(
        texto("SELECT SITUACAO FROM ZELTA_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = " +
              devolucao),
        c.state);
    // The company's number row stands at or above the number printed, and never goes below
    // where it stood (the demo's invoices may stand above the returns' notes).
    EXPECT_EQ(texto("SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                    " WHERE CODIGO_EMPRESA = " +
                    std::to_string(c.company)),
              std::to_string(std::max(std::stoll(linhaAntes), std::stoll(c.numberRow))));
  }
}

// The windows of the host's "Janelas" menu, each opened from the real billing module with
// --janela on the demo, the dialogs answered from the file: what the clerk was shown, in order.
TEST_F(HostProgramTest, EachWindowOfTheMenuOpensFromTheModuleWithItsOption) {
  ASSERT_EQ(
      Host({"--database", dbFile_, "--create-demo", "--module", FATMOD_MODULE, "--call", "LibExit"})
          .exitCode,
      0);
  const std::string respostas = (dir_ / "respostas.txt").string();
  auto mostrados = [&](const std::string& janela) {
    // The wizard's invoice is confirmed; every other window is left as it opened.
    std::ofstream(respostas) << "ShowModal Cancel\n"
                             << (janela == "devolucao" ? "MessageDlg Yes\n" : "");
    fs::remove(respostas + ".mostrados");
    Result r = Host({"--database", dbFile_, "--module", FATMOD_MODULE, "--janela", janela},
                    kPassword, "ZELTA_RESPOSTAS_DIALOGOS=" + Quote(respostas));
    std::ifstream in(respostas + ".mostrados");
    std::string linha, vistos;
    // kind and form name of each dialog
    while (std::getline(in, linha)) {
      std::vector<std::string> campos;
      std::istringstream partes(linha);
      for (std::string c; std::getline(partes, c, '|');) campos.push_back(c);
      vistos += campos.at(0) + (campos.at(0) == "ShowModal" ? "|" + campos.at(2) : "") + ";";
    }
    return std::make_pair(r, vistos);
  };
  struct Caso {
    const char* janela;
    const char* vistos;
  } casos[] = {
      {"pedidos", "ShowModal|F_DigitacaoPedido;"},
      // The title hosts ask which title (none: a new one), and whether to keep the new one.
      {"titulo-receber", "InputBox;ShowModal|F_Titulo_Receber_Novo_Detalhe;MessageDlg;"},
      {"titulo-pagar", "InputBox;ShowModal|F_Titulo_Pagar_Detalhe;MessageDlg;"},
      {"recebimentos", "ShowModal|F_Recebimento_Titulo;"},
      {"bancos", "ShowModal|F_Banco;"},
      {"instrucoes", "ShowModal|F_Instrucao_Titulo;"},
      {"limites-credito", "ShowModal|F_Solicita_Alteracao_Limite_Credito;"},
      // The wizard after the clerk confirmed which invoice it returns.
      {"devolucao", "MessageDlg;ShowModal|F_DevolucaoMercadoriaAssistente;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.janela);
    auto [r, vistos] = mostrados(c.janela);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(vistos, c.vistos);
  }
  // A name the module does not know: nothing opens, and the names it knows are listed.
  auto [r, vistos] = mostrados("nenhuma");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(vistos, "");
  std::string nomes;
  for (const Caso& c : casos) nomes += (nomes.empty() ? "" : ", ") + std::string(c.janela);
  EXPECT_NE(r.err.find("não tem a janela nenhuma; as janelas do menu Janelas são: " + nomes),
            std::string::npos)
      << r.err;
  // A module without the menu's windows says so.
  Result semJanelas = Host({"--database", dbFile_, "--module", TEST_MODULE, "--janela", "pedidos"});
  EXPECT_EQ(semJanelas.exitCode, 1);
  EXPECT_NE(semJanelas.err.find("não abre janelas pelo menu Janelas"), std::string::npos)
      << semJanelas.err;
}

}  // namespace
