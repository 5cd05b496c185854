#pragma once
// The sales order list: the orders of one company and period with their items one level below,
// the filter panel and search, the new-order defaults and the header rules run when the order
// detail window saves the current row of this list's dataset.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frame/forms/C_EntryGrid5.h"
#include "orders/entry/PesquisaPedido.h"
#include "platform/vcl/cxGrid.h"

class TF_DigitacaoPedidoDetalhe;

class TF_DigitacaoPedido : public TF_EntryGrid5 {
  VCL_CLASS(TF_DigitacaoPedido, TF_EntryGrid5)
 public:
  explicit TF_DigitacaoPedido(vcl::TComponent* AOwner);
  ~TF_DigitacaoPedido() override;

  // Filter panel
  vcl::TPanel* pnTop;
  vcl::TComboBox* ComboEmpresa;  // item data: the company code
  vcl::TLabel* lblPeriodo;
  vcl::TComboBox* ComboPeriodo;
  vcl::TPanel* pnData;
  vcl::TDateTimePicker* Data;
  vcl::TLabel* lblA;
  vcl::TDateTimePicker* DataFinal;
  vcl::TComboBox* ComboTipoData;
  vcl::TComboBox* ComboCampo;
  vcl::TComboBox* ComboOperador;
  vcl::TEdit* Word_Search;
  vcl::TPanel* pnPesqCliente;
  vcl::TLabel* lbCliente;
  vcl::TPanel* pnPesqEquipeVendas;
  vcl::TLabel* lbEquipeVendas;
  vcl::TPanel* pnPesqRegiaoVenda;
  vcl::TLabel* lbRegiaoVenda;
  vcl::TPanel* pnl_aguardando_liberacao_preco;
  vcl::TCheckBox* cb_somente_aguardando_liberacao;
  vcl::TGroupBox* gbSituacoes;
  vcl::TCheckBox* cbSituacoes;
  vcl::TCheckBox* cbIncompletos;
  vcl::TCheckBox* cbPendentes;
  vcl::TCheckBox* cbAprovados;
  vcl::TCheckBox* cbEmExpedicao;
  vcl::TCheckBox* cbFaturados;
  vcl::TCheckBox* cbCancelados;
  vcl::TCheckBox* cbReprovados;
  vcl::TCheckBox* cbExpedidos;
  vcl::TButton* cxButton1;  // saves the filter preferences
  vcl::TLabel* lblEqpVenda;  // on a panel never shown; caption "-"

  // Grid
  vcl::TcxGrid* grd_Pedido;
  vcl::TcxGridDBBandedTableView* view_Pedido;
  vcl::TcxGridDBTableView* view_ItemPedido;
  vcl::TcxGridDBColumn* colSeleciona;

  // Bottom
  vcl::TPanel* pnlBottom;
  vcl::TButton* b_SelecionarTodos;
  vcl::TButton* b_DesmarcarTodos;
  vcl::TButton* b_InverterSelecao;
  vcl::TButton* btnExportaExcel;
  vcl::TButton* b_Expandir;
  vcl::TButton* b_Retrair;
  vcl::TPanel* Panel1;
  vcl::TButton* B_Carregamento;
  vcl::TButton* B_Cancela;
  vcl::TButton* B_MoverPedido;
  vcl::TMenuItem* Localiza1;
  vcl::TMenuItem* Estoque1;

  data::TQuery* Q_Empresa;
  data::TQuery* Q_Parametros;
  data::TQuery* Q_VerificaPermissao;
  data::TQuery* Q_ItemPedido;
  data::TDataSource* DS_ItemPedido;

