// A stand-in of the traceability service's library: each call of envioXML is appended as one
// line ("url|xml|user|password", as received) to "chamadas" in the folder named by
// ZELTA_SAFETRACE_DIR, and answered with the line of "respostas" of the same number (the last
// line once they run out; an empty reply without the file).
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string resposta;

std::vector<std::string> Linhas(const std::string& arquivo) {
  std::vector<std::string> linhas;
  std::ifstream in(arquivo, std::ios::binary);
  for (std::string l; std::getline(in, l);) linhas.push_back(l);
  return linhas;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url,
                                                                       const char* xml,
                                                                       const char* usuario,
                                                                       const char* senha) {
  const char* pasta = std::getenv("ZELTA_SAFETRACE_DIR");
  std::string base = pasta ? pasta : ".";
  size_t numero = Linhas(base + "/chamadas").size();
  std::ofstream(base + "/chamadas", std::ios::binary | std::ios::app)
      << url << '|' << xml << '|' << usuario << '|' << senha << '\n';
  std::vector<std::string> respostas = Linhas(base + "/respostas");
  resposta = respostas.empty() ? std::string()
                               : respostas[std::min(numero, respostas.size() - 1)];
  return resposta.c_str();
}
