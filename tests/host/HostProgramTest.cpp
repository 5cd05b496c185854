// The host program run as a process against a test module.
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostdb/Sql.h"
#include "platform/data/DBTables.h"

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

class HostProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zelta_host_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    dbFile_ = (dir_ / "zelta.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  Result Host(const std::vector<std::string>& args, const std::string& password = kPassword) {
    std::string errFile = (dir_ / "stderr.txt").string();
    std::string cmd = "env -u ZELTA_PASSWORD ZELTA_DEMO_PASSWORD=" + Quote(kPassword);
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

  fs::path dir_;
  std::string dbFile_;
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
  // The password is not echoed when it came from the environment.
  EXPECT_EQ(r.err.find(kPassword), std::string::npos) << r.err;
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

TEST(ModuleExportsTest, OnlyTheControlExportsAreVisible) {
  EXPECT_EQ(DynamicSymbols(FATMOD_MODULE),
            (std::vector<std::string>{"DBSync", "LibExit", "executa_faturamento"}));
  EXPECT_EQ(DynamicSymbols(ROMMOD_MODULE),
            (std::vector<std::string>{"DBSync", "LibExit", "executa_romaneio"}));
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
        Failure{"MissingDatabase",
                {"--database", "@DB", "--module", TEST_MODULE},
                kPassword,
                "banco de dados não encontrado",
                false,
                false},
        Failure{"GarbageDatabase",
                {"--database", "@DB", "--module", TEST_MODULE},
                kPassword,
                "não foi possível abrir o banco de dados",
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

}  // namespace
