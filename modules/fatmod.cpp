// Export table of the billing module.
#include "frame/Modulo.h"
#include "modules/Exports.h"

namespace {

// Until the billing main window lands, a stand-in opens in its place.
vcl::TForm* F_Faturamento = nullptr;

}  // namespace

ZELTA_EXPORT void DBSync(void*, void* databaseHandle, void*) {
  IniciaModulo();
  SincronizaModulo(databaseHandle);
}

ZELTA_EXPORT void executa_faturamento(void*, unsigned char modal) {
  IniciaModulo();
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
