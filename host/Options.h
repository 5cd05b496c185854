#pragma once
// Command line of the host program.
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
  std::string database;                 // host database: a file, or a postgresql:// URI
  bool createDemo = false;              // create schema and demo data when the file is absent
  std::string module;                   // path of the module library
  std::vector<std::string> calls;       // exports to call by name instead of the main export
  std::string janela;                   // a window of the module's "Janelas" menu to open instead
  bool modal = true;                    // modal flag passed to the main export
  std::string user = "MSILVA";          // database user of the session
  int language = 1;                     // 1 Portuguese, 2 Spanish, 3 English
  int company = 1;                      // current company of the session
  std::vector<long long> notasServico;  // service invoices handed to the called exports
  std::vector<long long> fretesCTRC;    // freight bills selected in the window handed over
  std::vector<long long> notasAvulsas;  // manual invoices selected in the standalone window
  std::vector<long long> devolucoes;   // customer returns selected in the return-invoice window
  long long propriedade = 0;           // rural property chosen there (0: none)
  std::string porta = "LPT1";           // port of the handed-over window's text printer
  // The master database behind the MASTER link: a file beside an embedded database; on a
  // server, any value (its MASTER_ schemas in the same database).
  std::string master;
};

// Parses argv; on a usage error returns nothing and sets error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

extern const char* const kUsage;

}  // namespace host
