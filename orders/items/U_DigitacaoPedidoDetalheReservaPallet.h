#pragma once
// "Detalhe - Seleção de Pallet": the pallets of the item's product still free for sale; the
// ticked ones, in list order, are reserved for the item up to its quantity.
#include "orders/items/SelecaoReservaItem.h"

class TF_DigitacaoPedidoDetalheReservaPallet : public TSelecaoReservaItem {
  VCL_CLASS(TF_DigitacaoPedidoDetalheReservaPallet, TSelecaoReservaItem)
 public:
  explicit TF_DigitacaoPedidoDetalheReservaPallet(vcl::TComponent* AOwner);
  void B_GravaClick(vcl::TObject* Sender) override;
};
