#include "billing/detail/VerificaPeso.h"

#include <utility>

vcl::TForm* F_VerificaPeso = nullptr;

namespace {

TCriaVerificaPeso& Criador() {
  static TCriaVerificaPeso cria;
  return cria;
}

}  // namespace

void RegistraVerificaPeso(TCriaVerificaPeso cria) {
  Criador() = std::move(cria);
}

bool VerificaPesoDisponivel() {
  return static_cast<bool>(Criador());
}

vcl::TForm* CriaVerificaPeso() {
  if (!Criador()) return nullptr;
  F_VerificaPeso = Criador()();
  return F_VerificaPeso;
}
