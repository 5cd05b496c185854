// A test program stopped by a timeout or by hand leaves its sessions' scratch files in
// /dev/shm; the next test program to start removes those whose process is gone, and only those.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

pid_t ProcessoEncerrado() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

}  // namespace

TEST(BancosOrfaos, UmProgramaQueComecaRemoveOsDeProcessosEncerradosENaoOsDeUmVivo) {
  const fs::path shm = "/dev/shm";
  if (!fs::is_directory(shm)) GTEST_SKIP() << "no /dev/shm here";
  const std::string morto = std::to_string(ProcessoEncerrado());
  const std::string vivo = std::to_string(::getpid());
  struct Caso {
    std::string nome;
    bool fica;
  };
  // Each database with its journal companions; names that only look alike are not touched.
  const std::vector<Caso> casos = {
      {"zelta-mem-" + morto + "-0x1-7.db", false},
      {"zelta-mem-" + morto + "-0x1-7.db-wal", false},
      {"zelta-mem-" + morto + "-0x1-7.db-shm", false},
      {"zelta-mem-" + vivo + "-0x1-7.db", true},
      {"zelta-mem-" + vivo + "-0x1-7.db-wal", true},
      {"zelta-seed-" + morto + "-0x1-7.db", true},
      {"zelta-mem-x" + morto + "-0x1-7.db", true},
  };
  for (const Caso& c : casos) std::ofstream(shm / c.nome) << "x";

  const std::string programa = fs::read_symlink("/proc/self/exe").string();
  const int estado = std::system(("'" + programa + "' --gtest_list_tests >/dev/null").c_str());
  EXPECT_EQ(estado, 0);

  for (const Caso& c : casos) {
    EXPECT_EQ(fs::exists(shm / c.nome), c.fica) << c.nome;
    fs::remove(shm / c.nome);
  }
}
