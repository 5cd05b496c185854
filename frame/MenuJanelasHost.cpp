#include "frame/MenuJanelasHost.h"

#include <utility>

namespace {

std::vector<TJanelaHost>& Registro() {
  static std::vector<TJanelaHost> janelas;
  return janelas;
}

}  // namespace

void RegistraJanelaHost(TJanelaHost janela) {
  for (TJanelaHost& j : Registro())
    if (j.Nome == janela.Nome) {
      j = std::move(janela);
      return;
    }
  Registro().push_back(std::move(janela));
}

const std::vector<TJanelaHost>& JanelasHost() {
  return Registro();
}

std::string ListaJanelasHost() {
  std::string lista;
  for (const TJanelaHost& j : Registro()) lista += j.Nome + "\t" + j.Legenda + "\n";
  return lista;
}

bool AbreJanelaHost(const std::string& nome, bool modal) {
  for (const TJanelaHost& j : Registro())
    if (j.Nome == nome) {
      j.Abre(modal);
      return true;
    }
  return false;
}
