#pragma once
// The stores of a chain order's client ("Redes Lojas"): the chain's stores with a tick for
// those the order distributes to. Ticks stay in the list until "&Confirmar", which gives each
// newly ticked store a slot of its own and frees the slots of the unticked ones; with no store
// left the order's distribution rows go.
#include <memory>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Vcl.h"

class TF_DigitacaoPedidoDetalhesRedeLojas : public TF_Single_Form5 {
  VCL_CLASS(TF_DigitacaoPedidoDetalhesRedeLojas, TF_Single_Form5)
 public:
  explicit TF_DigitacaoPedidoDetalhesRedeLojas(vcl::TComponent* AOwner);
  ~TF_DigitacaoPedidoDetalhesRedeLojas() override;

  vcl::TBevel* ToolButton1 = nullptr;        // the separator before "&Confirmar"
  vcl::TSpeedButton* B_Adicionar = nullptr;  // "&Confirmar"
  vcl::TcxGrid* cxGridRedesLojas = nullptr;
  vcl::TcxGridDBTableView* cxGridRedesLojasDBTV = nullptr;
  data::TQuery* Q_RedesLojas = nullptr;
  data::TDataSource* DS_RedesLojas = nullptr;

  // The order whose stores are chosen; set by the caller before showing.
  rtl::Variant SequencialPedido;
  // Stores ticked.
  int qtdeAdicionada = 0;

  void FormShow(vcl::TObject* Sender) override;
  void cxGridRedesLojasDBTVSELECIONADOPropertiesChange(vcl::TObject* Sender);
  void B_AdicionarClick(vcl::TObject* Sender);
  void cxGridRedesLojasDBTVCustomDrawCell(vcl::TcxGridDBColumn* Column, bool Selected,
                                          vcl::TCellStyle& Style);
  void GravaLojasDistribuicao();

 private:
  std::unique_ptr<data::TUpdateSQL> atualiza_;
};
