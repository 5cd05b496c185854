#pragma once
// The inbound notes' list "Notas de Entrada" as the host opens it (`--janela notas-entrada`, or
// its "Janelas" menu): the module started as the host starts it and the menu's item chosen.
#include <memory>

#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "modules/InicioFatmod.h"
#include "tests/support/MenuHost.h"

// The list the menu left open (none: a test failure); `menu` keeps the host's window.
inline TF_Nota_Entrada_Novo* ListaEntradaDoMenu(std::unique_ptr<testsupport::MenuHost>& menu,
                                                int empresa = 1) {
  IniciaFatmod();
  menu = std::make_unique<testsupport::MenuHost>(empresa);
  menu->Escolhe("Notas de Entrada");
  return menu->Aberta<TF_Nota_Entrada_Novo>();
}
