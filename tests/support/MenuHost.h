#pragma once
// The host's own window ("Sistema Zelta - Empresa N") with the module's "Janelas" menu, as the
// host program shows it: a road opens a window whose caller is the host system by choosing the
// menu item, the clerk's way in, instead of creating the window itself. The windows open
// modeless and stay with the application, as the host's menu leaves them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/MenuJanelasHost.h"
#include "host/JanelaSistema.h"
#include "platform/vcl/Simulate.h"

namespace testsupport {

class MenuHost {
 public:
  MenuHost(int empresa = 1, const std::string& usuario = "MSILVA") {
    std::vector<std::pair<std::string, std::string>> janelas;
    for (const TJanelaHost& j : JanelasHost()) janelas.emplace_back(j.Nome, j.Legenda);
    janela_.reset(vcl::Create<host::JanelaSistema>(janelas, &Abre, empresa, usuario));
    janela_->Show();
  }

  // The item of "Janelas" so captioned, chosen; a test failure when the menu has none.
  void Escolhe(const std::string& legenda) {
    for (int i = 0; i < janela_->Janelas->Count(); ++i)
      if (janela_->Janelas->Items(i)->Caption() == legenda) {
        vcl::UserChoose(janela_->Janelas->Items(i));
        return;
      }
    ADD_FAILURE() << "o menu Janelas não tem \"" << legenda << "\"";
  }

  // The window of that kind the menu left open, the newest; a test failure and none when there
  // is none.
  template <class T>
  T* Aberta() {
    for (int i = vcl::Application->ComponentCount() - 1; i >= 0; --i)
      if (auto* j = dynamic_cast<T*>(vcl::Application->Components(i))) return j;
    ADD_FAILURE() << "o menu Janelas não deixou a janela aberta";
    return nullptr;
  }

  host::JanelaSistema& Janela() { return *janela_; }

 private:
  // The module's export opens the window modeless; errors reach the clerk as the module shows them.
  static int Abre(const char* nome, unsigned char modal) {
    return AbreJanelaHost(nome ? nome : "", modal != 0) ? 1 : 0;
  }
  struct Libera {
    void operator()(host::JanelaSistema* j) const { j->Free(); }
  };
  std::unique_ptr<host::JanelaSistema, Libera> janela_;
};

}  // namespace testsupport
