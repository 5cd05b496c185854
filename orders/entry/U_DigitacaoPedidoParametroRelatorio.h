#pragma once
// TF_DigitacaoPedidoParametroRelatorio ("Impressão de Pedidos"): prints the orders the order
// list selected, as the graphic sales-order report, as sales orders on the text printer or as
// the distribution list of the loading area, on screen or on the printer. The orders printed
// to the printer are marked printed.
#include <memory>
#include <string>

#include "frame/forms/C_Print_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/RDprint.h"
#include "platform/print/Report.h"
#include "platform/vcl/ExtCtrls.h"

class TF_DigitacaoPedido;

class TF_DigitacaoPedidoParametroRelatorio : public TF_Print_Form5 {
  VCL_CLASS(TF_DigitacaoPedidoParametroRelatorio, TF_Print_Form5)
 public:
  explicit TF_DigitacaoPedidoParametroRelatorio(vcl::TComponent* AOwner);

  vcl::TLabel* Label2;            // the company's legal name
  vcl::TRadioGroup* RadioGroup1;  // "Layout"
  vcl::TRadioGroup* RadioGroup2;  // "Formato Página"
  vcl::TCheckBox* CheckBox2;      // "Somente Pedidos não Impressos"
  data::TQuery* Q_Pedidos;        // its text carries /*FILTRO*/ for the caller
  data::TQuery* Q_ItemPedido;
  data::TQuery* Q_Pedido_Impresso;
  print::TReport Report1;     // "Venda"
  print::TReport Report2;     // "Distribuição"
  print::TReport RepModeloB;  // print model "B"
  print::TRDprint RDprint1;

  int vQtdePedidos = 1;
  // The order list whose current order decides the print model; null for a dialog on its own.
  TF_DigitacaoPedido* Lista = nullptr;
  // The print model of the list's current order ("B" or other).
  std::string ModeloImpressao;

  void FormShow(vcl::TObject* Sender) override;
  void RadioGroup1Click(vcl::TObject* Sender);
  void RadioGroup2Click(vcl::TObject* Sender);
  void B_VisualizaClick(vcl::TObject* Sender) override;
  void B_ImprimeClick(vcl::TObject* Sender) override;
  void imprimePedidoMatricial(int topo);

 private:
  void Imprime(bool visualiza);
  void MontaRelatorio(print::TReport& r, int tipo);
  void AntesDoRelatorio(print::TReport& r);
  void Emite(print::TReport& r, bool visualiza);
  void ImprimeMatricial(bool visualiza);
  void AbreItens();
  void MarcaImpressos();
  print::TDataSetPipeline pipePedidos_, pipeItens_;
  std::string logo_;
  bool logoCarregado_ = false;
  bool divergencia_ = false;
};

// The report dialog over the orders the list put under key 2 of ZELTA.CLAUSULA_IN, shown
// modally and released.
void ImprimePedidosSelecionados(TF_DigitacaoPedido& lista);
