#pragma once
// "Feriados": the holidays at the delivery places of the order picker's lists, in two
// read-only lists the picker fills ("Pedidos Disponíveis" and "Carga").
#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado : public TF_Single_Form {
  VCL_CLASS(TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado, TF_Single_Form)
 public:
  explicit TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado(vcl::TComponent* AOwner);

  vcl::TLabel* lblPedidos;
  vcl::TcxGrid* grdFeriado;
  vcl::TcxGridDBTableView* tvFeriado;
  vcl::TLabel* lblCarga;
  vcl::TcxGrid* grdFeriadoCarga;
  vcl::TcxGridDBTableView* tvFeriadoCarga;
  data::TDataSource* DS_Feriado;
  data::TDataSource* DS_Feriado_Carga;

  // The picker's two holiday queries.
  void Liga(data::TDataSet* pedidos, data::TDataSet* carga);
};
