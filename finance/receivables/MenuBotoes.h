#pragma once
// A grid's pop-up menu whose items click their buttons, when enabled and shown.
#include <initializer_list>
#include <string>
#include <tuple>

#include "platform/vcl/Vcl.h"

inline vcl::TPopupMenu* MenuDosBotoes(
    vcl::TForm* dono, vcl::TDBGrid* grade, const std::string& nome,
    std::initializer_list<std::tuple<const char*, const char*, const char*, vcl::TButton*>> itens) {
  auto* menu = new vcl::TPopupMenu(dono);
  menu->SetName(nome);
  for (auto [item, texto, atalho, botao] : itens) {
    vcl::TButton* b = botao;
    vcl::NewItem(dono, menu->Items(), item, texto, *atalho ? vcl::TextToShortCut(atalho) : 0,
                 [b](vcl::TObject*) {
                   if (b->Enabled() && b->Visible()) b->Click();
                 });
  }
  grade->SetPopupMenu(menu);
  return menu;
}
