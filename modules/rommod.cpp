// Export table of the load-manifest module.
#include "frame/Modulo.h"
#include "modules/Exports.h"

namespace {

// Until the manifest list lands, a stand-in opens in its place.
vcl::TForm* F_Romaneio = nullptr;

}  // namespace

ZELTA_EXPORT void DBSync(void*, void* databaseHandle, void*) {
  IniciaModulo();
  SincronizaModulo(databaseHandle);
}

ZELTA_EXPORT void executa_romaneio(void*, unsigned char modal) {
  IniciaModulo();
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
