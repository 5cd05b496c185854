#include "billing/run/AberturaMultiCTe.h"

#include <utility>

namespace {

TAbreMultiCTe& Abertura() {
  static TAbreMultiCTe abre;
  return abre;
}

}  // namespace

void RegistraAberturaMultiCTe(TAbreMultiCTe abre) {
  Abertura() = std::move(abre);
}

bool AberturaMultiCTeDisponivel() {
  return static_cast<bool>(Abertura());
}

void AbreMultiCTeFaturamento(vcl::TComponent* dono, std::int64_t romaneio) {
  if (Abertura()) Abertura()(dono, romaneio);
}
