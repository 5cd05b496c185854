#pragma once
// The billing main window: the company and billing day on top, and five tabs:
// the expedition of single orders and the editing of loads (companies with
// simplified manual expedition), the list of loads to bill with its commands,
// the MDF-e list and the consultation of issued NF-e. The load billing detail,
// the weight check and the billing run work on its load list Q_Romaneio, its
// parameters Q_Parametros and its flags: the detail through IFaturamentoDoDetalhe,
// the weight check and the run through F_Faturamento.
#include <cstdint>
#include <string>
#include <vector>

#include "billing/detail/DetalheRomaneio.h"
#include "billing/run/DocumentosPainel.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "billing/run/ValidacaoRomaneio.h"
#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"

class TF_Faturamento : public TF_Single_Form,
                       public IFaturamentoDoDetalhe,
                       public IRomaneiosDoPainel {
  VCL_CLASS(TF_Faturamento, TF_Single_Form)
 public:
  explicit TF_Faturamento(vcl::TComponent* AOwner);

  // ---- what the load billing detail uses of this window
  data::TDataSource* FonteRomaneio() const override { return DS_Romaneio; }
  data::TQuery* Parametros() const override { return Q_Parametros; }
  data::TQuery* Empresas() const override { return Q_Empresa; }
  std::string SqlGravaRomaneio() const override;
  bool Frete() const override { return frete; }
  void DefineFrete(bool v) override { frete = v; }
  bool GravaRomaneio() const override { return grava_romaneio; }
  void DefineGravaRomaneio(bool v) override { grava_romaneio = v; }
  void DefineGravandoFreteRomaneio(bool v) override { GravandoFreteRomaneio = v; }
  bool CobraFreteDoCliente(double romaneio) override { return cobrarFreteCliente(romaneio); }
  // ---- "Exibir Notas" of the dashboard's document list
  void ExibeRomaneiosDoPainel(const rtl::Variant& menor, const rtl::Variant& maior) override;

  // ---- tool bar and menu
  vcl::TSpeedButton* B_Localiza;
  vcl::TSpeedButton* b_frete;
  vcl::TSpeedButton* b_distribuir;
  vcl::TSpeedButton* b_ordem_entrega;
  vcl::TMenuItem* ExecutaConsulta1;
  vcl::TMenuItem* Faturar1;
  vcl::TMenuItem* Pedidos1;
  vcl::TMenuItem* eDoc1;
  vcl::TMenuItem* Fechamento1;
  vcl::TMenuItem* Frete1;
  vcl::TTimer* Timer1;

  // ---- top panel
  vcl::TPanel* pnlTopo;
  vcl::TLabel* lblEmpresa;
  vcl::TDBLookupComboBox* combo_empresas;
  vcl::TPanel* pnlDataFaturamento;  // without billing-day control
  vcl::TcxDateEdit* AdrockDateTimeEdit3;
  vcl::TGroupBox* pnlControleDataFaturamento;  // with it
  vcl::TcxDateEdit* AdrockDateTimeEdit3_new;
  vcl::TLabel* lblSituacaoDia;
  vcl::TButton* btn_abrir;
  vcl::TButton* btn_Fechar;
  vcl::TButton* btnAtualizar;
  vcl::TLabel* lblAbertura;
  vcl::TLabel* lblFechamento;
  vcl::TGroupBox* gbPainel;  // the NF-e count dashboard of the day
  data::TQuery* Q_Painel;
  // The list of the documents behind a dashboard count (its letter: "F", "A", "DI", ...).
  void AbreDocumentosPainel(const std::string& letra);

  vcl::TPageControl* pgcPrincipal;
  vcl::TTabSheet* tbsExpedicao;
  vcl::TTabSheet* tbsRomaneio;
  vcl::TTabSheet* tbsFaturamento;
  vcl::TTabSheet* tbsMDFe;
  vcl::TTabSheet* tbsConsulta;

  // ---- MDF-e tab: loads of a period with their MDF-e, its generation and the manager
  vcl::TComboBox* comboPeriodoMDfe;
  vcl::TPanel* pnDataMDFe;
  vcl::TcxDateEdit* DataIniMDFe;
  vcl::TcxDateEdit* DataFimMDFe;
  vcl::TCheckBox* cbSemMDFe;
  vcl::TCheckBox* cbMDFeAbertos;
  vcl::TCheckBox* cbMDFeEmitidos;
  vcl::TCheckBox* cbMDFeDenegados;
  vcl::TCheckBox* cbMDFeCancelados;
  vcl::TCheckBox* cbMDFeEncerrados;
  vcl::TButton* btnGerarMDFe;
  vcl::TButton* b_eDocMDFe;
  vcl::TcxGrid* grdMDFe;
  vcl::TcxGridDBTableView* grdMDFeDBTableView1;
  data::TQuery* Q_MDFe;
  data::TDataSource* DS_MDFe;
  void comboPeriodoMDfeCloseUp();
  void AtualizaMDFe();
  std::vector<std::int64_t> RomaneiosMarcadosMDFe();
  void btnGerarMDFeClick(vcl::TObject* Sender);
  void b_eDocMDFeClick(vcl::TObject* Sender);

  // ---- consultation tab: issued NF-e of a period by situation, XML export
  vcl::TcxDateEdit* dtInicialConsulta;
  vcl::TcxDateEdit* dtFinalConsulta;
  vcl::TCheckBox* cbAutorizadasConsulta;
  vcl::TCheckBox* cbCanceladasConsulta;
  vcl::TCheckBox* cbDenegadasConsulta;
  vcl::TSpeedButton* btnSelecionarTodosConsulta;
  vcl::TSpeedButton* btnDesmarcarTodosConsulta;
  vcl::TSpeedButton* btnInverterSelecaoConsulta;
  vcl::TButton* btnXMLConsulta;
  vcl::TButton* cxButton7;  // DANFE
  vcl::TcxGrid* gridConsulta;
  vcl::TcxGridDBTableView* gridConsultaDBTableView1;
  data::TQuery* Q_ConsultaNFe;
  data::TDataSource* DS_ConsultaNFe;
  // The consultation tab's refresh; the list timer's keeps the list as it is.
  void AtualizaConsulta(bool peloTimer);
  void SelecaoConsulta(int modo);  // 0 all, 1 none, 2 invert
  std::vector<std::int64_t> NotasMarcadasConsulta();
  void btnXMLConsultaClick(vcl::TObject* Sender);
  void cxButton7Click(vcl::TObject* Sender);
  // The ticked invoices' XML or DANFE to a folder the clerk chooses.
  void ExportaConsulta(bool danfe);

  // ---- billing tab
  vcl::TComboBox* ComboPeriodo;
  vcl::TPanel* pnlPeriodo;
  vcl::TcxDateEdit* DataInicial;
  vcl::TcxDateEdit* DataFinal;
  vcl::TCheckBox* cbPendentes;
  vcl::TCheckBox* cbAptosFaturar;
  vcl::TCheckBox* cbFaturados;
  vcl::TCheckBox* cbAutorizados;
  vcl::TSpeedButton* b_SelecionarTodos;
  vcl::TSpeedButton* b_DesmarcarTodos;
  vcl::TSpeedButton* b_InverterSelecao;
  vcl::TcxGrid* cxGrid1;
  vcl::TcxGridDBTableView* cxGrid1DBTableView1;
  vcl::TcxGridDBColumn* cxRomaneio;  // the tick column
  vcl::TcxGridDBColumn* Romaneio;    // the load number
  vcl::TGroupBox* gbObservacoes;
  vcl::TDBGrid* grdObservacoes;
  vcl::TPanel* pnlBotoesFuncoes;
  vcl::TLabel* LblMensagem;
  vcl::TButton* b_Pedidos;
  vcl::TButton* b_fechamento;
  vcl::TButton* b_faturar;
  vcl::TButton* b_eDoc;
  vcl::TButton* b_Agrupar;
  vcl::TButton* b_Monitoramento;
  vcl::TButton* b_MultiCTe;

  // ---- expedition tab
  vcl::TEdit* edtPedidoExpedicao;
  vcl::TSpeedButton* btnLocalizaPedidos;
  vcl::TcxGrid* cxGridExpedicao;
  vcl::TcxGridDBBandedTableView* viewPedidoExpedicao;
  vcl::TLabel* lblTotaisExpedicao;
  vcl::TButton* btnConcluirExpedicao;
  vcl::TButton* btnEditarPedido;

  // ---- load editing tab
  vcl::TPanel* pnlPedidosExpedidos;
  vcl::TcxGrid* cxGridPedidosExpedidos;
  vcl::TcxGridDBTableView* viewPedidosExpedidos;
  vcl::TSpeedButton* SpeedButton4;  // all, none, invert of the expedited orders
  vcl::TSpeedButton* SpeedButton5;
  vcl::TSpeedButton* SpeedButton6;
  vcl::TButton* btnAdicionar;
  vcl::TButton* btnRemover;
  vcl::TLabel* lblNumeroRomaneio;
  vcl::TEdit* edtRomaneio;
  vcl::TDBLookupComboBox* ComboRomaneio;
  vcl::TButton* btnGravaRomaneio;
  vcl::TButton* btnCancelaRomaneio;
  vcl::TSpeedButton* SpeedButton3;  // all, none, invert of the load's orders
  vcl::TSpeedButton* SpeedButton7;
  vcl::TSpeedButton* SpeedButton8;
  vcl::TSpeedButton* btnOrdemUp;
  vcl::TSpeedButton* btnOrdemDown;
  vcl::TcxGrid* cxGridRomaneio;
  vcl::TcxGridDBTableView* viewRomaneio;
  vcl::TLabel* lblTotaisRomaneio;
  vcl::TPageControl* pgcRomaneio;
  vcl::TTabSheet* tbsDadosRomaneio;
  vcl::TTabSheet* tbsTransporte;
  vcl::TDBDateEdit* edtDataRomaneio;
  vcl::TDBLookupComboBox* cbModalidadeFrete;
  vcl::TDBDateEdit* edtDataSaida;
  vcl::TDBEdit* edtLacre;
  vcl::TDBEdit* edtHorarioLacre;
  vcl::TDBMemo* mmObservacoes;
  vcl::TDBEdit* edtPlaca;
  vcl::TDBLookupComboBox* cbUfPlaca;
  vcl::TDBEdit* edtTransportadora;
  vcl::TDBEdit* edtNomeTransportadora;
  vcl::TSpeedButton* b_transportadora;
  vcl::TDBEdit* edtVeiculo;
  vcl::TDBEdit* edtDescricaoVeiculo;
  vcl::TSpeedButton* b_veiculo;
  vcl::TDBEdit* edtMotorista;
  vcl::TDBEdit* edtNomeMotorista;
  vcl::TSpeedButton* b_motorista;
  vcl::TDBEdit* edtEntregador;
  vcl::TDBEdit* edtNomeEntregador;
  vcl::TSpeedButton* b_entregador;
  vcl::TDBEdit* edtEntregador2;
  vcl::TDBEdit* edtNomeEntregador2;
  vcl::TSpeedButton* b_entregador2;

  // ---- datasets
  data::TQuery* Q_Empresa;
  data::TQuery* Q_Parametros;
  data::TQuery* Q_Romaneio;
  data::TUpdateSQL* Upd_Romaneio;
  data::TQuery* Q_ObservacaoFaturamento;
  data::TQuery* Q_ControleDataFaturamento;
  data::TQuery* Q_Pesagem;
  data::TQuery* Q_PesoRomaneios;
  data::TQuery* Q_PesoTipoFrota;
  data::TQuery* Q_Pedido;
  data::TQuery* Q_Item_Pedido;
  data::TUpdateSQL* Upd_Item_Pedido;
  data::TQuery* Q_PedidosExpedidos;
  data::TMemoryTable* Q_RomaneioTMP;
  data::TMemoryTable* Q_Pedido_RomaneioTMP;
  data::TQuery* Q_RomaneiosNaoFaturados;
  data::TQuery* Q_BuscaRomaneio;
  data::TQuery* Q_BuscaPedidosRomaneio;
  data::TQuery* Q_ModalidadePadrao;
  data::TQuery* Q_UF;
  // the billing run's
  data::TQuery* Q_ItemPedidoExportacao;
  data::TQuery* Q_ValidaPedidoSemLeitor;
  data::TQuery* Q_Distribuicao;
  data::TQuery* Q_ContaTipoParametroCR;
  data::TQuery* Q_ValidaRomaneio;
  data::TQuery* Q_Log_Zelta;
  data::TQuery* Q_Notas;                   // the slip step's invoices
  data::TQuery* Q_Documentos_Financeiros;  // and their companies and kinds
  data::TDataSource* DS_Empresa;
  data::TDataSource* DS_Romaneio;
  data::TDataSource* DS_ObservacaoFaturamento;
  data::TDataSource* DS_Pedido;
  data::TDataSource* DS_Item_Pedido;
  data::TDataSource* DS_PedidosExpedidos;
  data::TDataSource* DS_RomaneioTMP;
  data::TDataSource* DS_Pedido_RomaneioTMP;
  data::TDataSource* DS_RomaneiosNaoFaturados;
  data::TDataSource* DS_ModalidadePadrao;
  data::TDataSource* DS_UF;

  // ---- state other windows read and set
  double empresa = 0;
  std::string vRamoAtividade;
  int FparametroControleDataFaturamento = 0;
  bool ProcessoSimplificadoExpedicaoManual = false;
  std::string forma_faturamento, calculo_faturamento, Metodo_Faturamento, Calculo_Mora;
  double Utiliza_Liberacao_Romaneio = 0, utiliza_pedido_balcao = 0;
  std::string PedidosExpedidosSQL;
  bool grava_romaneio = false;
  bool frete = false;
  bool GravandoFreteRomaneio = false;
  bool distribuido = false;
  double transp_conhecimento_tr = 0;
  int vTimerAtivo = 0;
  int exibindoNotasPaineis() const { return FexibindoNotasPaineis; }
  void SetexibindoNotasPaineis(int v) { FexibindoNotasPaineis = v; }

  // ---- form
  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormDestroy(vcl::TObject* Sender) override;
  void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

  // ---- top panel, tabs and the list
  void combo_empresasCloseUp(vcl::TObject* Sender);
  void pgcPrincipalChange(vcl::TObject* Sender);
  void B_LocalizaClick(vcl::TObject* Sender);
  void ComboPeriodoCloseUp(vcl::TObject* Sender);
  void Timer1Timer(vcl::TObject* Sender);
  // The billing tab's refresh (the list, its remarks, the buttons and the dashboard).
  void AtualizaFaturamento();
  // Reopens the list and goes back to the load (0: the current one).
  void AtualizaListaRomaneios(double sequencialRomaneio = 0);
  // The load ticked again in the list just read (after its detail window).
  void RemarcaRomaneio(const rtl::Variant& romaneio);
  // The button state of the current load.
  void AtualizaBotoesRomaneio();
  // Ticked loads: rows of the grid whose tick is set.
  int QtdeRomaneiosSelecionados();
  void b_SelecionarTodosClick(vcl::TObject* Sender);
  void b_DesmarcarTodosClick(vcl::TObject* Sender);
  void b_InverterSelecaoClick(vcl::TObject* Sender);
  std::int64_t RetornaMaterial(std::int64_t produto);

  // ---- billing-day control and dashboard
  void AtualizaControleData();
  void AtualizaPainel();
  void btn_abrirClick(vcl::TObject* Sender);
  void btn_FecharClick(vcl::TObject* Sender);

  // ---- load closing and the bank-number range
  void b_fechamentoClick(vcl::TObject* Sender);
  void b_freteClick(vcl::TObject* Sender);
  bool RomaneioOrdemTransferenciaAbate(double sequencial_romaneio);
  bool cobrarFreteCliente(double sequencialRomaneio);
  bool AcabouFaixaNN(const rtl::Variant& CodigoBanco, const rtl::Variant& SeqContaCorrente);

  // ---- the billing run of one ticked load
  void b_faturarClick(vcl::TObject* Sender);
  // The ticked loads, checked alike, grouped in TF_Faturamento_Agrupar_Romaneios.
  void b_AgruparClick();
  // The ticked billed loads and their transshipment children in the e-document manager.
  void b_eDocClick(vcl::TObject* Sender);
  // The orders of the ticked load (TF_Faturamento_Detalhe).
  void b_PedidosClick();
  // Opens the distribution window the company's DISTRIBUICAO_ZAVARUDI names.
  void b_distribuirClick();
  // Delivery orders of a load range, previewed.
  void b_ordem_entregaClick();
  // The selection checks of the multi CT-e and trip-monitoring commands; the load they would
  // send (their windows are not in this version).
  std::int64_t b_MultiCTeClick();
  std::int64_t b_MonitoramentoClick();
  // The ticked loads in grid order, with their situation.
  std::vector<std::pair<std::int64_t, std::string>> RomaneiosMarcados();
  // The current load as the invoice builder works on it.
  TCargaNota CargaNota();
  // The run proper on the current row of Q_Romaneio.
  // False when the run stopped without billing (a refusal raises instead).
  bool faturar();
  void faturamentoAntecipado();
  // The advance billing of the load against the invoice, in one transaction, when the load is
  // still ready to bill; false, with nothing written, when it is not.
  bool FaturaAntecipadoSeApto(std::int64_t romaneio, double nota);
  int UtilizaICMSSTRet(double ARomaneio);
  bool VerificaICMSRetido(double ASequencial);
  bool ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa);
  void GeraLogZelta(double romaneio);
  void GravaDiferencaPeso(double diferenca, double idPesagem);
  void GeraArquivosFaturamento(double romaneio);
  void LimpaEnvioArquivoFaturamento(double romaneio);
  bool GeraMDFeAutomatico(double codigoEmpresa);
  // The slips and typeable lines of the load's invoices (keys 7 and 9 only while it runs).
  void GeraBoletosRomaneio(bool somenteLinhaDigitavel, double romaneio);
  bool BoletosHomologadosRomaneio();
  void NotificaWebhookFaturamento(const std::string& romaneio, const std::string& operacao);
  bool PossuiReclassificacao(double romaneio);
  // The billing date: of the billing-day control when it is on.
  rtl::TDateTime DataFaturamento() const;

  // ---- the list row's validation
  void Q_RomaneioBeforePost(data::TDataSet& DataSet);

  // ---- expedition tab
  void LocalizaPedidoExpedicao();
  void btnConcluirExpedicaoClick(vcl::TObject* Sender);

  // ---- load editing tab
  void ResetaRomaneio();
  void ComboRomaneioCloseUp(vcl::TObject* Sender);
  void btnAdicionarClick(vcl::TObject* Sender);
  void btnRemoverClick(vcl::TObject* Sender);
  void btnOrdemUpClick(vcl::TObject* Sender);
  void btnOrdemDownClick(vcl::TObject* Sender);
  void btnGravaRomaneioClick(vcl::TObject* Sender);
  void btnCancelaRomaneioClick(vcl::TObject* Sender);
  void ReconstroiPedidosExpedidos();
  // Value and weight as the grids of orders show them.
  static void FormataPedidos(data::TDataSet& pedidos);
  // The editing state of the load: on while it has orders.
  void HabilitaEdicaoRomaneio();

  // The clerk typed in a code edit of the transport page and left it.
  void edtTransportadoraExit(vcl::TObject* Sender);
  void edtVeiculoExit(vcl::TObject* Sender);
  void edtMotoristaExit(vcl::TObject* Sender);
  void edtEntregadorExit(vcl::TObject* Sender);
  void edtEntregador2Exit(vcl::TObject* Sender);
  void b_transportadoraClick(vcl::TObject* Sender);
  void b_veiculoClick(vcl::TObject* Sender);
  void b_motoristaClick(vcl::TObject* Sender);
  void b_entregadorClick(vcl::TObject* Sender);
  void b_entregador2Click(vcl::TObject* Sender);

 private:
  void MontaTopo();
  void MontaFaturamento();
  void MontaExpedicao();
  void MontaRomaneio();
  void MontaPaginasRomaneio();
  void ArrumaBotoesFuncoes();
  void MontaConsulta();
  void MontaMDFe();
  // Company of the chooser, or the current company for "<Todas>".
  void DerivaEmpresa();
  // The period of a list: a custom one must have both dates in order (otherwise the clerk is
  // told, sent back to the first date, the list closed and the action stopped); any other is
  // written into the two dates.
  void AplicaPeriodo(vcl::TComboBox* combo, vcl::TcxDateEdit* inicio, vcl::TcxDateEdit* fim,
                     data::TQuery* lista);
  std::int64_t EmpresaEscolhida() const;
  void ReabreParametros(std::int64_t codigo);
  std::string Parametro(const char* campo) const;
  void VisibilidadeIntegracoes();
  void LeDataFaturamento();
  void AtivaTimerSeAutomatico();
  void FocaPeriodo();
  // Shows a refusal and stops silently.
  [[noreturn]] void Para(const TMensagem& mensagem);
  void Selecao(int modo);  // 0 all, 1 none, 2 invert
  void LimpaExpedicao();
  bool ItemExpedicaoBeforePost(data::TDataSet& item);
  void FocaColunaExpedicao(const char* campo);
  void DefineCodigo(const char* campo, const rtl::Variant& valor);
  void RegraVeiculo();
  void RegraPessoa(const char* campoCodigo, const char* campoNome, const char* mensagem);
  // The search dialog of a code of the transport page; the chosen code goes through its rule.
  void PesquisaCodigo(vcl::TDBEdit* edit, const std::string& sql, const char* campo,
                      void (TF_Faturamento::*regra)(vcl::TObject*));
  bool CabecalhoEmEdicao() const;
  void EditaCabecalho();
  std::vector<std::int64_t> PedidosDoRomaneio();
  void RenumeraPedidos();
  bool LiberaClienteInadimplente(const rtl::Variant& cliente, const rtl::Variant& empresaPedido,
                                 std::string& usuario, rtl::TDateTime& data);
  void AtualizaTotaisRomaneio();
  void AtualizaTotaisExpedicao();
  void AjustaPainelPedidosExpedidos();
  void MarcaSelecaoGrade(vcl::TcxGridDBTableView* view, data::TDataSet& ds, const char* campo,
                         const char* chave, int modo);

  int FexibindoNotasPaineis = 0;
  std::vector<std::pair<vcl::TLabel*, std::string>> contagensPainel_;  // count text, its column
  int selecaoAntesEdicao_ = 0;
  bool fechandoCarregamento_ = false;
  std::string sequencial_romaneio;
  std::int64_t ordem_carregamento = 0;
  int qtde_zavarudi = 0;
  std::string pedidoZavarudi;
  std::string usuarioInclusaoRomaneio;
  rtl::TDateTime dataInclusaoRomaneio;
  rtl::Variant vCodigoVeiculoOld;
  bool novoRomaneio_ = true;
};

extern TF_Faturamento* F_Faturamento;

// The module's main window: created through the application into F_Faturamento and
// maximised (what executa_faturamento opens).
vcl::TForm* CriaFaturamento(vcl::TComponent* owner);
