#pragma once
// TF_DigitacaoPedidoConsultaSaldo ("Consulta Saldo Estoque"): the day's sales availability of
// the products for the sales region or the sales team the order list is filtered by, with its
// printable report.
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/Report.h"
#include "platform/vcl/DBGrids.h"

class TF_DigitacaoPedido;

class TF_DigitacaoPedidoConsultaSaldo : public TF_Single_Form5 {
  VCL_CLASS(TF_DigitacaoPedidoConsultaSaldo, TF_Single_Form5)
 public:
  // The owner is the order list whose company, period and region or team are shown.
  explicit TF_DigitacaoPedidoConsultaSaldo(vcl::TComponent* AOwner);

  vcl::TSpeedButton* SpeedButton1;  // "&Imprime"
  vcl::TDBGrid* DBGrid1;
  data::TQuery* Q_ConsultaEstoqueR;
  data::TQuery* Q_ConsultaEstoqueE;
  data::TDataSource* DS_ConsultaEstoque;
  print::TReport RB_RelatorioR;
  print::TReport RB_RelatorioE;

  std::string vFiltro_digitacao_pedido;  // "R" region, "E" team, else nothing shown

  void FormShow(vcl::TObject* Sender) override;
  void SpeedButton1Click(vcl::TObject* Sender);

 private:
  void MontaRelatorio(print::TReport& r, data::TQuery& q, bool regiao);
  TF_DigitacaoPedido* lista_ = nullptr;
  print::TDataSetPipeline pipeR_, pipeE_;
  std::string logo_;
  bool logoCarregado_ = false;
};

// Opens the window over the list, modally, and releases it.
void ConsultaSaldoEstoque(TF_DigitacaoPedido& lista);
