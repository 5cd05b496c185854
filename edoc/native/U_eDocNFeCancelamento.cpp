#include "edoc/native/U_eDocNFeCancelamento.h"

TF_eDocNFeCancelamento::TF_eDocNFeCancelamento(vcl::TComponent* AOwner, TInformacoes informacoes)
    : TF_eDocCancelamento(AOwner), informacoes_(std::move(informacoes)) {
  SetName("F_eDocNFeCancelamento");
}

TF_eDocNFeCancelamento::~TF_eDocNFeCancelamento() {
  // Going away answers "not confirmed", whatever was answered before.
  vReimprime = 0;
  vCancelar = false;
  if (informacoes_) informacoes_(this);
}

void TF_eDocNFeCancelamento::entregaRespostas(int, bool confirmado) {
  // Printed again is never asked of this window's cancellations.
  vReimprime = 0;
  vCancelar = confirmado;
  if (informacoes_) informacoes_(this);
}
