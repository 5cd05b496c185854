#pragma once
// The frame of a module library: start-up, joining the host's session
// (DBSync), opening the main window, and shut-down (LibExit). The export
// tables of the modules call these; tests call them directly.
#include <functional>

#include "platform/rtl/DateTime.h"
#include "platform/vcl/Forms.h"

// The shared objects the module creates at start-up, in this order, after
// which the data module is created.
enum class TObjetoModulo {
  PesquisaGlobal,
  PesquisaGlobal2,
  PesquisaGlobal5,
  PesquisaGlobal5Report,  // left to the application object at LibExit
  Erro,
};

struct TRegistroObjetoModulo {
  // Creates the object, owned by `owner`, into its global reference.
  std::function<void(vcl::TComponent* owner)> Cria;
  // Empties the global reference and hands back what it held (or nullptr).
  std::function<vcl::TComponent*()> Solta;
};

// Start-up creates the frame's own dialogs and error window unless another
// object was registered in a slot (tests register stand-ins).
void RegistraObjetoModulo(TObjetoModulo objeto, TRegistroObjetoModulo registro);

template <class T>
void RegistraObjetoModulo(TObjetoModulo objeto, T*& global) {
  RegistraObjetoModulo(objeto, TRegistroObjetoModulo{[&global](vcl::TComponent* owner) {
                                                       global = vcl::Create<T>(owner);
                                                     },
                                                     [&global]() -> vcl::TComponent* {
                                                       T* antigo = global;
                                                       global = nullptr;
                                                       return antigo;
                                                     }});
}

// The error window's handler; DBSync makes it the application's exception
// handler, LibExit takes it away with the window.
void RegistraTratadorExcecoes(vcl::TExceptionEvent tratador);

// Runs once (again only after FinalizaModulo): creates the registered shared
// objects and the data module, plugs the routine library's messages into the
// dialogs, and sets the short date format dd/mm/yyyy. Every export calls it
// first rather than the library's load: C++ initialisation order across units
// is not fixed at load, and the window layer's globals must exist first.
void IniciaModulo();

// DBSync: the exception handler, then the host's session taken over by the
// data module with the host's session parameters and language.
void SincronizaModulo(void* databaseHandle);

// True when the server's and the local clock are more than three hours apart.
bool RelogiosDiferentes(rtl::TDateTime servidor, rtl::TDateTime local);
// The local clock of the check (tests fix it); an empty one puts rtl::Now back.
void SetRelogioLocal(std::function<rtl::TDateTime()> relogio);
// The local clock as set above (rtl::Now when none is set).
rtl::TDateTime RelogioLocal();

using TCriaJanelaPrincipal = std::function<vcl::TForm*(vcl::TComponent* owner)>;

// Creates the main window, owned by the application, into `global`. Modal:
// checks the clocks first, shows it modally (or the clock warning instead)
// and frees it. Otherwise shows it modeless and leaves it to its owner.
void ExecutaJanelaPrincipal(vcl::TForm*& global, const TCriaJanelaPrincipal& cria, bool modal);

// LibExit: frees the search dialogs, the error window and the data module
// (each global emptied first), then whatever else the application still
// owns, while the host's event loop object still exists. A second call
// frees nothing.
void FinalizaModulo();

// A main window standing in until the module's own is built.
class TF_JanelaProvisoria : public vcl::TForm {
  VCL_CLASS(TF_JanelaProvisoria, vcl::TForm)
 public:
  TF_JanelaProvisoria(vcl::TComponent* AOwner, const std::string& titulo);
};
