#pragma once
// The windows whose opener lies outside the modules: the host system's own menus reach them
// (the order list, the title hosts, receipts, banks, instructions, credit requests, the returns
// wizard). A module's start-up registers each under a name; the host program lists them in the
// "Janelas" menu of its window, opens one with --janela NAME, and reaches both through the
// module's exports.
#include <functional>
#include <string>
#include <vector>

struct TJanelaHost {
  std::string Nome;     // as --janela takes it, e.g. "pedidos"
  std::string Legenda;  // the menu item, e.g. "Digitação de Pedidos"
  // Opens the window for the session's company. Modal: shown modally and freed afterwards;
  // otherwise shown and left to the application, as the host's menus leave their windows.
  std::function<void(bool modal)> Abre;
};

// A second window of the same name takes the first one's place.
void RegistraJanelaHost(TJanelaHost janela);
const std::vector<TJanelaHost>& JanelasHost();
// One line per window, "nome<TAB>legenda", in the order they were registered.
std::string ListaJanelasHost();
// Opens the named window; false when none has that name. Errors of the window propagate.
bool AbreJanelaHost(const std::string& nome, bool modal);
