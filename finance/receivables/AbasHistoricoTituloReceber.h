#pragma once
// The history tabs of a receivable title: receipts and their summary by currency, the
// negotiation border, conversions, the credit-bureau notice, agents' commissions, cancelled
// write-offs, profit and loss, cooperative observations and the collection comments. The
// tabs are added to the page control of the window that hosts them, in that window's tab
// order, and read the title from the receivables list's current row (its data source).
#include <functional>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Acompanhamento_Titulo_Receber;

// Who may delete a collection comment (the company's sales parameters and whether the user is
// one of its collection users).
struct TDireitoExclusaoComentario {
  bool PermiteUsuarioExcluir = false;  // BO_PERMITE_USUARIO_EXCLUIR = 1
  bool PermiteOutrosExcluir = false;   // BO_PERMITE_OUTROS_EXCLUIR = 1
  bool UsuarioCobranca = false;        // listed in PARAMETROS_USUARIO_COBRANCA
};
bool PodeExcluirComentario(const TDireitoExclusaoComentario& direito, const std::string& autor,
                           const std::string& usuario);

class TAbasHistoricoTituloReceber : public vcl::TComponent {
  VCL_CLASS(TAbasHistoricoTituloReceber, vcl::TComponent)
 public:
  // Adds the sheets to PageControl1 (after the sheets it already has); their controls are
  // owned by `dono`. `titulo` is the receivables list's data source (field CHAVE and the
  // title's columns).
  TAbasHistoricoTituloReceber(vcl::TForm* dono, vcl::TPageControl* PageControl1,
                              data::TDataSource* titulo);
  ~TAbasHistoricoTituloReceber() override;

  // Every show of the title (also headless): reopens receipts, border, observations and the
  // receipt summary, sets which tabs are visible, lays out the summary and creates the
  // follow-up dialog.
  void Exibe();
  // The tab change: reopens the queries of the tab that became active.
  void MudaAba();
  // The title's save posts and applies the observation rows (before the title is posted).
  void AntesGravar();
  // After the title's save: the observation cache is committed.
  void DepoisGravar();
  // The window closes: the summary captions go back to their plain texts and the title's
  // read-only queries close.
  void Fecha();
  // Opens the commission and cancelled write-off lists bound to the list's row (the list calls
  // this when its query opens).
  void AbreConsultasTitulo();
  // The title has rows in its receipt history.
  bool TemHistoricoRecebimento() const;

  // Set by the host: whether it runs inside a return, and how a title being inserted is saved
  // and put back in edit state before an observation is added.
  std::function<bool()> DentroDevolucao;
  std::function<void()> GravaTituloNovo;

  vcl::TForm* Dono() const { return dono_; }

  // Sheets, in page order.
  vcl::TTabSheet* TabSheet4;     // "Negociação"
  vcl::TTabSheet* TabSheet2;     // "Histórico Recebimento"
  vcl::TTabSheet* TabConversao;  // "Conversão"
  vcl::TTabSheet* TabSerasa;     // "Serasa/PEFIN"
  vcl::TTabSheet* TabSheet7;     // "Lucros e Perdas"
  vcl::TTabSheet* TabSheet3;     // "Observações"
  vcl::TTabSheet* TabSheet6;     // "Comentários"
  vcl::TTabSheet* TabSheet8;     // "Comissão"
  vcl::TTabSheet* TabSheet9;     // "Hist. Cancelamento Baixa"

  data::TQuery* Q_Baixa;
  data::TDataSource* DS_Baixa;
  data::TQuery* Q_ConfiguracaoMoeda;
  data::TQuery* Q_Resumo;
  data::TDataSource* DS_Resumo;
  data::TQuery* Q_Bordero;
  data::TDataSource* DS_Bordero;
  data::TQuery* Q_Conversao;
  data::TQuery* Q_Origem;
  data::TDataSource* DS_Origem;
  data::TQuery* Q_Destino;
  data::TDataSource* DS_Destino;
  data::TQuery* Q_OrigemSerasa;
  data::TDataSource* DS_OrigemSerasa;
  data::TQuery* Q_BoletoSerasa;
  data::TUpdateSQL* Upd_BoletoSerasa;
  data::TDataSource* DS_BoletoSerasa;
  data::TQuery* Q_Comissao;
  data::TDataSource* DS_Comissao;
  data::TQuery* Q_Comissao_Transferida;
  data::TQuery* Q_HistCancelamentoBaixa;
  data::TDataSource* DS_HistCancelamentoBaixa;
  data::TQuery* Q_Observacao;
  data::TUpdateSQL* Upd_Observacao;
  data::TDataSource* DS_Observacao;
  data::TQuery* Q_Comentario;
  data::TUpdateSQL* Upd_Comentario;
  data::TDataSource* Ds_Comentario;
  data::TQuery* QParametroVenda;
  data::TQuery* Q_Indice;  // the currencies of the profit-and-loss choice
  data::TDataSource* DS_Indice;

