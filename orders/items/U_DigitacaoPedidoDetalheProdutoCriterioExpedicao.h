#pragma once
// "Detalhes Critério Expedição": one shipping criterion of an order item, a date range or a
// batch with its quantity, edited on the item window's criteria query for one action.
#include "frame/forms/C_DetailGrid5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public TF_DetailGrid5 {
  VCL_CLASS(TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao, TF_DetailGrid5)
 public:
  // The owner is the item window whose criteria query and radio buttons the dialog reads.
  TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TF_DigitacaoPedidoDetalheProduto* item,
                                                    data::TDataSource* criterios);

  vcl::TPanel* pnlData;
  vcl::TDBEdit* DBEditDataInicial;  // DATA_INICIAL
  vcl::TDBEdit* DBEditDataFinal;    // DATA_FINAL
  vcl::TPanel* pnlNumeroLote;
  vcl::TDBEdit* DBEditNumeroLote;  // NUMERO_LOTE
  vcl::TDBEdit* DBEditQuantidade;  // QUANTIDADE

  void FormShow(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;

 private:
  TF_DigitacaoPedidoDetalheProduto* item_;
};
