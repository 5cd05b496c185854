// Export table of the load-manifest module.
#include "frame/Modulo.h"
#include "manifests/U_Romaneio.h"
#include "modules/Exports.h"

namespace {

// The main window as the frame holds it; F_Romaneio names the same window.
vcl::TForm* janelaPrincipal = nullptr;

}  // namespace

ZELTA_EXPORT void DBSync(void*, void* databaseHandle, void*) {
  IniciaModulo();
  SincronizaModulo(databaseHandle);
}

ZELTA_EXPORT void executa_romaneio(void*, unsigned char modal) {
  IniciaModulo();
  ExecutaJanelaPrincipal(
      janelaPrincipal,
      [](vcl::TComponent* owner) -> vcl::TForm* { return vcl::Create<TF_Romaneio>(owner); },
      modal != 0);
}

ZELTA_EXPORT void LibExit() {
  janelaPrincipal = nullptr;  // a modeless one goes with the application's components
  FinalizaModulo();
}
