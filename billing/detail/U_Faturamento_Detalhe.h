#pragma once
// The orders of a load and of its child loads ("Detalhe do Romaneio"), opened by the billing
// window's "Pedidos"; where orders are billed one by one a shipped order can go back to
// expedition.
#include <cstdint>
#include <string>

#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/cxGrid.h"

class TF_Faturamento_Detalhe : public TF_Single_Form {
  VCL_CLASS(TF_Faturamento_Detalhe, TF_Single_Form)
 public:
  explicit TF_Faturamento_Detalhe(vcl::TComponent* AOwner);

  data::TQuery* Q_Pedido;
  data::TDataSource* DS_Pedido;
  vcl::TcxGridDBTableView* cxGrid1DBTableView1;
  vcl::TcxGrid* cxGrid1;
  vcl::TSpeedButton* b_volta_expedicao;
  std::string v_forma_faturamento;

  void FormShow(vcl::TObject* Sender) override;
  void Q_PedidoAfterScroll(data::TDataSet& DataSet);
  void b_volta_expedicaoClick(vcl::TObject* Sender);
};

// The orders of the load and of the loads whose master it is (parameter SEQUENCIAL_ROMANEIO).
extern const char* const kSqlPedidosRomaneioFaturamento;

// Creates the window owned by `owner`, opens the load's orders, shows it modally and frees it.
void MostraDetalheRomaneio(vcl::TComponent* owner, std::int64_t romaneio);
