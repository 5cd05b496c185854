// Linked into every test program. Each run gets a temporary folder of its own as TMPDIR,
// removed when the program ends: what the code under test leaves in the user's temporary
// folder (slips, merged PDFs, exported files) does not pile up in the machine's, and two
// programs running at once never meet in one file name.
#include <stdlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// An embedded scratch database is a file zelta-mem-PID-... in /dev/shm (with its -wal and -shm
// companions), removed when its session closes. A test program stopped by a timeout or by hand
// leaves its files behind: those of a process that no longer exists are removed here, at the
// start of the next one; a live process's, whoever's, are left alone.
void RemoveBancosDeProcessosEncerrados() {
  std::error_code ec;
  std::filesystem::directory_iterator it("/dev/shm", ec), fim;
  if (ec) return;
  static const std::string kPrefixo = "zelta-mem-";
  for (; it != fim; it.increment(ec)) {
    if (ec) return;
    const std::string nome = it->path().filename().string();
    if (nome.compare(0, kPrefixo.size(), kPrefixo) != 0) continue;
    const std::size_t fimPid = nome.find('-', kPrefixo.size());
    if (fimPid == std::string::npos || fimPid == kPrefixo.size() || fimPid - kPrefixo.size() > 9)
      continue;
    long pid = 0;
    bool numero = true;
    for (std::size_t i = kPrefixo.size(); i < fimPid; ++i) {
      if (nome[i] < '0' || nome[i] > '9') {
        numero = false;
        break;
      }
      pid = pid * 10 + (nome[i] - '0');
    }
    if (!numero || pid <= 0) continue;
    // EPERM: the process exists under another account.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code rm;
    std::filesystem::remove(it->path(), rm);
  }
}

class PastaTemporaria {
 public:
  PastaTemporaria() {
    RemoveBancosDeProcessosEncerrados();
    std::error_code ec;
    std::string base = std::filesystem::temp_directory_path(ec).string();
    if (ec || base.empty()) base = "/tmp";
    std::string modelo = base + "/zelta-testes-XXXXXX";
    if (::mkdtemp(modelo.data()) != nullptr) {
      pasta_ = modelo;
      // Other accounts may pass through, as the throw-away server's does into its folder,
      // but not list it.
      ::chmod(pasta_.c_str(), 0711);
      ::setenv("TMPDIR", pasta_.c_str(), 1);
      ChaveDosSegredos();
    }
  }
  ~PastaTemporaria() {
    if (pasta_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

 private:
  // The tests' installation key file (rtl::StoredSecret), fixed so that the database templates
  // one run leaves behind, and their secrets, serve the next; a test that needs another key sets
  // its own.
  void ChaveDosSegredos() {
    if (std::getenv("ZELTA_CHAVE_SEGREDOS")) return;
    const std::string arquivo = pasta_ + "/chave-segredos";
    static const char kChave[] =
        "7a656c74612d7465737465732d63686176652d646f732d7365677265646f7321\n";
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    const bool ok = ::write(fd, kChave, sizeof kChave - 1) == static_cast<ssize_t>(sizeof kChave - 1);
    ::close(fd);
    if (!ok) return;
    ::setenv("ZELTA_CHAVE_SEGREDOS", arquivo.c_str(), 1);
  }

  std::string pasta_;
};

PastaTemporaria pastaTemporaria;

}  // namespace
