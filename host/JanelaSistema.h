#pragma once
// The host program's own window, as the host system's main window stands behind the modules:
// the session's company and user, and the menu "Janelas" with the module's windows whose opener
// lies outside the modules (the module lists them), each opened modeless for the session's
// company through the module's export, as the host system's menus open them.
#include <string>
#include <utility>
#include <vector>

#include "modules/Exports.h"
#include "platform/vcl/Vcl.h"

namespace host {

// The module's list ("name<TAB>caption" lines) as name and caption pairs.
std::vector<std::pair<std::string, std::string>> LeListaJanelas(const char* lista);

class JanelaSistema final : public vcl::TForm {
 public:
  JanelaSistema(const std::vector<std::pair<std::string, std::string>>& janelas,
                ExecutaJanelaProc abre, int empresa, const std::string& usuario);

  vcl::TMainMenu* MainMenu1;
  vcl::TMenuItem* Janelas;  // "&Janelas", one item per window of the module
  vcl::TLabel* Sessao;      // company and user of the session

 private:
  ExecutaJanelaProc abre_;
};

}  // namespace host