  std::string SqlItemPedido;
  std::string MainTableOriginal;
  std::string Log;
  std::string vFiltro_digitacao_pedido;
  int v_controla_numeracao_pedido = 0;
  std::string vCalculoFaturamento;
  int vGerarRomaneioPedido = 0;
  bool vSelecao = false;
  bool validarGravacaoPedido = true;
  bool novo = false;
  bool altera = false;
  double codigo_agente = 0;
  std::string origem;
  bool vExibirQtdeNegociadaMixProduto = false;
  bool vQtdeNegociadaPorItem = false;
  bool ProcessoSimplificadoExpedicaoManual = false;
  bool ChamadaTelaDetalhe = false;
  // The detail window that edits this list's current row while it is open.
  TF_DigitacaoPedidoDetalhe* Detalhe = nullptr;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormDestroy(vcl::TObject* Sender) override;
  void B_LocalizaClick(vcl::TObject* Sender) override;
  void B_AlteraClick(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender);
  void B_PrintClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender);
  void B_MoverPedidoClick(vcl::TObject* Sender);
  void Cancela_Pedido(double pedido);
  void verificaPedidoTemRoteirizador(double empresa, double pedido);
  double idRoteirizador = 0, idRoteirizadorPedido = 0;

  // The windows the list opens once its checks pass: the cancellation reason dialog (with the
  // order's key), the move dialog (undoing a move or not) and the order report, which prints the
  // orders listed under key 2 of ZELTA.CLAUSULA_IN. Set by the windows that provide them; while
  // one is missing its button stays disabled.
  static std::function<void(double pedido)> DialogoCancelamento;
  static std::function<void(TF_DigitacaoPedido& lista, bool desfazer)> DialogoMover;
  static std::function<void(TF_DigitacaoPedido& lista)> RelatorioPedidos;

  // The list company (ComboEmpresa's key).
  std::int64_t EmpresaLista() const;
  std::string EqpVenda() const;
  std::string RegVenda() const;
  void BuscaPermissaoUsuario();
  void setFiltroDigitacaoPedido(const std::string& filtro) { vFiltro_digitacao_pedido = filtro; }
  void habilitarFiltrosPeriodo(bool habilitar);
  void verificaTodasSituacoes();
  void marcarSelecao(int valor);
  void inverterSelecao();
  int contarSelecionados() const;
  void reabrirPedidos();
  void ComboCampoCloseUp();
  void ComboPeriodoCloseUp();
  void Word_SearchExit();
  void Word_SearchKeyDown(vcl::TObject* Sender, std::uint16_t& Key, vcl::TShiftState Shift);
  void cxButton1Click();

  // Bookkeeping of the order row (defaults, reserved invoice number, business days, audit).
  void MainTableAfterInsert();
  void geraRegistroNumeroReservado();
  rtl::TDateTime somarDiasUteis(int dias, rtl::TDateTime data);
  void verificaPedidoPedentes();
  void verificaPedidoEntregaFutura();
  void Registra_Log_Zelta(std::string& log, const std::string& acao, const std::string& form);
  // The numbering occurrence of a new order, written inside the order's save.
  void GravaOcorrenciaNumeracao();
  // Header rules on save.
  void MainTableBeforePost();
  void MainTableAfterPost();
  // The client's situation at the taxpayer registry: "H", "B" (blocked, recorded in its block
  // history) or "N" (not consulted); every answer recorded among its occurrences.
  std::string consultarSituacaoClienteSefaz(double cliente, double empresa);
  // The remittance client's situation of the current order into SITUACAO_SEFAZ_REMESSA.
  void ConsultaClienteNotaRemessaSituacaoSEFAZ();
  // Load building from the list: the freight check of a load, the defaulting-client check with
  // who answers for the order and when, and "&Gerar Romaneio".
  std::string usuarioInclusaoRomaneio;
  rtl::TDateTime dataInclusaoRomaneio{};
  bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio);
  bool validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente);
  // The same with the client's earliest overdue due date already read (none: not overdue).
  bool confirmaClienteInadimplenteRomaneio(double codigoCliente,
                                           const std::optional<rtl::TDateTime>& vencimento);
  void B_CarregamentoClick(vcl::TObject* Sender);
  // Deletion operations: each in one transaction of its own.
  void excluiPedido(std::int64_t empresa, std::int64_t pedido);
  void excluiIntegracao(std::int64_t empresa, std::int64_t pedido);

 private:
  void MontaFiltro();
  void MontaGrade();
  void MontaRodape();
  void MainTableAfterOpen();
  void MainTableAfterScroll();
  void FocusedRecordChanged();
  void carregarItensPedidos();
  void AbreDetalhe(bool paraNovo);
  pedidos::TFiltroPedidos Filtro() const;
  std::array<vcl::TCheckBox*, 8> CaixasSituacao() const;
  void AtualizaCancela();
  bool ocorrenciaPendente_ = false;
  // While one search runs: the rights it read, and the order whose move it already asked
  // about (the open, the items' reload and the search each land on the first row again).
  bool emPesquisa_ = false;
  rtl::Variant movidoPerguntado_;
};

// The module-wide list instance (null when none).
extern TF_DigitacaoPedido* F_DigitacaoPedido;
