// The data benchmark on the server ends cleanly and drops the scratch database it made.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <spawn.h>
#include <sys/wait.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/TestDatabase.h"

extern char** environ;

namespace {

#ifdef BENCH_DATA_EXE
// The scratch databases on the server now. A test process that died may have left some, and
// a later process can get its number: only the ones that appear count.
std::set<std::string> ScratchDatabases(PGconn* c) {
  std::set<std::string> nomes;
  PGresult* r = PQexec(c, "SELECT datname FROM pg_database WHERE datname LIKE 'zelta\\_tmp\\_%'");
  if (PQresultStatus(r) == PGRES_TUPLES_OK)
    for (int i = 0; i < PQntuples(r); ++i) nomes.insert(PQgetvalue(r, i, 0));
  PQclear(r);
  return nomes;
}
#endif

TEST(ServerBenchTest, EndsCleanlyAndLeavesNoScratchDatabase) {
#ifndef BENCH_DATA_EXE
  GTEST_SKIP() << "benchmarks are not built here";
#else
  if (!testsupport::OnServer()) GTEST_SKIP() << "no server (ZELTA_TEST_DATABASE)";
  const std::string server = testsupport::TestServer();
  std::vector<std::string> env = {"ZELTA_BENCH_DATABASE=" + server};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("ZELTA_BENCH_DATABASE=", 0) != 0) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  PGconn* c = PQconnectdb(server.c_str());
  ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
  const std::set<std::string> antes = ScratchDatabases(c);
  const char* argv[] = {BENCH_DATA_EXE, "--benchmark_filter=^BM_WalkRawLibpq$",
                        "--benchmark_min_time=0.001", nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, BENCH_DATA_EXE, &quiet, nullptr, const_cast<char**>(argv), envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  ASSERT_EQ(spawned, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);

  // Its scratch databases are named after its process.
  const std::string prefixo = "zelta_tmp_" + std::to_string(pid) + "_";
  for (const std::string& nome : ScratchDatabases(c))
    EXPECT_TRUE(!nome.starts_with(prefixo) || antes.count(nome)) << nome;
  PQfinish(c);
#endif
}

}  // namespace
