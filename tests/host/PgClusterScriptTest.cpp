// The throw-away server's script, run over stand-ins of the server's programs that write down
// what they are given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Every user of the machine can read a process's command line: the test role's password
// reaches psql on its standard input only.
TEST(PgClusterScriptTest, TheTestRolesPasswordIsOnNoCommandLine) {
  const char* source = std::getenv("ZELTA_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const fs::path root =
      fs::temp_directory_path() / ("zelta_pgcluster_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "bin");
  fs::create_directories(root / "calls");
  // The server's programs may run as the server's own account.
  fs::permissions(root, fs::perms::all);
  fs::permissions(root / "bin", fs::perms::all);
  fs::permissions(root / "calls", fs::perms::all);
  auto fake = [&](const char* name, const std::string& body) {
    const fs::path path = root / "bin" / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::all);
  };
  const std::string calls = (root / "calls").string();
  fake("initdb", "echo \"initdb $*\" >> " + calls + "/args");
  fake("pg_ctl", "echo \"pg_ctl $*\" >> " + calls + "/args");
  fake("psql", "echo \"psql $*\" >> " + calls + "/args; cat >> " + calls + "/stdin");
  const fs::path cluster = root / "cluster";
  const std::string script = (fs::path(source) / "scripts" / "pgcluster.sh").string();
  const std::string cmd = "ZELTA_PG_BIN='" + (root / "bin").string() + "' bash '" + script +
                          "' start '" + cluster.string() + "' </dev/null >'" +
                          (root / "env").string() + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << Read(root / "env");

  const std::string pgpass = Read(cluster / "pgpass");
  const std::string prefix = "*:*:*:zelta_test:";
  ASSERT_EQ(pgpass.rfind(prefix, 0), 0u) << pgpass;
  const std::string password = pgpass.substr(prefix.size(), pgpass.find('\n') - prefix.size());
  ASSERT_GE(password.size(), 16u);
  const std::string args = Read(root / "calls" / "args");
  EXPECT_NE(args.find("psql"), std::string::npos) << args;
  EXPECT_EQ(args.find(password), std::string::npos) << args;
  EXPECT_NE(Read(root / "calls" / "stdin").find(password), std::string::npos);
  EXPECT_NE(Read(root / "env").find("ZELTA_TEST_DATABASE="), std::string::npos);

  const std::string stop = "ZELTA_PG_BIN='" + (root / "bin").string() + "' bash '" + script +
                           "' stop '" + cluster.string() + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(stop.c_str()), 0);
  EXPECT_FALSE(fs::exists(cluster));
  fs::remove_all(root);
}

}  // namespace
