#pragma once
// Building blocks of the billing windows laid out in code.
#include <string>

#include "frame/routines/Mensagens.h"
#include "platform/vcl/Vcl.h"

namespace janela {

template <class T>
T* Cria(vcl::TComponent* owner, vcl::TWinControl* parent, const std::string& nome) {
  auto* c = new T(owner);
  c->SetName(nome);
  c->SetParent(parent);
  return c;
}

// Without a width the label is as wide as its text.
inline vcl::TLabel* Rotulo(vcl::TComponent* o, vcl::TWinControl* p, const std::string& nome,
                           const std::string& texto, int x, int y, int largura = 0) {
  auto* l = Cria<vcl::TLabel>(o, p, nome);
  l->SetCaption(texto);
  l->SetBounds(x, y, largura ? largura : 8 * static_cast<int>(texto.size()) + 8, 18);
  return l;
}

// The error dialog, then the silent abort of what the clerk asked for.
[[noreturn]] inline void Erro(const std::string& texto) {
  MostraEPara({tmErro, "", texto});
}

}  // namespace janela
