#pragma once
// The freight-platform load window belongs to the freight-platform folder. The billing window
// opens it through this opener, which the module's start-up registers; while none is
// registered "&Multi CTe" stays disabled.
#include <cstdint>
#include <functional>

namespace vcl {
class TComponent;
}

// Opens the window on the load with `dono` as owner, modally, and releases it.
using TAbreMultiCTe = std::function<void(vcl::TComponent* dono, std::int64_t romaneio)>;

// Empty clears it.
void RegistraAberturaMultiCTe(TAbreMultiCTe abre);
bool AberturaMultiCTeDisponivel();
// Does nothing while none is registered.
void AbreMultiCTeFaturamento(vcl::TComponent* dono, std::int64_t romaneio);
