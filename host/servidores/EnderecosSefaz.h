#pragma once
// The addresses of a loopback tax authority as the kit's configuration lists them: every
// service under "<base>/<authority>/<service>", for the authorities the demo's companies and
// the tests reach, in the environments given (1 production, 2 homologation).
#include <initializer_list>
#include <string>

namespace testsupport {

inline constexpr const char* kServicosSefaz[] = {
    "NFeStatusServico",  "NFeAutorizacao",      "NFeRetAutorizacao",  "NFeConsultaProtocolo",
    "NFeInutilizacao",   "NFeRecepcaoEvento",   "CTeRecepcaoSinc",    "CTeConsulta",
    "CTeStatusServico",  "CTeRecepcaoEvento",   "MDFeStatusServico",  "MDFeRecepcaoSinc",
    "MDFeConsulta",      "MDFeRecepcaoEvento",  "NFeConsultaCadastro", "NFeDistribuicaoDFe",
    "CTeDistribuicaoDFe"};
inline constexpr const char* kAutorizadoresSefaz[] = {"RS", "SVC-AN", "SVC-RS", "AN",
                                                      "SP", "SVC-SP", "PR"};

// The [Servidores] section's lines.
inline std::string LinhasServidoresSefaz(const std::string& base,
                                         std::initializer_list<int> ambientes) {
  std::string r;
  for (const char* a : kAutorizadoresSefaz)
    for (const char* s : kServicosSefaz)
      for (int amb : ambientes)
        r += std::string(a) + "." + std::to_string(amb) + "." + s + "=" + base + "/" + a + "/" +
             s + "\n";
  return r;
}

}  // namespace testsupport
