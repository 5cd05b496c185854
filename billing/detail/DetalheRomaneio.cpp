#include "billing/detail/DetalheRomaneio.h"

#include <utility>

IDetalheRomaneio* F_Faturamento_Detalhe_Romaneio = nullptr;
IFaturamentoDoDetalhe* FaturamentoDoDetalhe = nullptr;

namespace {

TCriaDetalheRomaneio& Criador() {
  static TCriaDetalheRomaneio cria;
  return cria;
}

}  // namespace

void RegistraDetalheRomaneio(TCriaDetalheRomaneio cria) {
  Criador() = std::move(cria);
}

bool DetalheRomaneioDisponivel() {
  return static_cast<bool>(Criador());
}

IDetalheRomaneio* CriaDetalheRomaneio(vcl::TComponent* owner) {
  if (!Criador()) return nullptr;
  F_Faturamento_Detalhe_Romaneio = Criador()(owner);
  return F_Faturamento_Detalhe_Romaneio;
}
