#include "inbound/JanelasNotaEntrada.h"

#include <utility>

#include "inbound/JanelaItemNotaEntrada.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"

TF_Nota_Entrada_Novo* AbreNotasEntrada(vcl::TComponent* dono) {
  if (F_Nota_Entrada_Novo) {
    F_Nota_Entrada_Novo->Show();
    return F_Nota_Entrada_Novo;
  }
  auto* lista = vcl::Create<TF_Nota_Entrada_Novo>(dono ? dono : vcl::Application);
  if (!lista->vAtivaCadNotaEntrada) {
    lista->Free();
    return nullptr;
  }
  F_Nota_Entrada_Novo = lista;
  lista->Show();
  return lista;
}

namespace {
TCriaJanelaItemEntrada& Criador() {
  static TCriaJanelaItemEntrada cria;
  return cria;
}
}  // namespace

void RegistraJanelaItemEntrada(TCriaJanelaItemEntrada cria) {
  Criador() = std::move(cria);
}

const TCriaJanelaItemEntrada& CriadorJanelaItemEntrada() {
  return Criador();
}
