#pragma once
// The label-and-field rows of the freight payment's small edit dialogs.
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

namespace pagamento_frete {

using vcl::TLabel;
using vcl::TWinControl;

inline TLabel* Rotulo(TWinControl* p, const char* nome, const char* texto, int y) {
  auto* l = new TLabel(p);
  l->SetName(nome);
  l->SetParent(p);
  l->SetCaption(texto);
  l->SetBounds(16, y + 4, 130, 18);
  return l;
}

template <class T>
T* Campo(TWinControl* p, const char* nome, data::TDataSource* fonte, const char* campo, int y,
         int largura) {
  auto* e = new T(p);
  e->SetName(nome);
  e->SetParent(p);
  e->SetDataSource(fonte);
  e->SetDataField(campo);
  e->SetBounds(150, y, largura, 24);
  return e;
}

}  // namespace pagamento_frete
