#pragma once
// A pseudo-terminal pair standing in for a serial device: the component under test opens the
// slave's path, the test writes what the device would send through the master and reads the
// line settings the component made.
#include <termios.h>

#include <functional>
#include <string>

namespace testsupport {

class TerminalPar {
 public:
  TerminalPar();
  ~TerminalPar();
  TerminalPar(const TerminalPar&) = delete;
  TerminalPar& operator=(const TerminalPar&) = delete;
  // The path the port opens.
  const std::string& Escravo() const { return escravo_; }
  // What the device sends.
  void Envia(const std::string& bytes);
  // The line's current settings.
  termios Atributos() const;

 private:
  int mestre_ = -1;
  int escravoAberto_ = -1;  // kept open so the pair stays up between the port's opens
  std::string escravo_;
};

// Runs the window thread's queued work until `pronto` holds (true) or five seconds pass.
bool ProcessaAte(const std::function<bool()>& pronto);

}  // namespace testsupport
