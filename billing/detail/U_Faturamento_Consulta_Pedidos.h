#pragma once
// The orders of the load about to be billed ("Pedidos"), shown where orders are billed one by
// one; its "Faturar" runs the billing run it is given (the billing window's, on the selected load).
#include <cstdint>
#include <functional>

#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/cxGrid.h"

class TF_Faturamento_Consulta_Pedidos : public TF_Single_Form {
  VCL_CLASS(TF_Faturamento_Consulta_Pedidos, TF_Single_Form)
 public:
  explicit TF_Faturamento_Consulta_Pedidos(vcl::TComponent* AOwner);

  data::TQuery* Q_Pedidos;
  data::TDataSource* DS_Pedidos;
  vcl::TcxGridDBTableView* cxGrid1DBTableView1;
  vcl::TcxGrid* cxGrid1;
  vcl::TSpeedButton* B_Faturar;
  // The billing run; false when it refused the load.
  std::function<bool()> Fatura;

  void B_FaturarClick(vcl::TObject* Sender);
};

// Created through the application, the load's orders opened, shown modally and freed.
void MostraConsultaPedidos(std::int64_t romaneio, std::function<bool()> fatura);
