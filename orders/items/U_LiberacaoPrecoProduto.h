#pragma once
// "Planilha de Liberação": releases of many products of one client, representative, price
// table and condition for a period, one grid row per product (the releases already made and
// every default product still without one, priced from the table). Each posted row is saved
// at once, as a step of its own.
#include <cstdint>
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_LiberacaoPrecoProduto : public TF_Single_Form5 {
  VCL_CLASS(TF_LiberacaoPrecoProduto, TF_Single_Form5)
 public:
  explicit TF_LiberacaoPrecoProduto(vcl::TComponent* AOwner);
  ~TF_LiberacaoPrecoProduto() override;

  // Header.
  vcl::TPanel* pnlCabecalho = nullptr;
  vcl::TLabel* lblEmpresa = nullptr;
  vcl::TDBLookupComboBox* dblEmpresa = nullptr;
  vcl::TLabel* lblCliente = nullptr;
  vcl::TNumEdit* NumEdit2 = nullptr;  // client entity code
  vcl::TSpeedButton* SpeedButton8 = nullptr;
  vcl::TLabel* lblNomeCliente = nullptr;
  vcl::TLabel* lblRepresentante = nullptr;
  vcl::TNumEdit* NumEdit1 = nullptr;  // representative entity code
  vcl::TSpeedButton* SpeedButton2 = nullptr;
  vcl::TLabel* lblNomeRepresentante = nullptr;
  vcl::TLabel* lblTabela = nullptr;
  vcl::TEdit* NumEdit3 = nullptr;  // table number
  vcl::TSpeedButton* SpeedButton3 = nullptr;
  vcl::TLabel* lblDescricaoTabela = nullptr;
  vcl::TLabel* lblCondicao = nullptr;
  vcl::TEdit* NumEdit4 = nullptr;  // condition code
  vcl::TSpeedButton* SpeedButton4 = nullptr;
  vcl::TLabel* lblDescricaoCondicao = nullptr;
  vcl::TCheckBox* CheckBox1 = nullptr;  // "Rede"
  vcl::TLabel* lblData = nullptr;
  vcl::TDateTimePicker* AdrockDateTimeEdit1 = nullptr;
  vcl::TLabel* lblAte = nullptr;
  vcl::TDateTimePicker* AdrockDateTimeEdit2 = nullptr;
  vcl::TButton* b_execute = nullptr;
  vcl::TMainMenu* MainMenu1 = nullptr;
  vcl::TMenuItem* Execute1 = nullptr;

  // Products.
  vcl::TGroupBox* gbProdutos = nullptr;
  vcl::TcxGrid* grdProdutos = nullptr;
  vcl::TcxGridDBTableView* DTVProduto = nullptr;
  vcl::TcxGridDBColumn* DTVProdutoCODIGO_PRODUTO = nullptr;
  vcl::TcxGridDBColumn* DTVProdutoDESCRICAO = nullptr;
  vcl::TcxGridDBColumn* DTVProdutoPESO_MINIMO = nullptr;
  vcl::TcxGridDBColumn* DTVProdutoPRECO_ANTERIOR = nullptr;
  vcl::TcxGridDBColumn* DTVProdutoPRECO_LIBERADO = nullptr;
  vcl::TcxGridDBColumn* DTVProdutoVENDA_LIBERADA = nullptr;
  vcl::TcxGridDBColumn* DTVProdutoALTERA_COMISSAO = nullptr;
  vcl::TcxGridDBColumn* DTVProdutoCOMISSAO = nullptr;
  vcl::TLabel* lblDica = nullptr;
  vcl::TPanel* pnlBotoes = nullptr;
  vcl::TButton* B_Adiciona = nullptr;
  vcl::TButton* B_Exclui = nullptr;
  vcl::TButton* b_produtos = nullptr;
  vcl::TPopupMenu* PopupMenu1 = nullptr;
  vcl::TMenuItem* Incluir1 = nullptr;
  vcl::TMenuItem* Excluir1 = nullptr;
  vcl::TMenuItem* ProdutosPadrao1 = nullptr;

  data::TQuery* QEmpresa = nullptr;
  data::TDataSource* DS_Empresa = nullptr;
  data::TQuery* Q_Produtos = nullptr;
  data::TDataSource* DS_Produtos = nullptr;
  data::TQuery* Q_Parametros = nullptr;
  data::TQuery* Q_Entidade = nullptr;
  data::TQuery* Q_Atualiza = nullptr;

  double v_codigo_representante = 0;
  double v_codigo_cliente = 0;
  double v_sequencial_tabela_preco = 0;
  double v_sequencial_condicao_pagamento = 0;
  double v_codigo_empresa = 0;
  double v_variacao_unidade_vendida = 0;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;
  void NumEdit2Exit(vcl::TObject* Sender);
  void NumEdit1Exit(vcl::TObject* Sender);
  void NumEdit3Exit(vcl::TObject* Sender);
  void NumEdit4Exit(vcl::TObject* Sender);
  void SpeedButton8Click(vcl::TObject* Sender);
  void SpeedButton2Click(vcl::TObject* Sender);
  void SpeedButton3Click(vcl::TObject* Sender);
  void SpeedButton4Click(vcl::TObject* Sender);
  void NumEditKeyDown(vcl::TObject* Sender, std::uint16_t& Key, vcl::TShiftState Shift);
  void b_executeClick(vcl::TObject* Sender);
  void AdrockDateTimeEdit2Exit(vcl::TObject* Sender);
  void dblEmpresaClick(vcl::TObject* Sender);
  void CheckBox1Click(vcl::TObject* Sender);
  void Q_ProdutosBeforeOpen(data::TDataSet* DataSet);
  void Q_ProdutosAfterOpen(data::TDataSet* DataSet);
  void Q_ProdutosAfterScroll(data::TDataSet* DataSet);
  void Q_ProdutosAfterInsert(data::TDataSet* DataSet);
  void Q_ProdutosBeforePost(data::TDataSet* DataSet);
  void B_AdicionaClick(vcl::TObject* Sender);
  void B_ExcluiClick(vcl::TObject* Sender);
  void b_produtosClick(vcl::TObject* Sender);
  void DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(vcl::TObject* Sender);
  void DTVProdutoCODIGO_PRODUTOPropertiesValidate(rtl::Variant& Value, std::string& ErrorText,
                                                  bool& Error);
  void DTVProdutoPESO_MINIMOPropertiesValidate(rtl::Variant& Value, std::string& ErrorText,
                                               bool& Error);
  void DTVProdutoKeyDown(vcl::TObject* Sender, std::uint16_t& Key, vcl::TShiftState Shift);
  void DTVProdutoFocusedItemChanged(vcl::TcxGridDBColumn* Column);
  void FormKeyUp(vcl::TObject* Sender, std::uint16_t& Key, vcl::TShiftState Shift);
  // The typed or picked product with its table price; false (row cancelled) when unknown.
  bool CarregaProduto();

 private:
  // The company of the company box (0 for "<Todas>").
  double EmpresaEscolhida() const;
  // Representative, client and table all chosen.
  bool PartesEscolhidas() const;
  bool PermiteQuantidadeNegociada() const;
  void AbreParametros();
  // Closes and opens the grid's query for the parties chosen now.
  void AbreProdutos();
  // The parties and period, for the list (the box's company) or for a write (the company the
  // rows belong to).
  void BindPartes(data::TParams& p, bool lista) const;
  vcl::TcxGridDBColumn* colunaFocada_ = nullptr;
};
