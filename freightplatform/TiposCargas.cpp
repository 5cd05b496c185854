#include "freightplatform/TiposCargas.h"

namespace multicte::cargas {

#define MC_REGISTROS MC_CARGAS_REGISTROS
#define MC_ELEMENTOS(Tipo) MC_CARGAS_##Tipo
#define MC_LISTAS MC_CARGAS_LISTAS
#define MC_ESPACO ::multicte::cargas
#include "freightplatform/DefineContratos.inc"
#undef MC_REGISTROS
#undef MC_ELEMENTOS
#undef MC_LISTAS
#undef MC_ESPACO

const ::multicte::TTiposServico kTiposCargas = {
    "Cargas",
    kRegistros,
    static_cast<int>(sizeof kRegistros / sizeof kRegistros[0]),
    kListas,
    static_cast<int>(sizeof kListas / sizeof kListas[0]),
    kEnumeracoesCargas,
    kQuantidadeEnumeracoesCargas};

}  // namespace multicte::cargas

namespace multicte {

void RegistraTiposCargas() {
  TRegistroTipos::Global().Registra(cargas::kTiposCargas);
}

}  // namespace multicte
