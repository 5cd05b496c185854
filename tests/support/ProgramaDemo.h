#pragma once
// One of the demo's stand-in programs (fake_plataforma_frete, fake_monitoramento_viagens) run as
// a child process, as scripts/run.sh runs it beside the host program: its arguments, settings
// added to the environment, what it prints on its error output kept. It is up once it has
// printed its first line with `pronto`; it is stopped as the run command stops it (SIGTERM).
// Its output is read as it comes, so a talkative program never blocks on a full pipe.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testsupport {

class ProgramaDemo {
 public:
  ProgramaDemo(const std::string& programa, std::vector<std::string> argumentos,
               const std::map<std::string, std::string>& ambiente, const std::string& pronto) {
    int canal[2];
    if (::pipe2(canal, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe";
      return;
    }
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, canal[1], 2);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string s(*e);
      if (!ambiente.count(s.substr(0, s.find('=')))) env.push_back(s);
    }
    for (const auto& [nome, valor] : ambiente) env.push_back(nome + "=" + valor);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    argumentos.insert(argumentos.begin(), programa);
    std::vector<char*> argv;
    for (std::string& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int erro =
        posix_spawn(&pid_, programa.c_str(), &acoes, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acoes);
    ::close(canal[1]);
    saida_ = canal[0];
    if (erro != 0) {
      ADD_FAILURE() << programa << " não iniciou: " << erro;
      pid_ = 0;
      return;
    }
    while (texto_.find('\n', texto_.find(pronto)) == std::string::npos && Le()) {
    }
    const size_t p = texto_.find(pronto);
    if (p == std::string::npos) {
      ADD_FAILURE() << programa << " não disse onde atende: " << texto_;
      return;
    }
    pronto_ = texto_.substr(p, texto_.find('\n', p) - p);
    leitor_ = std::thread([this] {
      while (Le()) {
      }
    });
  }
  ~ProgramaDemo() { Para(); }
  ProgramaDemo(const ProgramaDemo&) = delete;
  ProgramaDemo& operator=(const ProgramaDemo&) = delete;

  // The word after `marca` on the line that said it is up ("" when absent): its address.
  std::string Depois(const std::string& marca) const {
    const size_t p = pronto_.find(marca);
    if (p == std::string::npos) return "";
    const size_t inicio = p + marca.size();
    const size_t fim = pronto_.find_first_of(" ,)", inicio);
    return pronto_.substr(inicio, fim == std::string::npos ? fim : fim - inicio);
  }

  // Stops it as the run command does; its exit status (-1 when it did not exit by itself).
  int Para() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    if (leitor_.joinable()) {
      leitor_.join();
    } else {
      while (Le()) {
      }
    }
    int estado = 0;
    ::waitpid(pid_, &estado, 0);
    pid_ = 0;
    ::close(saida_);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }
  // What it printed, one line each.
  std::vector<std::string> Linhas() const {
    std::vector<std::string> l;
    std::lock_guard<std::mutex> trava(mutex_);
    std::istringstream in(texto_);
    for (std::string s; std::getline(in, s);) l.push_back(s);
    return l;
  }

 private:
  bool Le() {
    char b[4096];
    const ssize_t n = ::read(saida_, b, sizeof b);
    if (n <= 0) return false;
    std::lock_guard<std::mutex> trava(mutex_);
    texto_.append(b, static_cast<size_t>(n));
    return true;
  }

  pid_t pid_ = 0;
  int saida_ = -1;
  mutable std::mutex mutex_;
  std::string texto_, pronto_;
  std::thread leitor_;
};

}  // namespace testsupport
