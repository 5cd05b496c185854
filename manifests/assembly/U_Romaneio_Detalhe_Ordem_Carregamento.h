#pragma once
// "Detalhes Ordem Carregamento": the open orders of a manifest in loading order, where the clerk
// types each order's position; a position already taken may renumber the orders after it; the
// list is previewed or printed in the order of the clicked column.
#include <cstdint>
#include <string>

#include "frame/forms/C_Form.h"
#include "manifests/LinhasAlteradas.h"
#include "platform/data/DBTables.h"
#include "platform/print/Report.h"
#include "platform/vcl/Vcl.h"

class TF_Romaneio_Detalhe_Ordem_Carregamento : public TF_Single_Form {
  VCL_CLASS(TF_Romaneio_Detalhe_Ordem_Carregamento, TF_Single_Form)
 public:
  explicit TF_Romaneio_Detalhe_Ordem_Carregamento(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Visualiza;
  vcl::TSpeedButton* B_Imprime;
  vcl::TDBGrid* cxgOrdemCarregamento;
  vcl::TLabel* Label_Total;
  data::TQuery* Q_Pedido_Romaneio;
  data::TDataSource* DS_Pedido_Romaneio;
  data::TQuery* Q_Relatorio;

  // Set by the opener.
  std::int64_t numero_romaneio = 0;
  double v_ordem_carregamento_romaneio = 0;
  int v_obriga_inf_horario_recebimento = 0;
  rtl::Variant CodigoEmpresa;

  void FormShow(vcl::TObject* Sender) override;
  void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);
  void Q_Pedido_RomaneioAfterPost(data::TDataSet& DataSet);
  void B_PrintClick(bool visualiza);
  // The last report laid out (for the clerk's preview and for checks).
  print::TReportDocument UltimoRelatorio;

 private:
  // The list read again and the orders another clerk moved meanwhile named.
  void MostraAlterados();
  TPedidosAlterados alterados_;
  bool InicializandoForm = false;
  bool permiteAlterar_ = false;
  std::string vNomeCampoOrdenacao;
};
