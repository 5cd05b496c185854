#pragma once
// "Detalhes do Banco": one bank of the register with its cheque layout, electronic payments,
// statement histories, financial products and barcode types.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_TipoCodBar;
class TF_Banco_Detalhe_Extrato_Bancario;

class TF_Banco_Detalhe : public TF_DetailGrid2 {
  VCL_CLASS(TF_Banco_Detalhe, TF_DetailGrid2)
 public:
  TF_Banco_Detalhe(vcl::TComponent* AOwner, data::TDataSource* DS_Banco);

  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* tsBanco;
  vcl::TTabSheet* tsCheque;
  vcl::TTabSheet* tsPagamento;
  vcl::TTabSheet* tsExtrato;
  vcl::TTabSheet* tsProduto;
  vcl::TTabSheet* tsTipoCodBar;
  // Identity
  vcl::TDBEdit* edCodigo;
  vcl::TDBEdit* edNome;
  vcl::TDBEdit* edHomePage;
  vcl::TDBCheckBox* cbCorrespondente;
  // Cheque
  vcl::TButton* b_cheque[7];  // b_valor ... btVencimento, in the order of the dialogs
  // Electronic payment
  vcl::TDBComboBox* cbLeiaute;
  vcl::TDBEdit* edISPB;
  vcl::TDBEdit* edRemessaInicial;
  // Statement histories
  data::TQuery* Q_Extrato;
  data::TUpdateSQL* Upd_Extrato;
  data::TDataSource* DS_Extrato;
  vcl::TDBGrid* grdExtrato;
  vcl::TButton* b_adicionaExtrato;
  vcl::TButton* b_modificaExtrato;
  vcl::TButton* b_excluiExtrato;
  vcl::TPopupMenu* PopupMenu_Extrato;
  vcl::TPopupMenu* PopupMenu_TipoCodBar;
  TF_Banco_Detalhe_Extrato_Bancario* F_Extrato;
  // Financial products
  data::TQuery* Q_Produto;
  data::TDataSource* DS_Produto;
  vcl::TDBGrid* grdProduto;
  vcl::TButton* b_adicionaProduto;
  vcl::TButton* b_excluiProduto;
  // Barcode types
  data::TQuery* Q_TipoCodBar;
  data::TUpdateSQL* Upd_TipoCodBar;
  data::TDataSource* DS_TipoCodBar;
  vcl::TDBGrid* grdTipoCodBar;
  vcl::TButton* b_adicionaTipo;
  vcl::TButton* b_modificaTipo;
  vcl::TButton* b_excluiTipo;
  vcl::TButton* b_copiaTipo;
  TF_TipoCodBar* F_TipoCodBar;

  void FormShow(vcl::TObject* Sender) override;
  void edCodigoExit(vcl::TObject* Sender);
  void edISPBKeyPress(vcl::TObject* Sender, char16_t& Key);
  void b_chequeClick(int dialogo);
  void b_extratoClick(vcl::TObject* Sender);
  void b_adicionaProdutoClick(vcl::TObject* Sender);
  void b_excluiProdutoClick(vcl::TObject* Sender);
  void b_tipoClick(vcl::TObject* Sender);  // "Adiciona" and "Modifica"
  void b_excluiTipoClick(vcl::TObject* Sender);
  void b_copiaTipoClick(vcl::TObject* Sender);

  // Reads the bank's types, products and histories again.
  void AbreTipos();
  void AbreProdutos();
  void AbreExtratos();

 private:
  // A bank being inserted or edited is saved and put back into editing.
  void GravaEContinua();
  data::TDataSource* ds_;
};
