#pragma once
// "Remessa Formação Lote": links the items of one export order of a load to the remittance
// NF-e they leave the batch-formation warehouse under, with the quantity exported and the RE.
#include <cstdint>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/cxGrid.h"

class TF_FaturamentoRemessaFormacaoLote : public TF_Single_Form5 {
  VCL_CLASS(TF_FaturamentoRemessaFormacaoLote, TF_Single_Form5)
 public:
  explicit TF_FaturamentoRemessaFormacaoLote(vcl::TComponent* AOwner);

  double FSequencialRomaneio = 0;
  double FSequencialPedido = 0;
  double FSequencialPedidoOLD = 0;
  double FIDNotaFiscal = 0;
  double FIDNotaFiscalOld = 0;
  double FNumeroNFe = 0;
  double FNumeroNFeOld = 0;

  vcl::TLabel* lblRomaneio;
  vcl::TEdit* edtPedido;
  vcl::TSpeedButton* btnPedido;
  vcl::TLabel* lblCliente;
  vcl::TEdit* edtNFeLote;  // the invoice's document number
  vcl::TSpeedButton* btnNFeLote;
  vcl::TLabel* lblDestinatario;
  vcl::TEdit* edtNumeroRE;
  vcl::TcxGrid* grdItens;
  vcl::TcxGridDBTableView* grdItensView;
  vcl::TButton* B_Confirmar;
  vcl::TButton* B_Cancelar;
  vcl::TPanel* pnlAguarde;  // covers the dialog while the invoice's items are read
  data::TQuery* Q_Itens;
  data::TDataSource* DS_Itens;

  void FormShow(vcl::TObject* Sender) override;
  void edtPedidoExit(vcl::TObject* Sender);
  void btnPedidoClick(vcl::TObject* Sender);
  void edtNFeLoteEnter(vcl::TObject* Sender);
  void edtNFeLoteExit(vcl::TObject* Sender);
  void btnNFeLoteClick(vcl::TObject* Sender);
  void edtNumeroREExit(vcl::TObject* Sender);
  void B_ConfirmarClick(vcl::TObject* Sender);

 private:
  void Q_ItensBeforePost(data::TDataSet& ds);
  double Valor(vcl::TEdit* e) const;
};
