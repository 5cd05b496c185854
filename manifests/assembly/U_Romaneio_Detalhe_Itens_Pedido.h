#pragma once
// "Itens Pedido": the items of one order with what was ordered, what is to be billed and what
// was cut; a cut item is drawn red.
#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

// The order's items (parameter SEQUENCIAL_PEDIDO); with billing by method D an order without
// items shows one line of its observation.
extern const char* const kSqlItensPedido;

class TF_Romaneio_Detalhe_Itens_Pedido : public TF_Single_Form {
  VCL_CLASS(TF_Romaneio_Detalhe_Itens_Pedido, TF_Single_Form)
 public:
  explicit TF_Romaneio_Detalhe_Itens_Pedido(vcl::TComponent* AOwner);

  vcl::TDBGrid* DBGrid1;
  data::TQuery* Q_Itens_Pedido;
  data::TDataSource* DS_Itens_Pedido;

  void Q_Itens_PedidoAfterOpen(data::TDataSet& DataSet);
};
