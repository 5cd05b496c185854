#pragma once
// "Assistente - Devolução Mercadoria": leads the clerk through the follow-up of one customer
// return: its reason, the update of the returned order, the bank instruction on its open
// titles, a re-billing order with the shipped boxes moved to it, a payable linked to the return
// or a new receivable. Run by the host's returns window, which hands it the return
// (ContextoDevolucao) and commits or undoes everything afterwards.
#include <functional>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"
#include "returns/ContextoDevolucao.h"

class TF_DevolucaoMercadoriaAssistente;

// What the re-billing order window tells the order record's save checks (its defaults stand
// when no window is open on the record).
struct TDigitacaoPedidoDevolucao {
  std::string vFiltro_digitacao_pedido;  // "E" sales teams, "R" sales regions
  int especie_pagamento_cliente = 0;     // 1: charge kinds chosen by client
  bool tabelaPrecoHabilitada = true;     // the price-table search button is enabled
  int visualizarPedidos = 0;             // the user sees every sales region
  std::function<void()> FocaEquipeVenda;
};

// The re-billing order step: types a new order on the wizard's Q_Pedido. Installed by the
// order window's unit; without one the step only moves on.
using TDigitaPedidoDevolucao = std::function<void(TF_DevolucaoMercadoriaAssistente& assistente)>;
TDigitaPedidoDevolucao SetDigitaPedidoDevolucao(TDigitaPedidoDevolucao digita);

class TF_DevolucaoMercadoriaAssistente : public vcl::TForm {
  VCL_CLASS(TF_DevolucaoMercadoriaAssistente, vcl::TForm)
 public:
  explicit TF_DevolucaoMercadoriaAssistente(vcl::TComponent* AOwner);
  ~TF_DevolucaoMercadoriaAssistente() override;

  // Set by the returns window before showing; kept valid while the wizard is open.
  ContextoDevolucao* Contexto = nullptr;

  std::string tipo_devolucao;  // "D", "B", "Q", "R" or "O"
  double sequencial_pedido_abatimento = 0;
  double pedido = 0;        // the re-billing order
  double gerou_titulo = 0;  // the payable just created
  bool titulo_devolucao = false;
  bool atualiza_item = false;
  int v_controla_numeracao_pedido = 0;

  data::TQuery* Q_Pedido;  // the re-billing order record
  data::TDataSource* DS_Pedido;
  data::TUpdateSQL* UPD_Pedido;
  data::TQuery* I_OcorrenciaPedido;
  TDigitacaoPedidoDevolucao Digitacao;
  data::TQuery* Q_PedidoAgrupado;
  data::TQuery* Q_ValidaPedido;
  data::TQuery* Q_Verifica_Categoria;
  data::TStoredProc* StoredProc1;

  vcl::TImage* Image1;
  vcl::TPanel* Notebook1;
  vcl::TPanel* Pagina0;   // update of the returned order
  vcl::TPanel* Pagina1;   // instruction
  vcl::TPanel* Pagina4;   // new order
  vcl::TPanel* Pagina5;   // chosen instruction
  vcl::TPanel* Pagina6;   // reason
  vcl::TPanel* Pagina7;   // receivable
  vcl::TPanel* Pagina8;   // export
  vcl::TPanel* Pagina9;   // classification
  vcl::TPanel* Pagina10;  // abatement order
  vcl::TPanel* Pagina11;  // re-billing choice

  vcl::TSpeedButton* B_GerarPedido;
  vcl::TSpeedButton* SpeedButton25;
  vcl::TSpeedButton* SpeedButton1;
  vcl::TSpeedButton* SpeedButton2;
  vcl::TSpeedButton* B_Instrucao;
  vcl::TSpeedButton* SpeedButton26;
  vcl::TSpeedButton* SpeedButton5;
  vcl::TSpeedButton* SpeedButton3;
  vcl::TSpeedButton* b_Pedido;
  vcl::TSpeedButton* SpeedButton27;
  vcl::TSpeedButton* SpeedButton16;
  vcl::TSpeedButton* SpeedButton15;
  vcl::TSpeedButton* SpeedButton4;
  vcl::TSpeedButton* SpeedButton30;
  vcl::TSpeedButton* SpeedButton11;
  vcl::TSpeedButton* SpeedButton8;
  vcl::TNumEdit* CurrencyEdit1;  // reason code
  vcl::TLabel* Label_Motivo;     // the reason's description
  vcl::TSpeedButton* SpeedButton17;
  vcl::TSpeedButton* SpeedButton21;
  vcl::TSpeedButton* SpeedButton14;
  vcl::TSpeedButton* SpeedButton13;
  vcl::TSpeedButton* SpeedButton20;
  vcl::TSpeedButton* SpeedButton31;
  vcl::TSpeedButton* SpeedButton19;
  vcl::TSpeedButton* SpeedButton18;
  vcl::TSpeedButton* SpeedButton22;
  vcl::TSpeedButton* b_ExpManual;
  vcl::TSpeedButton* SpeedButton32;
  vcl::TSpeedButton* SpeedButton24;
  vcl::TSpeedButton* SpeedButton23;
  vcl::TSpeedButton* SpeedButton33;
  vcl::TSpeedButton* SpeedButton37;
  vcl::TSpeedButton* SpeedButton36;
  vcl::TSpeedButton* SpeedButton35;
  vcl::TSpeedButton* SpeedButton34;
  vcl::TNumEdit* CurrencyEdit2;  // the other sale's order (kind 8)
  vcl::TSpeedButton* SpeedButton38;
  vcl::TSpeedButton* SpeedButton41;
  vcl::TSpeedButton* SpeedButton40;
  vcl::TSpeedButton* SpeedButton39;
  vcl::TRadioGroup* cxRadioGroup1;  // "Instrução" 0, "Título a Pagar" 1
  vcl::TSpeedButton* SpeedButton44;
  vcl::TSpeedButton* SpeedButton43;
  vcl::TSpeedButton* SpeedButton42;

