#pragma once
// TF_DigitacaoPedidoCancelamento ("Motivo Cancelamento Pedido"): asks the reason and cancels
// the list's order through the order package, first withdrawing its card-payment link when the
// order is paid by card through the payment service.
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBCtrls.h"

class TF_DigitacaoPedidoCancelamento : public TF_Single_Form5 {
  VCL_CLASS(TF_DigitacaoPedidoCancelamento, TF_Single_Form5)
 public:
  explicit TF_DigitacaoPedidoCancelamento(vcl::TComponent* AOwner);

  vcl::TSpeedButton* btnConfirmar;
  vcl::TDBLookupComboBox* cmbMotivo;
  data::TQuery* Q_Motivo;
  data::TDataSource* DS_Motivo;
  data::TQuery* Q_Pedido;

  double pedido = 0;  // the order's key, set by the caller

  void FormShow(vcl::TObject* Sender) override;
  void btnConfirmarClick(vcl::TObject* Sender);

  // Whether the cancellation may run; false after telling the clerk why not.
  bool CancelaLinkPagamento(const std::string& pedido);

 private:
  // The card transaction voided and the payment link deleted at the card service: "OK", or the
  // text that stops the cancellation (the order stays open).
  std::string RetiraLinkCartao(const std::string& pedido, std::string orderNumber);
};

// Opens the dialog for the order, modally, and frees it.
void CancelaPedidoComMotivo(double pedido);
