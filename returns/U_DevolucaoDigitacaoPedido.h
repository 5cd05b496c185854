#pragma once
// "Digitação Pedido": the re-billing order of a customer return, typed on the returns wizard's
// order record: its header with look-ups and checks on exit, the discount tab, the client's
// credit panel, the items copied from the returned goods with their price checks, and the
// close that drops an empty or unpriced order and puts the saved ones on one released load.
// Opened read-only from the return details.
#include <string>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "returns/U_DevolucaoMercadoriaAssistente.h"

class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
  VCL_CLASS(TF_DevolucaoDigitacaoPedido, TF_DetailGrid2)
 public:
  // The wizard whose order record the window edits; it must outlive the window.
  TF_DevolucaoDigitacaoPedido(vcl::TComponent* AOwner, TF_DevolucaoMercadoriaAssistente* assistente);
  ~TF_DevolucaoDigitacaoPedido() override;

  TF_DevolucaoMercadoriaAssistente* Assistente;

  // Header.
  vcl::TDBEdit* DBEdit2;  // company
  vcl::TSpeedButton* SpeedButton1;
  vcl::TDBText* DBText13;  // order number
  vcl::TPanel* Panel_Regiao;
  vcl::TDBEdit* DBEdit7;  // sales region
  vcl::TSpeedButton* SpeedButton2;
  vcl::TPanel* Panel_EquipeVenda;
  vcl::TDBEdit* dbEquipeVenda;
  vcl::TSpeedButton* b_EquipeVenda;
  vcl::TDBEdit* DBEdit1;  // agent
  vcl::TSpeedButton* b_representante;
  vcl::TDBEdit* DBEdit4;  // client
  vcl::TSpeedButton* b_Cliente;
  vcl::TPanel* Panel_Secao;
  vcl::TDBEdit* DBEdit9;  // commercial section
  vcl::TSpeedButton* b_secao;
  vcl::TDBEdit* DBEdit3;  // category
  vcl::TSpeedButton* B_Categoria;
  vcl::TDBEdit* DBEdit5;  // price table
  vcl::TSpeedButton* B_TabelaPreco;
  vcl::TDBEdit* DBEdit6;  // payment term
  vcl::TSpeedButton* B_CondicaoPagamento;
  vcl::TDBEdit* DBEdit11;  // charge kind
  vcl::TSpeedButton* B_EspeciePagamento;
  vcl::TCheckBox* CheckBox1;  // "Data Entrega"
  vcl::TDBDateEdit* DBDateEdit1;
  // Credit panel.
  vcl::TGroupBox* GroupBox_Credito;
  vcl::TLabel* lbLimiteCredito;
  vcl::TLabel* lbDebito;
  vcl::TLabel* lbSaldo;
  vcl::TLabel* lbSituacao;
  vcl::TLabel* lbLimitePedido;
  // Pages.
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TabProdutos;
  vcl::TTabSheet* TabDescontos;
  vcl::TTabSheet* TabObservacao;
  vcl::TLabel* lbDescontoPromocional;
  vcl::TDBEdit* DBEditDescontoPromocional;
  vcl::TLabel* lbPercentualPromocional;
  vcl::TLabel* lbDescontoFinanceiro;
  vcl::TDBEdit* DBEditDescontoFinanceiro;
  vcl::TLabel* lbDescontoEspecial;
  vcl::TDBEdit* DBEditDescontoEspecial;
  vcl::TMemo* MemoObsRomaneio;  // " Obs. Romaneio "
  // Items.
  vcl::TDBGrid* DBGrid1;
  vcl::TSpeedButton* b_adiciona;
  vcl::TSpeedButton* b_Composicao;
  vcl::TSpeedButton* SpeedButton4;  // deletes the current item
  vcl::TSpeedButton* b_devolucao;
  vcl::TLabel* lbValorTotalPedido;
  vcl::TLabel* lbPesoTotalPedido;

  data::TQuery* Q_Cliente;
  data::TQuery* Q_Credito_Cliente;
  data::TQuery* Q_VerificaPermissao;
  data::TQuery* Q_Item_Pedido;
  data::TDataSource* DS_Item_Pedido;
  data::TUpdateSQL* UpdQ_Item_Pedido;
  data::TQuery* Q_Peso;

  // Recomputed at every show.
  std::string vFiltro_digitacao_pedido;
  int vFiltroCategoriaVenda = 0;
  int tabela_preco_descentralizada = 0;
  int LimiteItensPedido = 0;  // 0: no limit
  bool vRepresentanteDigitando = false;
  double vCodigoRepresentanteConectado = 0;
  std::string vTipoRepresentante;
  int especie_pagamento_cliente = 0;
  int sequencial_linha = 0;
  bool efetivado = false;
  // Opened from the return details: only "&Sair" acts.
  bool somenteLeitura = false;

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;

  // Exit steps of the header.
  void DBEdit2Exit(vcl::TObject* Sender);
  void DBEdit7Exit(vcl::TObject* Sender);
  void dbEquipeVendaExit(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void DBEdit4Exit(vcl::TObject* Sender);
  void DBEdit9Exit(vcl::TObject* Sender);
  void DBEdit3Exit(vcl::TObject* Sender);
  void DBEdit5Exit(vcl::TObject* Sender);
  void DBEdit6Exit(vcl::TObject* Sender);
  void DBEdit11Exit(vcl::TObject* Sender);
  void CheckBox1Click(vcl::TObject* Sender);
  void Visualiza_Descontos();
  void AbreCredito();

  // Items.
  void b_adicionaClick(vcl::TObject* Sender);
  void b_ComposicaoClick(vcl::TObject* Sender);
  void SpeedButton4Click(vcl::TObject* Sender);
  void DBGrid1ColEnter(vcl::TObject* Sender);
  void DBGrid1ColExit(int coluna);
  void DBGrid1KeyDown(vcl::TObject* Sender, std::uint16_t& Key, vcl::TShiftState Shift);
  void Q_Item_PedidoBeforePost(data::TDataSet& DataSet);
  void Q_Item_PedidoAfterPost(data::TDataSet& DataSet);
  bool ValidaTabelaPreco();
  // Cents, ties to the even cent.
  static double ArredondaValor(double valor);

 private:
  void MontaCabecalho();
  void MontaItens();
  data::TQuery& Pedido() const { return *Assistente->Q_Pedido; }
  bool Alterado() const;
  void AbreItens();
  // Posts the order header and writes it at once, without a transaction of the window.
  void GravaPedido();
  void VinculaDevolucao();
  int colunaAtual_ = -1;
};

extern TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido;

// The re-billing order window as the wizard's "&Gerar Pedido" opens it; installed by this unit.
void DigitaPedidoDevolucao(TF_DevolucaoMercadoriaAssistente& assistente);
// The return details' "&Pedido": the order opened read-only on a wizard's record.
void ConsultaPedidoDevolucao(vcl::TComponent* AOwner, const rtl::Variant& pedido);
