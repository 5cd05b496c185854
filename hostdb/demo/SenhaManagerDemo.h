#pragma once
// The demo company's document-manager password for the demo's manager program: the demo writes
// it, as the company's parameters keep it (encrypted under the installation's key), in a file of
// the demo folder that only its owner reads; the program scripts/run.sh starts over that folder
// reads it back through the same key, so no password travels on a command line or is printed.
// Header-only but for the database's part: the manager program links no database.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/rtl/Scrambler.h"

namespace data {
class TDatabase;
}

namespace hostdb {

inline constexpr const char* kArquivoSenhaManagerDemo = "senha-manager-edoc";

// Writes "<pasta>/senha-manager-edoc" (owner-only, whole or not at all) with the stored form of
// a password (rtl::StoredSecret).
inline void GuardaSenhaManagerDemo(const std::string& pasta, const std::string& senhaGuardada) {
  namespace fs = std::filesystem;
  const fs::path destino = fs::absolute(pasta) / kArquivoSenhaManagerDemo;
  const std::string provisorio = destino.string() + ".novo";
  const auto falha = [&] {
    return std::runtime_error(
        "não foi possível gravar a senha do Manager eDoc de demonstração em " + destino.string());
  };
  // Owner-only from the start, and renamed into place so the program never reads half of it.
  const int fd = ::open(provisorio.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) throw falha();
  const bool gravou = ::write(fd, senhaGuardada.data(), senhaGuardada.size()) ==
                      static_cast<ssize_t>(senhaGuardada.size());
  if (::close(fd) != 0 || !gravou) throw falha();
  std::error_code ec;
  fs::rename(provisorio, destino, ec);
  if (ec) throw falha();
}

// The same from the demo company's parameters row.
void EscreveSenhaManagerDemo(data::TDatabase& db, const std::string& pasta);

// The installation's key file of the demo folder: $ZELTA_CHAVE_SEGREDOS when set, else the one
// beside the folder's demo database ("zelta.db.chave") or, for a server database, "zelta.chave".
inline std::string ChaveSegredosPastaDemo(const std::string& pasta) {
  namespace fs = std::filesystem;
  if (const char* v = std::getenv(rtl::kSecretsKeyVariable); v && *v) return v;
  const fs::path arquivo = fs::absolute(pasta) / "zelta.db.chave";
  std::error_code ec;
  if (fs::exists(arquivo, ec)) return arquivo.string();
  return (fs::absolute(pasta) / "zelta.chave").string();
}

// The password back through the folder's key, or nothing while the file or the key is not
// there yet (the manager starts before the host makes the demo). Raises rtl::ESecretsKey or
// rtl::EUnreadableSecret when they are there and cannot be read.
inline std::optional<std::string> LeSenhaManagerDemo(const std::string& pasta) {
  namespace fs = std::filesystem;
  const fs::path arquivo = fs::absolute(pasta) / kArquivoSenhaManagerDemo;
  const std::string chave = ChaveSegredosPastaDemo(pasta);
  std::error_code ec;
  if (!fs::exists(arquivo, ec) || !fs::exists(chave, ec)) return std::nullopt;
  std::ifstream in(arquivo, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  rtl::UseSecretsKeyFile(chave);
  return rtl::SecretFromStore(ss.str());
}

}  // namespace hostdb
