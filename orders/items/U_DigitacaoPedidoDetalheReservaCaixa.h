#pragma once
// "Detalhe - Seleção de Caixas": the boxes of the item's product still free for sale; the
// ticked ones are reserved for the item together.
#include "orders/items/SelecaoReservaItem.h"

class TF_DigitacaoPedidoDetalheReservaCaixa : public TSelecaoReservaItem {
  VCL_CLASS(TF_DigitacaoPedidoDetalheReservaCaixa, TSelecaoReservaItem)
 public:
  explicit TF_DigitacaoPedidoDetalheReservaCaixa(vcl::TComponent* AOwner);
  void B_GravaClick(vcl::TObject* Sender) override;
};
