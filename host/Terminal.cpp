#include "host/Terminal.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <iterator>

namespace host {

namespace {

// What a signal during the prompt needs, kept where a signal handler may read it.
termios g_terminal{};
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_previous[std::size(kSignals)];

// Ctrl+C and the like while echo is off: the terminal gets its echo back before the
// signal does what it would have done.
extern "C" void RestoreTerminalAndResignal(int sig) {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal);
  for (size_t i = 0; i < std::size(kSignals); ++i)
    if (kSignals[i] == sig) sigaction(sig, &g_previous[i], nullptr);
  raise(sig);
}

// Echo off for its lifetime; the terminal as it was on every way out.
class QuietTerminal {
 public:
  QuietTerminal() {
    tcgetattr(STDIN_FILENO, &g_terminal);
    struct sigaction action {};
    action.sa_handler = RestoreTerminalAndResignal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i)
      sigaction(kSignals[i], &action, &g_previous[i]);
    termios quiet = g_terminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  ~QuietTerminal() {
    tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal);
    for (size_t i = 0; i < std::size(kSignals); ++i)
      sigaction(kSignals[i], &g_previous[i], nullptr);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;
};

}  // namespace

std::optional<std::string> ReadPassword(const std::string& prompt) {
  if (!isatty(STDIN_FILENO)) return std::nullopt;
  std::cerr << prompt << std::flush;
  std::string line;
  bool ok = false;
  {
    QuietTerminal quiet;
    ok = static_cast<bool>(std::getline(std::cin, line));
  }
  std::cerr << "\n";
  if (!ok) return std::nullopt;
  return line;
}

}  // namespace host
