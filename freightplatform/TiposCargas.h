#pragma once
// The cargo service's records as typed classes, expanded from the service's table
// (ContratosCargas.h): creation empty, per element its value, Set_<Element> and, when optional,
// <Element>_Specified. The classes add nothing to the engine (RegistroRemoto.h) but names the
// compiler checks.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "freightplatform/ContratosCargas.h"
#include "freightplatform/EnumeracoesCargas.h"
#include "freightplatform/RegistroRemoto.h"
#include "freightplatform/RegistroTipos.h"

namespace multicte::cargas {

#define MC_REGISTROS MC_CARGAS_REGISTROS
#define MC_ELEMENTOS(Tipo) MC_CARGAS_##Tipo
#define MC_ESPACO ::multicte::cargas
#include "freightplatform/DeclaraContratos.inc"
#undef MC_REGISTROS
#undef MC_ELEMENTOS
#undef MC_ESPACO

// The cargo service's records, array types and enumerations, as registration takes them.
extern const ::multicte::TTiposServico kTiposCargas;

}  // namespace multicte::cargas

namespace multicte {

// Registers the cargo service's types in the module's registry, once; the modules do it as
// they load.
void RegistraTiposCargas();

}  // namespace multicte
