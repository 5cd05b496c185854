#pragma once
// "Detalhes da Devolução": what a customer return did to a receivable, read-only: the order and
// invoices behind it, its bank instructions, the returned items with their discounts and
// reasons, and the agent's commission entries of the order. Opened while a payable of a return
// is approved, or from a client's history.
#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "returns/JanelasDevolucao.h"

class TF_AprovacaoTituloPagarDetalhe : public TF_Single_Form {
  VCL_CLASS(TF_AprovacaoTituloPagarDetalhe, TF_Single_Form)
 public:
  explicit TF_AprovacaoTituloPagarDetalhe(vcl::TComponent* AOwner);
  ~TF_AprovacaoTituloPagarDetalhe() override;

  // Set by the caller before showing: the approval window, or the client history with
  // titulo_historico.
  TF_AprovacaoTituloPagar* Aprovacao = nullptr;
  THistoricoClienteDevolucao* Historico = nullptr;
  bool titulo_historico = false;

  vcl::TSpeedButton* b_detalhe;  // "&Título Receber"
  vcl::TSpeedButton* b_imprime;  // "&Pedido"
  vcl::TLabel* lbPedido;
  vcl::TLabel* lbNotaFiscal;
  vcl::TLabel* lbTitulo;
  vcl::TLabel* lbAgente;
  data::TQuery* Q_Detalhes;
  data::TQuery* Q_Instrucao;
  data::TQuery* Q_Comissao;
  data::TQuery* Q_ContaCorrente;
  data::TDataSource* DS_Instrucao;
  data::TDataSource* DS_Comissao;
  data::TDataSource* DS_ContaCorrente;
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* tsInstrucoes;
  vcl::TTabSheet* tsItens;
  vcl::TTabSheet* tsContaCorrente;
  vcl::TDBGrid* DBGrid3;
  vcl::TDBGrid* DBGrid1;
  vcl::TDBGrid* DBGrid2;
  vcl::TLabel* lbTotalDesconto;
  vcl::TLabel* lbValorPedido;
  vcl::TLabel* lbValorComissao;
  vcl::TLabel* lbExtornoComissao;

  void FormShow(vcl::TObject* Sender) override;
  void b_detalheClick(vcl::TObject* Sender);

 private:
  void Totais();
};

extern TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe;
