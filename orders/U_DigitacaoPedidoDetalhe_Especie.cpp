// The order window's collection species: the check when the window becomes active and the
// card-payment link of an order paid by card.
#include "orders/U_DigitacaoPedidoDetalhe.h"

void TF_DigitacaoPedidoDetalhe::FormActivate(vcl::TObject* Sender) {
  TF_DetailGrid5::FormActivate(Sender);
}

void TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao() {}
