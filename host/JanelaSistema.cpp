#include "host/JanelaSistema.h"

namespace host {

std::vector<std::pair<std::string, std::string>> LeListaJanelas(const char* lista) {
  std::vector<std::pair<std::string, std::string>> janelas;
  const std::string texto = lista ? lista : "";
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    const std::string linha = texto.substr(inicio, fim - inicio);
    const size_t tab = linha.find('\t');
    if (tab != std::string::npos && tab > 0)
      janelas.emplace_back(linha.substr(0, tab), linha.substr(tab + 1));
    inicio = fim + 1;
  }
  return janelas;
}

JanelaSistema::JanelaSistema(const std::vector<std::pair<std::string, std::string>>& janelas,
                             ExecutaJanelaProc abre, int empresa, const std::string& usuario)
    : vcl::TForm(nullptr), abre_(abre) {
  SetName("F_Sistema");
  SetCaption("Sistema Zelta - Empresa " + std::to_string(empresa));
  SetPosition(vcl::poScreenCenter);
  MainMenu1 = new vcl::TMainMenu(this);
  MainMenu1->SetName("MainMenu1");
  Janelas = vcl::NewItem(this, MainMenu1->Items(), "Janelas", "&Janelas");
  for (const auto& [nome, legenda] : janelas) {
    vcl::TMenuItem* item = vcl::NewItem(this, Janelas, "", legenda);
    item->Hint = nome;
    item->OnClick = [this, nome = nome](vcl::TObject*) {
      if (abre_) abre_(nome.c_str(), 0);
    };
  }
  SetMenu(MainMenu1);
  Sessao = new vcl::TLabel(this);
  Sessao->SetName("Sessao");
  Sessao->SetParent(this);
  Sessao->SetBounds(16, 16, 520, 40);
  Sessao->SetWordWrap(true);
  Sessao->SetCaption("Empresa " + std::to_string(empresa) + ", usuário " + usuario +
                     ". As janelas do módulo abrem pelo menu Janelas; fechar esta janela encerra "
                     "o sistema.");
  SetClientWidth(552);
  SetClientHeight(72);
}

}  // namespace host
