// Export table of the billing module.
#include "frame/Modulo.h"
#include "modules/Exports.h"

namespace {

// Until the billing main window lands, a stand-in opens in its place.
vcl::TForm* F_Faturamento = nullptr;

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

ZELTA_EXPORT void executa_faturamento(void*, unsigned char modal) {
  Inicia();
  ExecutaJanelaPrincipal(
      F_Faturamento,
      [](vcl::TComponent* owner) -> vcl::TForm* {
        return vcl::Create<TF_JanelaProvisoria>(owner, "Faturamento");
      },
      modal != 0);
}

ZELTA_EXPORT void LibExit() {
  F_Faturamento = nullptr;  // a modeless one goes with the application's components
  FinalizaModulo();
}
