#include "platform/print/RawPrinter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/rtl/Exceptions.h"

extern char** environ;

namespace print {

namespace {

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

bool DefaultPort(const std::string& porta) {
  const std::string p = Upper(Trim(porta));
  if (p.empty() || p == "PRN") return true;
  return p.size() == 4 && p.rfind("LPT", 0) == 0 && p[3] >= '1' && p[3] <= '9';
}

void CheckQueueName(const std::string& name) {
  const bool bad =
      name.empty() || name[0] == '-' || std::any_of(name.begin(), name.end(), [](unsigned char c) {
        return c <= ' ' || c == 0x7F || c == '/' || c == '#' || c == '\\';
      });
  if (bad) throw rtl::Exception("Nome de fila de impressão inválido: " + name);
}

void RunLp(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "lp", nullptr, nullptr, argv.data(), environ) != 0)
    throw rtl::Exception("Não foi possível iniciar o lp para imprimir.");
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw rtl::Exception("Não foi possível aguardar o fim do lp.");
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw rtl::Exception("A fila de impressão não aceitou o trabalho (o lp terminou com o código " +
                         std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
}

std::vector<std::string> LpArgs(const TDestino& destino, const std::string& arquivo, int copias) {
  std::vector<std::string> args{"lp"};
  if (destino.Kind == TDestinoKind::Fila) {
    args.push_back("-d");
    args.push_back(destino.Nome);
  }
  if (copias > 1) {
    args.push_back("-n");
    args.push_back(std::to_string(copias));
  }
  args.push_back("-o");
  args.push_back("raw");
  args.push_back("--");
  args.push_back(arquivo);
  return args;
}

}  // namespace

std::string FilaDaPorta(const std::string& porta) {
  const std::string p = Upper(Trim(porta));
  if (p.empty() ||
      !std::all_of(p.begin(), p.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
    return "";
  const char* v = std::getenv(("ZELTA_FILA_" + p).c_str());
  return v ? Trim(v) : "";
}

TDestino ResolveDestino(const std::string& porta, const std::string& impressora) {
  // A printer chosen in the set-up dialog is read as a port is: a queue, a share or a file.
  // A port the installation maps to a queue goes there instead of the port's own rule.
  const std::string chosen = Trim(impressora);
  const std::string mapeada = chosen.empty() ? FilaDaPorta(porta) : "";
  const std::string p = !chosen.empty() ? chosen : !mapeada.empty() ? mapeada : Trim(porta);
  if (DefaultPort(p)) return {TDestinoKind::FilaPadrao, ""};
  if (p[0] == '/') return {TDestinoKind::Dispositivo, p};
  std::string name = p;
  if (p.rfind("\\\\", 0) == 0) name = p.substr(p.find_last_of('\\') + 1);
  CheckQueueName(name);
  return {TDestinoKind::Fila, name};
}

void EnviaBruto(const TDestino& destino, const std::string& bytes, int copias) {
  copias = std::max(copias, 1);
  if (destino.Kind == TDestinoKind::Dispositivo) {
    std::ofstream out(destino.Nome, std::ios::binary | std::ios::app);
    for (int k = 0; k < copias && out; ++k)
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw rtl::Exception("Não foi possível escrever no dispositivo de impressão " + destino.Nome);
    return;
  }
  char path[] = "/tmp/rawprint-XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd < 0) throw rtl::Exception("Não foi possível criar o arquivo de impressão.");
  const bool written =
      ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ::close(fd);
  try {
    if (!written) throw rtl::Exception("Não foi possível gravar o arquivo de impressão.");
    RunLp(LpArgs(destino, path, copias));
  } catch (...) {
    std::remove(path);
    throw;
  }
  std::remove(path);
}

void EnviaArquivoImpressora(const std::string& arquivo, const std::string& porta, int copias) {
  const TDestino destino = ResolveDestino(porta);
  if (destino.Kind == TDestinoKind::Dispositivo) {
    std::ifstream in(arquivo, std::ios::binary);
    if (!in) throw rtl::Exception("Não foi possível ler o arquivo " + arquivo);
    std::stringstream data;
    data << in.rdbuf();
    EnviaBruto(destino, data.str(), copias);
    return;
  }
  RunLp(LpArgs(destino, arquivo, std::max(copias, 1)));
}

}  // namespace print
