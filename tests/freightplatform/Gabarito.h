#pragma once
// Golden files of the freight-platform tests: tests/freightplatform/golden/<name>, rewritten
// from the actual text when ZELTA_UPDATE_GOLDEN is set.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testefp {

inline std::string Gabarito(const std::string& nome, const std::string& atual) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  const std::filesystem::path caminho =
      std::filesystem::path(raiz) / "tests/freightplatform/golden" / nome;
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) std::ofstream(caminho, std::ios::binary) << atual;
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace testefp
