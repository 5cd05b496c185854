#include "tests/support/TerminalPar.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/vcl/Forms.h"

namespace testsupport {

TerminalPar::TerminalPar() {
  mestre_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (mestre_ < 0 || grantpt(mestre_) != 0 || unlockpt(mestre_) != 0)
    throw std::runtime_error("no pseudo-terminal");
  char nome[128] = {};
  if (ptsname_r(mestre_, nome, sizeof nome) != 0) throw std::runtime_error("no pseudo-terminal");
  escravo_ = nome;
  escravoAberto_ = ::open(nome, O_RDWR | O_NOCTTY | O_CLOEXEC);
}

TerminalPar::~TerminalPar() {
  if (escravoAberto_ >= 0) ::close(escravoAberto_);
  if (mestre_ >= 0) ::close(mestre_);
}

void TerminalPar::Envia(const std::string& bytes) {
  std::size_t feito = 0;
  while (feito < bytes.size()) {
    const ssize_t n = ::write(mestre_, bytes.data() + feito, bytes.size() - feito);
    if (n <= 0) throw std::runtime_error("pseudo-terminal write failed");
    feito += static_cast<std::size_t>(n);
  }
}

termios TerminalPar::Atributos() const {
  termios t{};
  tcgetattr(escravoAberto_, &t);
  return t;
}

bool ProcessaAte(const std::function<bool()>& pronto) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!pronto()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    vcl::Application->ProcessMessages();
    std::this_thread::yield();
  }
  return true;
}

}  // namespace testsupport
