// Export table of the load-manifest module.
#include "edoc/manager/ConsultaClienteSefaz.h"
#include "frame/Modulo.h"
#include "freightplatform/WSCargas.h"
#include "manifests/U_ImpressaoFreteCTRC.h"
#include "manifests/list/U_Romaneio.h"
#include "modules/Exports.h"

namespace {

// The freight platform's cargo types and binding are registered as the library loads (their
// registration reads only its own tables and settings, so it needs nothing of the frame); this
// module calls the service nowhere and has no proxy factory.
[[maybe_unused]] const bool cargasRegistrado = (multicte::RegistraCargas(), true);

// The main window as the frame holds it; F_Romaneio names the same window.
vcl::TForm* janelaPrincipal = nullptr;

}  // namespace

ZELTA_EXPORT void DBSync(void*, void* databaseHandle, void*) {
  IniciaModulo();
  RegistraConsultaSefazRomaneio();
  SincronizaModulo(databaseHandle);
}

ZELTA_EXPORT void executa_romaneio(void*, unsigned char modal) {
  IniciaModulo();
  ExecutaJanelaPrincipal(janelaPrincipal, CriaRomaneio, modal != 0);
}

ZELTA_EXPORT void LibExit() {
  janelaPrincipal = nullptr;  // a modeless one goes with the application's components
  FinalizaModulo();
}

// Freight-bill printouts the host calls with its freight-bill list window.
// The argument is the address of the host's variable holding the window; a call without one
// prints nothing.
ZELTA_EXPORT void ex_Impressao_Frete_CTRC_Dolmar(TF_Fretes_CTRC** janela) {
  if (janela && *janela) ImprimeFreteCTRCDolmar(*janela);
}
ZELTA_EXPORT void ex_impressao_frete_ctrc_corvane(TF_Fretes_CTRC** janela) {
  if (janela && *janela) ImprimeFreteCTRCCorvane(*janela);
}
