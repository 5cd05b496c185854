// Export table of the load-manifest module.
#include "frame/Modulo.h"
#include "modules/Exports.h"

namespace {

// Until the manifest list lands, a stand-in opens in its place.
vcl::TForm* F_Romaneio = nullptr;

// The shared objects are made on the first export: C++ initialisation order
// across the library's units is not fixed at load, and the window layer's own
// globals must exist first. The host always calls DBSync first.
void Inicia() {
  if (ModuloIniciado()) return;
  // The shared search dialogs register here (RegistraObjetoModulo) before start-up.
  IniciaModulo();
}

}  // namespace

ZELTA_EXPORT void DBSync(void*, void* databaseHandle, void*) {
  Inicia();
  SincronizaModulo(databaseHandle);
}

ZELTA_EXPORT void executa_romaneio(void*, unsigned char modal) {
  Inicia();
  ExecutaJanelaPrincipal(
      F_Romaneio,
      [](vcl::TComponent* owner) -> vcl::TForm* {
        return vcl::Create<TF_JanelaProvisoria>(owner, "Romaneios");
      },
      modal != 0);
}

ZELTA_EXPORT void LibExit() {
  F_Romaneio = nullptr;  // a modeless one goes with the application's components
  FinalizaModulo();
}
