#pragma once
// Golden files of the text layouts under tests/edoc/golden; ZELTA_UPDATE_GOLDEN rewrites them
// with what the test produced.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string Gabarito(const std::string& nome, const std::string& atual) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  const std::filesystem::path caminho = std::filesystem::path(raiz) / "tests/edoc/golden" / nome;
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) std::ofstream(caminho, std::ios::binary) << atual;
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream conteudo;
  conteudo << in.rdbuf();
  return conteudo.str();
}
