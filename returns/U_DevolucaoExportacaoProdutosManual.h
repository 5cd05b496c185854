#pragma once
// "Exportação dos Produtos Expedidos - Manual": the shipped quantity and weight of a re-billing
// order's items typed by hand, for goods not moved box by box. The orders offered are the
// re-billing orders saved during the return (ZELTA.CLAUSULA_IN key 0).
#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/NumEdit.h"

class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
  VCL_CLASS(TF_DevolucaoExportacaoProdutosManual, TF_Single_Form)
 public:
  explicit TF_DevolucaoExportacaoProdutosManual(vcl::TComponent* AOwner);
  ~TF_DevolucaoExportacaoProdutosManual() override;

  vcl::TNumEdit* EditPedido;
  vcl::TSpeedButton* b_pedido;
  vcl::TLabel* Label4;  // the client's legal name
  data::TQuery* Q_Item_Pedido;
  data::TUpdateSQL* Upd_Item;
  data::TDataSource* DS_Item_Pedido;
  vcl::TDBGrid* DBGrid1;

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void b_pedidoClick(vcl::TObject* Sender);
  void EditPedidoExit(vcl::TObject* Sender);
};

extern TF_DevolucaoExportacaoProdutosManual* F_DevolucaoExportacaoProdutosManual;
