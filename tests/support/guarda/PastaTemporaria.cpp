// Linked into every test program. Each run gets a temporary folder of its own as TMPDIR,
// removed when the program ends: what the code under test leaves in the user's temporary
// folder (slips, merged PDFs, exported files) does not pile up in the machine's, and two
// programs running at once never meet in one file name.
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PastaTemporaria {
 public:
  PastaTemporaria() {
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
  std::string pasta_;
};

PastaTemporaria pastaTemporaria;

}  // namespace
