#pragma once
// TF_eDocNFeCancelamento ("Cancelamento"): the cancellation dialog of the in-process manager
// window. The same justification, reason, reception and destination parts as the server
// window's dialog; its answers go back through a callback, on OK and again when it goes.
#include <functional>

#include "edoc/manager/U_eDocCancelamento.h"

class TF_eDocNFeCancelamento : public TF_eDocCancelamento {
  VCL_CLASS(TF_eDocNFeCancelamento, TF_eDocCancelamento)
 public:
  using TInformacoes = std::function<void(vcl::TObject* sender)>;
  TF_eDocNFeCancelamento(vcl::TComponent* AOwner, TInformacoes informacoes);
  ~TF_eDocNFeCancelamento() override;

  // The answers as the callback reads them.
  int vReimprime = 0;
  bool vCancelar = false;

 protected:
  void entregaRespostas(int reimprime, bool confirmado) override;

 private:
  TInformacoes informacoes_;
};
