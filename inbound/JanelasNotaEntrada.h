#pragma once
// How a clerk reaches the inbound-note windows: the host system's menus open the intake list,
// which opens the detail window of each note.
namespace vcl {
class TComponent;
}
class TF_Nota_Entrada_Novo;

// Opens the inbound-note list of the session's company, modeless, owned by `dono` (the
// application when null), into F_Nota_Entrada_Novo; an open list is shown again. Null when the
// configuration disables the window (it said why).
TF_Nota_Entrada_Novo* AbreNotasEntrada(vcl::TComponent* dono);
