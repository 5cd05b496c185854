#pragma once
// "Histórico Transação Pagamento": the card-transaction history of one order, read-only, with
// what each answer code of the card service means.
#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_HistoricoTransacaoPagamento : public TF_Single_Form5 {
  VCL_CLASS(TF_HistoricoTransacaoPagamento, TF_Single_Form5)
 public:
  explicit TF_HistoricoTransacaoPagamento(vcl::TComponent* AOwner);
  ~TF_HistoricoTransacaoPagamento() override;

  data::TQuery* Q_HistoricoTransacaoPagamento;
  data::TDataSource* DS_HistoricoTransacaoPagamento;
  vcl::TDBGrid* cxGridHistorico;

  // The order whose history is shown (its SEQUENCIAL_PEDIDO).
  void SetSequencialPedido(double ASequencialPedido);
  void FormShow(vcl::TObject* Sender) override;

 private:
  double VSequencialPedido = 0;
};

extern TF_HistoricoTransacaoPagamento* F_HistoricoTransacaoPagamento;