  // "Histórico Recebimento" and its summary.
  vcl::TDBGrid* DBGrid_Baixa;
  vcl::TPanel* Panel_Resumo;
  vcl::TPanel* Panel_MoedaNacional;
  vcl::TLabel* Label_MoedaNacional;
  vcl::TDBText* DBText_LiquidoNacional;
  vcl::TPanel* Panel_Cotacao;
  vcl::TDBText* DBText_Cotacao;
  vcl::TPanel* Panel_MoedaEstrangeira;
  vcl::TLabel* Label_MoedaEstrangeira;
  vcl::TLabel* Label_Liquidado1;
  vcl::TDBText* DBText_Liquidado1;
  vcl::TDBText* DBText_Dolar1;
  vcl::TLabel* Label_Liquidado2;
  vcl::TDBText* DBText_Liquidado2;
  vcl::TDBText* DBText_Dolar2;
  // "Negociação".
  vcl::TRadioButton* RB_Banco;
  vcl::TRadioButton* RB_Factoring;
  vcl::TDBCheckBox* DBCheckBox_RetornadoCarteira;
  // "Conversão".
  vcl::TDBGrid* DBGrid_Origem;
  vcl::TDBGrid* DBGrid_Destino;
  vcl::TLabel* Label_TotalOrigem;
  vcl::TLabel* Label_TotalDestino;
  // "Serasa/PEFIN".
  vcl::TDBGrid* DBGrid_OrigemSerasa;
  vcl::TButton* btnVisualizaBoletoSerasa;
  // "Lucros e Perdas".
  vcl::TDBDateEdit* DBDateEdit_DataLucroPerda;
  vcl::TDBEdit* DBEdit_ValorLucroPerda;
  vcl::TDBLookupComboBox* DBLookup_IndiceLucroPerda;
  // "Observações".
  vcl::TDBGrid* DBGrid_Observacao;
  vcl::TButton* b_add_pagar;
  vcl::TButton* b_modifica_pagar;
  vcl::TButton* b_exclui_pagar;
  // "Comentários".
  vcl::TDBGrid* DBGrid_Comentario;
  vcl::TButton* b_add_adiciona;
  vcl::TButton* b_Mod_Comentario;
  vcl::TButton* b_Del_comentario;
  // "Comissão".
  vcl::TDBGrid* DBGrid_Comissao;
  vcl::TPanel* Panel_ComissaoTransferida;
  vcl::TLabel* Label_ComissaoTransferida;
  vcl::TMemo* Memo_ComissaoTransferida;
  // "Hist. Cancelamento Baixa".
  vcl::TDBGrid* DBGrid_HistCancelamentoBaixa;

  void b_add_pagarClick(vcl::TObject* Sender);
  void b_modifica_pagarClick(vcl::TObject* Sender);
  void b_exclui_pagarClick(vcl::TObject* Sender);
  void b_add_adicionaClick(vcl::TObject* Sender);
  void b_Mod_ComentarioClick(vcl::TObject* Sender);
  void b_Del_comentarioClick(vcl::TObject* Sender);
  void DBLookup_IndiceLucroPerdaExit(vcl::TObject* Sender);

 private:
  data::TDataSet& Titulo() const;
  rtl::Variant Chave() const;
  void MontaRecebimentos();
  void MontaNegociacao();
  void MontaConversao();
  void MontaSerasa();
  void MontaLucrosPerdas();
  void MontaObservacoes();
  void MontaComentarios();
  void MontaComissao();
  void MontaCancelamentos();
  void AbreResumo();
  void MontaResumo();
  void MarcaNegociacao();
  void AbreConversao();
  void AbreComissaoTransferida();
  void RecolheComissaoTransferida();
  void ZeraCotacaoLiquidado();
  void AbreComentarios();

  vcl::TForm* dono_;
  vcl::TPageControl* paginas_;
  data::TDataSource* titulo_;
  // The currencies of the summary: the configured symbols and the receipt currencies.
  rtl::Variant moedaInternacional1_, moedaInternacional2_;
};