  // The re-billing order record: numbering and defaults of a new header, and the checks of
  // every post.
  void Q_PedidoAfterInsert(data::TDataSet& DataSet);
  void Q_PedidoBeforePost(data::TDataSet& DataSet);
  // The company's order sequence (PARAMETROS.sq_pedido, "ZELTA_Ven.SQ_Pedido" when unset).
  std::string SequenciaPedido();

  // The page shown.
  vcl::TPanel* PaginaAtiva() const { return ativa_; }
  void MostraPagina(vcl::TPanel* pagina);

  void FormShow(vcl::TObject* Sender);
  // Reason page.
  void CurrencyEdit1Exit(vcl::TObject* Sender);
  void SpeedButton17Click(vcl::TObject* Sender);
  void SpeedButton21Click(vcl::TObject* Sender);
  void SpeedButton14Click(vcl::TObject* Sender);
  // Abatement order page.
  void CurrencyEdit2Exit(vcl::TObject* Sender);
  void SpeedButton38Click(vcl::TObject* Sender);
  void SpeedButton39Click(vcl::TObject* Sender);
  void SpeedButton40Click(vcl::TObject* Sender);
  // Update page.
  void B_GerarPedidoClick(vcl::TObject* Sender);
  void SpeedButton1Click(vcl::TObject* Sender);
  void SpeedButton2Click(vcl::TObject* Sender);
  // Instruction, chosen-instruction and classification pages.
  void B_InstrucaoClick(vcl::TObject* Sender);
  void SpeedButton5Click(vcl::TObject* Sender);
  void SpeedButton3Click(vcl::TObject* Sender);
  void ConcluirClick(vcl::TObject* Sender);  // SpeedButton8, SpeedButton34, SpeedButton18
  void SpeedButton37Click(vcl::TObject* Sender);
  // Receivable page.
  void SpeedButton20Click(vcl::TObject* Sender);
  void SpeedButton19Click(vcl::TObject* Sender);
  // New order and export pages.
  void b_PedidoClick(vcl::TObject* Sender);
  void SpeedButton16Click(vcl::TObject* Sender);
  void SpeedButton15Click(vcl::TObject* Sender);
  void SpeedButton22Click(vcl::TObject* Sender);
  void b_ExpManualClick(vcl::TObject* Sender);
  void SpeedButton24Click(vcl::TObject* Sender);
  void SpeedButton23Click(vcl::TObject* Sender);
  // Re-billing choice page.
  void SpeedButton42Click(vcl::TObject* Sender);
  void SpeedButton43Click(vcl::TObject* Sender);
  // Cancel: every page's but the reason page's asks first.
  void SpeedButton25Click(vcl::TObject* Sender);
  void SpeedButton13Click(vcl::TObject* Sender);

  // The order whose titles the instruction lists and whose invoice the header carries.
  double PedidoTitulos();
  double NotaCabecalho();
  // The return-type letter for the context.
  std::string LetraDevolucao() const;
  // The instruction code column the instruction step pre-fills; empty when none.
  std::string ColunaInstrucaoPreenchida() const;

 private:
  vcl::TSpeedButton* Botao(vcl::TPanel* pagina, const std::string& nome, const std::string& texto,
                           int x, int y, int largura);
  vcl::TPanel* Pagina(const std::string& nome, std::initializer_list<const char*> textos);
  void Conclui();
  // Creates the payable in return mode; true when one was saved and linked to the return.
  bool PassoTituloPagar();
  // The distribution order and invoice of a grouped order (false: no row).
  bool LePedidoAgrupado(double& pedidoDistribuicao, double& notaDistribuicao);
  double Representante();
  int Tipo() const;
  void MontaPedido();
  vcl::TPanel* ativa_ = nullptr;
};

extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;
