// zelta_gerenciador_demo [--porta N] [--porta-sefaz N] [--pasta DIR] [--webhooks]
// [--porta-webhooks N]: the demo company's document-manager server on 127.0.0.1 (default: the
// demo company's port); given the demo database's folder DIR (scripts/run.sh gives demo), the
// demo's tax authority (default: its port), which keeps its certificate there, and the check of
// the demo's own manager password, which the host writes there encrypted when it makes the demo
// (ZELTA_EDOC_SENHA, when set, is checked instead); with --webhooks
// (scripts/run.sh gives it) the demo's webhook hub on its port, or on N with --porta-webhooks;
// until SIGINT or SIGTERM. Stand-ins of the outside services, so that the billing and inbound
// roads run on the demo database.
#include <iostream>
#include <string>

#include "host/servidores/ManagerEdocDemo.h"
#include "hostdb/Demo.h"
#include "hostdb/demo/DemoCertificado.h"
#include "hostdb/demo/inbound/DemoFechamentoNotaEntrada.h"
#include "platform/rtl/SysUtils.h"

int main(int argc, char** argv) {
  int porta = hostdb::kPortaManagerDemo;
  int portaSefaz = hostdb::kPortaAutoridadeFiscalDemo;
  int portaWebhooks = -1;  // no hub
  std::string pasta;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--porta" || a == "--porta-sefaz" || a == "--porta-webhooks") && i + 1 < argc) {
      const int p = static_cast<int>(rtl::StrToIntDef(argv[++i], -1));
      if (p < 0 || p > 65535) {
        std::cerr << "zelta_gerenciador_demo: porta inválida\n";
        return 2;
      }
      (a == "--porta" ? porta : a == "--porta-sefaz" ? portaSefaz : portaWebhooks) = p;
    } else if (a == "--webhooks") {
      if (portaWebhooks < 0) portaWebhooks = hostdb::kPortaWebhooksDemo;
    } else if (a == "--pasta" && i + 1 < argc) {
      pasta = argv[++i];
    } else {
      std::cerr << "uso: zelta_gerenciador_demo [--porta N] [--porta-sefaz N] [--pasta DIR]"
                   " [--webhooks] [--porta-webhooks N]\n";
      return 2;
    }
  }
  try {
    return testsupport::ServeManagerDemo("zelta_gerenciador_demo", porta, pasta, portaSefaz,
                                         portaWebhooks);
  } catch (const std::exception& e) {
    std::cerr << "zelta_gerenciador_demo: " << e.what() << "\n";
    return 1;
  }
}
