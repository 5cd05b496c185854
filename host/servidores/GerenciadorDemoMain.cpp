// zelta_gerenciador_demo [--porta N]: the demo company's document-manager server on
// 127.0.0.1 (default: the demo company's port) until SIGINT or SIGTERM. A stand-in of the
// outside service, so that the billing module's e-document road runs on the demo database.
#include <iostream>
#include <string>

#include "host/servidores/ManagerEdocDemo.h"
#include "hostdb/Demo.h"
#include "platform/rtl/SysUtils.h"

int main(int argc, char** argv) {
  int porta = hostdb::kPortaManagerDemo;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--porta" && i + 1 < argc) {
      porta = static_cast<int>(rtl::StrToIntDef(argv[++i], -1));
      if (porta < 0 || porta > 65535) {
        std::cerr << "zelta_gerenciador_demo: porta inválida\n";
        return 2;
      }
    } else {
      std::cerr << "uso: zelta_gerenciador_demo [--porta N]\n";
      return 2;
    }
  }
  try {
    return testsupport::ServeManagerDemo("zelta_gerenciador_demo", porta);
  } catch (const std::exception& e) {
    std::cerr << "zelta_gerenciador_demo: " << e.what() << "\n";
    return 1;
  }
}
