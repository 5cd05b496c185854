#include "billing/run/GerenciadorEdocFaturamento.h"

#include <utility>

#include "edoc/manager/U_ControleTipoDocumento.h"

namespace {

TObtemGerenciadorEdoc& Obtem() {
  static TObtemGerenciadorEdoc o;
  return o;
}

}  // namespace

void DefineGerenciadorEdoc(TObtemGerenciadorEdoc obtem) {
  Obtem() = std::move(obtem);
}

IImplementsEdoc* GerenciadorEdoc(int tipoDocumento, double empresa) {
  if (Obtem()) return Obtem()(tipoDocumento, empresa);
  IImplementsEdoc* gerenciador = nullptr;
  RetornaGerenciadorEdoc(tipoDocumento, gerenciador, empresa);
  return gerenciador;
}
