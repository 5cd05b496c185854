#pragma once
// The e-document manager as the billing window asks for it: by default the chooser of the
// e-document windows; tests put a recording manager in its place.
#include <functional>

class IImplementsEdoc;

using TObtemGerenciadorEdoc = std::function<IImplementsEdoc*(int tipoDocumento, double empresa)>;
// Empty: the chooser.
void DefineGerenciadorEdoc(TObtemGerenciadorEdoc obtem);
// The manager for the company (0: all); a refusal of the chooser aborts silently.
IImplementsEdoc* GerenciadorEdoc(int tipoDocumento, double empresa);
