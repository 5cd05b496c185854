#pragma once
// The load billing detail: the record editor of one load of the billing
// window's list, opened from "F&echamento" (and "Fre&te") of TF_Faturamento.
// The clerk completes the load's transport data, picks the truck weighing,
// imports the weighing files or types the shipped quantities and weights of
// the items under the clients' credit limits, keeps the certificates and the
// pallets and closes the load for billing ("&Fechar Romaneio") or reopens it.
// Its main table is the billing window's Q_Romaneio; every header control is
// bound to the billing window's DS_Romaneio.
#include <cstdint>
#include <functional>
#include <string>

#include "billing/detail/DetalheRomaneio.h"
#include "billing/detail/FreteRomaneio.h"
#include "frame/forms/C_DetailGrid2.h"
#include "frame/routines/Mensagens.h"

class TF_Faturamento_Detalhe_Romaneio : public TF_DetailGrid2, public IDetalheRomaneio {
  VCL_CLASS(TF_Faturamento_Detalhe_Romaneio, TF_DetailGrid2)
 public:
  explicit TF_Faturamento_Detalhe_Romaneio(vcl::TComponent* AOwner);

  // ---- IDetalheRomaneio
  vcl::TForm* Janela() override { return this; }
  void AlteraRegistro(data::TQuery& Q_Romaneio) override;
  void FocaLacre() override;
  void FocaPedidoCTe() override;

  // ---- tool bar
  vcl::TCheckBox* CheckBox1;  // "Importar Pesos"
  vcl::TSpeedButton* b_ImportaPesos;
  vcl::TSpeedButton* b_CalcularFrete;
  vcl::TSpeedButton* b_FecharFrete;
  vcl::TSpeedButton* btnEncerrar;
  vcl::TSpeedButton* btnControlePallet;
  vcl::TLabel* Label3;  // the import's progress

  // ---- pages
  vcl::TPageControl* pgc_dados_gerais;
  vcl::TTabSheet* TBS_dados_gerais;
  vcl::TTabSheet* TBS_frete;
  vcl::TPanel* pnlPainelDados;
  vcl::TPanel* PanelNumeroRomaneio;
  vcl::TPanel* Panel1;
  vcl::TPanel* pnlPlacaVeiculo;
  vcl::TPanel* Panel2;
  vcl::TPanel* Panel5;
  vcl::TGroupBox* GroupBox4;
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TabPedidoSemLeitor;
  vcl::TTabSheet* TabPedidoSemLeitorLurvane;
  vcl::TTabSheet* TabSheet3;  // "Certificado Sanitário Nacional"
  vcl::TTabSheet* tbsTransporte;

  // ---- header
  vcl::TDBText* DBText1;  // load number
  vcl::TDBEdit* DBEdit2;  // carrier
  vcl::TSpeedButton* b_transportadora;
  vcl::TDBText* DBText5;
  vcl::TDBLookupComboBox* dblkModalidadeFrete;
  vcl::TLabel* lblPedidoCTe;
  vcl::TDBEdit* edtPedidoCTe;
  vcl::TSpeedButton* btnPesquisaPedidoCTe;
  vcl::TLabel* lblTipoOperacao;
  vcl::TDBLookupComboBox* cmbTipoOperacaoTransportadora;
  vcl::TPanel* PanelSetorEntrega;
  vcl::TDBEdit* DBEdit15;  // delivery sector
  vcl::TSpeedButton* b_setor_entrega;
  vcl::TDBText* DBText16;
  vcl::TDBEdit* DBEdit6;  // seal
  vcl::TDBEdit* DBEdit3;  // certificate number
  vcl::TDBEdit* DBEdit7;  // vehicle
  vcl::TSpeedButton* b_veiculo;
  vcl::TDBText* DBText4;
  vcl::TDBEdit* DBEdit8;  // driver
  vcl::TSpeedButton* b_motorista;
  vcl::TDBText* DBText6;
  vcl::TDBEdit* DBEdit9;  // deliverer 1
  vcl::TSpeedButton* b_entregador;
  vcl::TDBText* DBText10;
  vcl::TDBEdit* DBE_Entregador2;
  vcl::TSpeedButton* b_entregador2;
  vcl::TDBText* DBText13;
  vcl::TDBEdit* cxDBTimeEdit1;  // seal time
  vcl::TDBEdit* DBEdit17;       // trailer plates
  vcl::TDBEdit* DBEdit18;
  vcl::TDBEdit* DBEdit13;  // weighing
  vcl::TSpeedButton* btn_pesagem;
  vcl::TDBEdit* DBEdit1;  // plate
  vcl::TDBLookupComboBox* cmbUF;
  vcl::TDBEdit* DBEdit4;  // hooks
  vcl::TDBEdit* DBEdit5;  // pallets
  vcl::TLabel* lblSeloFiscal;
  vcl::TLabel* lblSerieSeloFiscal;
  vcl::TDBEdit* DBEdit16;  // fiscal seal: number, check digit, series
  vcl::TDBEdit* DBEdit19;
  vcl::TDBEdit* DBEdit20;
  vcl::TDBEdit* DBEdit11;  // container number
  vcl::TDBEdit* DBEdit12;  // agency seal
  vcl::TDBEdit* dbEdtLacreNavio;
  vcl::TDBEdit* dbEdtLacreInsp;
  vcl::TLabel* Label20;  // "Limite p/ Pedido" / "Limite p/ Dia"
  vcl::TDBText* dbLimiteCreditoC;
  vcl::TDBText* dbDebitoC;
  vcl::TDBText* dbSaldoC;
  vcl::TDBText* dbLimitePedidoC;
  vcl::TDBText* dbPedPendenteC;
  vcl::TDBText* dbTolLimiteCreditoC;
  vcl::TDBText* dbLimiteCreditoR;
  vcl::TDBText* dbDebitoR;
  vcl::TDBText* dbSaldoR;
  vcl::TDBText* dbLimitePedidoR;
  vcl::TDBText* dbPedPendenteR;
  vcl::TDBText* dbTolLimiteCreditoR;
  vcl::TLabel* lblObservacaoCredito;

  // ---- "Transporte": predominant product and toll vouchers
  vcl::TPageControl* pgcTransporte;
  vcl::TTabSheet* tbsProdutoPredominante;
  vcl::TTabSheet* tbsValePedagio;
  vcl::TTabSheet* tbsPagamentoFrete;
  vcl::TDBLookupComboBox* DBLKTipoCarga;
  vcl::TEdit* DBEProdPredominante;
  vcl::TSpeedButton* B_ProdPredominante;
  vcl::TLabel* DBTDescProduto;
  vcl::TLabel* LBL_NCM;
  vcl::TLabel* LBL_GTIN;
  vcl::TDBEdit* DBE_CEPInicial;
  vcl::TSpeedButton* B_CEPInicial;
  vcl::TDBEdit* DBE_CEPFinal;
  vcl::TSpeedButton* B_CEPFinal;
  vcl::TcxGrid* grdValePedagio;
  vcl::TcxGridDBTableView* grdValePedagioView;
  vcl::TButton* btnInserirValePedagio;
  vcl::TButton* btnAlterarValePedagio;
  vcl::TButton* btnExcluirValePedagio;
  data::TQuery* Q_TipoCarga;
  data::TQuery* Q_CteValePedagio;
  data::TUpdateSQL* UPD_CteValePedagio;
  data::TDataSource* DS_TipoCarga;
  data::TDataSource* DS_CteValePedagio;
  std::string MASK_CNPJ;

  // ---- sanitary certificates
  vcl::TcxGrid* DBGrid2;
  vcl::TcxGridDBTableView* DBGrid2View;
  vcl::TButton* btn_Adiciona;
  vcl::TButton* btn_excluir;
  data::TQuery* Q_Certificado;
  data::TUpdateSQL* UpdateSQLCertificado;
  data::TDataSource* DS_Certificado;
  void btn_AdicionaClick(vcl::TObject* Sender);
  void btn_excluirClick(vcl::TObject* Sender);
  // Leaving the number's column: a filled row is written and the next one started.
  void CertificadoSaiColuna();

  // ---- items
  vcl::TcxGrid* grdFamiliaGrupo;
  vcl::TcxGridDBTableView* grdFamiliaGrupoDBTableView1;
  vcl::TcxGridDBColumn* colEmFalta;
  vcl::TcxGridDBColumn* colLote;
  vcl::TcxGridDBColumn* colQuantidade;
  vcl::TcxGridDBColumn* colPeso;
  vcl::TcxGridDBColumn* colPesoBruto;
  vcl::TButton* btnObterPeso;
  vcl::TcxGrid* dbgItensSemLeitorLurvane;
  vcl::TcxGridDBTableView* dbgItensSemLeitorLurvaneView;
  vcl::TDBText* lblTotalPedidoPeso;
  vcl::TDBText* lblTotalPedidoUnd;
  vcl::TDBText* lblTotalExpedidoPeso;
  vcl::TDBText* lblTotalExpedidoUnd;
  vcl::TDBText* lblValorTotal;

  // ---- datasets
  data::TQuery* Q_Parametros;
  data::TQuery* Q_ParametrosExportacao;
  data::TQuery* Q_Container;
  data::TQuery* Q_PermissaoFuncionario;
  data::TQuery* Q_Item_Pedido;
  data::TUpdateSQL* Upd_Item_Pedido;
  data::TQuery* Q_TotalItem;
  // The one row of the total under the list (DS_TotalItem): taken from the item list as it
  // opens, from Q_TotalItem after each post.
  data::TMemoryTable* T_TotalItem;
  data::TQuery* Q_Credito_Cliente;
  data::TQuery* Q_ItensSemLeitorLurvane;
  data::TQuery* Q_TotalItensLurvane;
  data::TDataSource* DS_ItensSemLeitorLurvane;
  data::TDataSource* DS_TotalItensLurvane;
  data::TQuery* Q_Cliente;
  data::TQuery* Q_UF;
  data::TQuery* Q_ModalidadePadrao;
  data::TQuery* Q_TIpoOperacaoTransportadora;
  data::TDataSource* DS_Item_Pedido;
  data::TDataSource* DS_TotalItem;
  data::TDataSource* DsQ_Credito_Cliente;
  data::TDataSource* DS_UF;
  data::TDataSource* DS_ModalidadePadrao;
  data::TDataSource* DS_TipoOperacao;

  // ---- fields
  bool v_pedido_exportacao = false;
  int vUtilizaLimiteCreditoRpl = 0;
  bool vExecutouAtualizacaoLimiteCredCliente = false;
  std::string vRamoAtividade;
  std::string usuario;
  rtl::Variant vCodigoVeiculoOld;
  int vCodigoModalidadeFrete = 0;
  // ---- tab "Frete"
  data::TQuery* Q_Funcionario;  // the session user's right to close freight
  vcl::TLabel* LbValorFrete = nullptr;
  vcl::TDBEdit* edtValorFrete = nullptr;
  vcl::TDBEdit* edtValorDescarga = nullptr;
  vcl::TDBEdit* edtValorPedagio = nullptr;
  vcl::TDBEdit* edtValorSeguro = nullptr;
  vcl::TEdit* edtCapacidade = nullptr;
  vcl::TDBCheckBox* cbPagarEntrega = nullptr;  // "Pagar Taxa No. Entregas"
  vcl::TLabel* lblValorEntrega = nullptr;
  vcl::TLabel* lblDistanciaKm = nullptr;
  vcl::TLabel* lblPesoLiquido = nullptr;
  vcl::TLabel* lblPesoBruto = nullptr;
  vcl::TLabel* lblPesoBalancao = nullptr;  // net weight of the truck weighing
  vcl::TLabel* lblTotalFrete = nullptr;
  vcl::TButton* btnAlterarFrete = nullptr;  // "&Alterar"
  // The freight-table panel.
  vcl::TGroupBox* gbTabelaFrete = nullptr;
  vcl::TLabel* lblTabela = nullptr;
  vcl::TLabel* lblTipoFrota = nullptr;
  vcl::TLabel* lblTipoValor = nullptr;
  vcl::TLabel* lblValorTabela = nullptr;
  vcl::TLabel* lblCapacidadeTabela = nullptr;
  vcl::TLabel* lblFatorKm = nullptr;  // a km band's factor
  vcl::TPanel* pnlFaixaKm = nullptr;  // the tariff band of the trip
  vcl::TLabel* lblDistanciaFaixa = nullptr;
  vcl::TLabel* lblValorKm = nullptr;
  vcl::TPanel* pnlBonus = nullptr;  // a closed value with bonus
  vcl::TLabel* lblValorFechado = nullptr;
  vcl::TLabel* lblBonusKm = nullptr;
  vcl::TLabel* lblBonusPeso = nullptr;
  vcl::TLabel* lblTotalFreteTabela = nullptr;
  vcl::TLabel* lblPesoAcima = nullptr;
  vcl::TGroupBox* gbValoresFrete = nullptr;
  // "Fretes por Pedido": automatic and manual grids.
  vcl::TPageControl* pgcFretePedidos = nullptr;
  vcl::TTabSheet* tbsFreteAutomatico = nullptr;
  vcl::TTabSheet* tbsFreteManual = nullptr;
  vcl::TcxGrid* grdFretePedidoAutomatico = nullptr;
  vcl::TcxGridDBTableView* grdFretePedidoAutomaticoView = nullptr;
  vcl::TcxGridDBColumn* colAutoFreteCliente = nullptr;
  vcl::TcxGridDBColumn* colAutoFretePagar = nullptr;
  vcl::TcxGridDBColumn* colAutoRateio = nullptr;
  vcl::TcxGrid* grdPedidoFrete = nullptr;
  vcl::TcxGridDBTableView* grdPedidoFreteView = nullptr;
  vcl::TcxGridDBColumn* colFreteCliente = nullptr;
  vcl::TcxGridDBColumn* colFretePagar = nullptr;
  vcl::TcxGridDBColumn* colRateio = nullptr;
  vcl::TcxGridDBColumn* colBaseRetencao = nullptr;
  vcl::TcxGridDBColumn* colAliquotaRetencao = nullptr;
  vcl::TcxGridDBColumn* colValorRetencao = nullptr;
  vcl::TcxGridDBColumn* colCfopRetencao = nullptr;
  data::TQuery* Q_FretePedidoAutomatico = nullptr;
  data::TUpdateSQL* UPD_FretePedidoAutomatico = nullptr;
  data::TQuery* Q_PedidoFrete = nullptr;
  data::TUpdateSQL* Upd_PedidoFrete = nullptr;
  data::TQuery* Q_ValoresTelaAutomatico = nullptr;
  data::TQuery* Qr_TipoTabelaFrete = nullptr;
  data::TQuery* Q_Distancia_km = nullptr;
  data::TQuery* Q_TabelaPreco = nullptr;
  data::TQuery* Q_ValorFrete = nullptr;
  data::TQuery* Q_VerificaTipoTabelaFrete = nullptr;
  data::TDataSource* DS_FretePedidoAutomatico = nullptr;
  data::TDataSource* DS_PedidoFrete = nullptr;
  bool vPermiteAlterarPedagio = false;
  bool vPermiteAlterarSeguro = false;
  bool vPermiteAlterarDescarga = false;
  bool vPermiteAlterarDespAdic = false;
  rtl::Variant oldRateioFreteManual;
  bool vReterICMSFrete = false;
  TPedidoFrete cPedidoFrete;
  // ---- tab "Expedição Armazém": the warehouse's return file
  vcl::TTabSheet* TabExpedicaoArmazem = nullptr;
  vcl::TDBEdit* edtNotaRetorno = nullptr;  // "Nota Retorno"
  vcl::TSpeedButton* SpeedButton1 = nullptr;
  vcl::TDBText* DBTNumeroNota = nullptr;
  vcl::TDBText* DBTDataEmissao = nullptr;
  vcl::TDBText* DBTLocalExpedicao = nullptr;
  vcl::TButton* btnImportar = nullptr;  // "&Importar" / "Desfazer &Importar"
  vcl::TButton* B_Detalhes = nullptr;
  vcl::TPageControl* pgcArmazem = nullptr;
  vcl::TTabSheet* tbsPedidosArmazem = nullptr;
  vcl::TTabSheet* tbsInconsistencias = nullptr;
  vcl::TcxGrid* grdInconsistencias = nullptr;
  data::TQuery* Q_Inconsistencias = nullptr;
  data::TDataSource* DS_Inconsistencias = nullptr;
  void btnImportarClick(vcl::TObject* Sender);
  void B_DetalhesClick(vcl::TObject* Sender);
  // ---- tab "Pagamento Frete" of "Transporte": the freight payments the manifest carries
  vcl::TcxGrid* grdPagamentoFrete = nullptr;
  vcl::TcxGridDBTableView* grdPagamentoFreteView = nullptr;
  vcl::TButton* B_AddPagFrete = nullptr;
  vcl::TButton* B_ModPagFrete = nullptr;
  vcl::TButton* B_ExcluiPagFrete = nullptr;
  data::TQuery* Q_PagamentoFrete = nullptr;
  data::TUpdateSQL* UPD_PagamentoFrete = nullptr;
  data::TDataSource* DS_PagamentoFrete = nullptr;
  void B_AddPagFreteClick(vcl::TObject* Sender);
  void B_ModPagFreteClick(vcl::TObject* Sender);
  void B_ExcluiPagFreteClick(vcl::TObject* Sender);
  // ---- tab "Remessa Formação Lote": export items linked to their remittance NF-e
  vcl::TTabSheet* tbsRemessaFormacaoLote = nullptr;
  vcl::TcxGrid* grdRemessaFormacaoLote = nullptr;
  vcl::TcxGridDBTableView* grdRemessaFormacaoLoteView = nullptr;
  vcl::TButton* btnInserirRemessaFormacaoLote = nullptr;
  vcl::TButton* btnExcluirRemessaFormacaoLote = nullptr;
  data::TQuery* Q_ItemPedidoExportacao = nullptr;
  data::TUpdateSQL* UPD_ItemPedidoExportacao = nullptr;
  data::TDataSource* DS_ItemPedidoExportacao = nullptr;
  void ExibeRemessaFormacaoLote();
  void btnInserirRemessaFormacaoLoteClick(vcl::TObject* Sender);
  void btnExcluirRemessaFormacaoLoteClick(vcl::TObject* Sender);
  // Pause between two attempts of the credit-history procedure: one second (tests shorten it).
  static std::function<void()> EsperaHistoricoCredito;

  // ---- behaviour
  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void FormKeyPress(vcl::TObject* Sender, char16_t& Key) override;
  void btnEncerrarClick(vcl::TObject* Sender);
  void b_ImportaPesosClick(vcl::TObject* Sender);
  void CheckBox1Click(vcl::TObject* Sender);
  void btn_pesagemClick(vcl::TObject* Sender);
  void DBEdit13Exit(vcl::TObject* Sender);
  void btnObterPesoClick(vcl::TObject* Sender);
  void DBEdit2Exit(vcl::TObject* Sender);
  void DBEdit7Exit(vcl::TObject* Sender);
  void DBEdit8Exit(vcl::TObject* Sender);
  void DBEdit9Exit(vcl::TObject* Sender);
  void DBE_Entregador2Exit(vcl::TObject* Sender);
  void cmbUFExit(vcl::TObject* Sender);
  void edtPedidoCTeExit(vcl::TObject* Sender);
  void btnPesquisaPedidoCTeClick(vcl::TObject* Sender);
  void ExibePedidoCTe(bool visivel);
  void ExibeTipoOperacaoTransportadora();
  void DBEProdPredominanteExit(vcl::TObject* Sender);
  void B_ProdPredominanteClick(vcl::TObject* Sender);
  void DBE_CEPInicialExit(vcl::TObject* Sender);
  void DBE_CEPFinalExit(vcl::TObject* Sender);
  void btnInserirValePedagioClick(vcl::TObject* Sender);
  void btnAlterarValePedagioClick(vcl::TObject* Sender);
  void btnExcluirValePedagioClick(vcl::TObject* Sender);
  void b_transportadoraClick(vcl::TObject* Sender);
  void b_veiculoClick(vcl::TObject* Sender);
  void b_motoristaClick(vcl::TObject* Sender);
  void b_entregadorClick(vcl::TObject* Sender);
  void b_entregador2Click(vcl::TObject* Sender);
  void b_setor_entregaClick(vcl::TObject* Sender);
  void ExibeSetorEntrega(bool visivel);
  void ExibeSeloFiscal(bool visivel);
  // The container panel, with the number of the first container of the load's orders.
  void ExibeContainer();
  void DBEdit15Exit(vcl::TObject* Sender);
  void SpeedButton1Click(vcl::TObject* Sender);
  void edtNotaRetornoExit(vcl::TObject* Sender);
  void btnControlePalletClick(vcl::TObject* Sender);
  // The pallet-control dialog's quantity callback.
  void prc_atualizaQtde(vcl::TObject* Sender, int qtde);

  bool UltrapassouLimitePedido(double pendente);
  bool UltrapassouLimiteDia(double pendente);
  // Freight mode: the freight commands by mode, modality, right and closing; closing and
  // reopening the load's freight.
  void HabilitaBotoesFrete();
  void b_FecharFreteClick(vcl::TObject* Sender);
  void b_CalcularFreteClick(vcl::TObject* Sender);
  void b_AlterarFreteClick(vcl::TObject* Sender);
  void edtValorFreteExit(vcl::TObject* Sender);
  void pgc_dados_geraisChange(vcl::TObject* Sender);
  // Automatic mode: the set-up's proposal of the load's freight values.
  void AtualizaValoresTela();
  // Automatic mode: the orders re-read; manual mode: the typed freight spread over them.
  void AtualizaFretePedidos();
  // Offers the freight typed on the load's containers when it differs from the load's.
  void validarFreteContainer(bool recalcularTotal);
  // ICMS withheld on every interstate order's freight share.
  void RecalculaRetencaoICMSFrete();

  // The plate mask of a plate state.
  static std::string MascaraPlaca(const std::string& uf);
  // The clerk changed the load row here (the billing list's tick does not count).
  bool RomaneioAlterado() const;
  // A column of the load row the window edits (nullptr when the list has none).
  data::TField* Romaneio_Campo(const char* nome) const { return Campo(nome); }
  // The closed look from the seal number.
  void AplicaAparenciaEncerrado();
  void AtualizaCreditoCliente();

 private:
  IFaturamentoDoDetalhe& Faturamento() const;
  data::TQuery& Romaneio() const { return *MainTable; }
  data::TField* Campo(const char* nome) const;
  std::int64_t Romaneio_() const;
  std::string Parametro(const char* coluna) const;
  void EditaRomaneio();
  void MontaCabecalho();
  void MontaContainer(data::TDataSource* ds);
  // Stacks the header's panels by what each shows.
  void ArrumaCabecalho();
  void MontaFrete();
  // The "Frete" page, built the first time anything shows or reads it.
  void MontaFreteUmaVez();
  void MontaFretePedidos();
  void MontaExpedicaoArmazem();
  void MontaRemessaFormacaoLote();
  void MontaPagamentoFrete();
  void ReabrePagamentoFrete();
  // add, modify or delete a payment in its dialog
  void EditaPagamentoFrete(int acao);
  void ReabreRemessaFormacaoLote();
  void MostraSituacaoArmazem();
  void AbreModoFrete();
  void ReabreFrete(data::TQuery* q);
  void MostraTabelaPreco();
  void MostraValoresFrete();
  void TotalFreteDosPedidos(data::TDataSet& ds, const char* total);
  void CelulasFreteAutomatico();
  void Q_PedidoFreteAfterPost(data::TDataSet& ds);
  bool AutomaticoFrete() const { return Parametro("CALCULA_FRETE_AUTOMATICO") == "1"; }
  bool FreteAberto() const;
  double PesoBrutoRomaneio() const;
  // Sets a column of the load row, putting it in edit only when the value changes.
  void AtribuiRomaneio(const char* campo, const rtl::Variant& valor);
  bool DireitoFrete() const;
  void MontaItens();
  void MontaCredito();
  void ReabreItens();
  void MostraTotalItem(const rtl::Variant& valor);
  void MontaItensSemLeitorLurvane();
  void MontaTransporte();
  void MontaCertificados();
  // The carrier's name, CT-e order and transport tab from the load's carrier. Leaving the field
  // stops on an inactive carrier and keeps the clerk there; opening the window only warns, so
  // that the window is set up in full and the clerk can choose another.
  void MostraTransportadora(bool paraSeInativa);
  // The plate and state of the load's weighing. Leaving the field stops on a weighing the load
  // may not take; opening the window only tells, so that the clerk can choose another.
  void MostraPesagem(bool paraSeRecusada);
  void PadroesTransporte();
  void MostraProduto(const std::string& codigo);
  void SaidaCep(vcl::TDBEdit* edit, const char* campo);
  void PesquisaCep(vcl::TDBEdit* edit, const char* campo);
  void ReabreValePedagio();
  void EditaValePedagio(bool novo);
  void ReabreItensSemLeitorLurvane();
  void Q_ItensSemLeitorLurvaneBeforePost(data::TDataSet& ds);
  void Q_ItensSemLeitorLurvaneAfterPost(data::TDataSet& ds);
  // Saving with the tab shown: every item posted again, each written at once.
  void AtualizaItensSemLeitorLurvane();
  void Q_Item_PedidoBeforePost(data::TDataSet& ds);
  void Q_Item_PedidoAfterPost(data::TDataSet& ds);
  void Q_Item_PedidoAfterScroll(data::TDataSet& ds);
  void EmFaltaAlterado();
  void AtualizaEdicaoItens();
  void PesquisaFuncionario(vcl::TDBEdit* edit, const char* campo,
                           void (TF_Faturamento_Detalhe_Romaneio::*saida)(vcl::TObject*));
  void RegraPessoa(const char* campoCodigo, const char* campoNome, const char* mensagem);
  void ConfereMonitoramento();
  void Encerra();
  void Reabre();
  // Posts the load row (the billing window's checks run) and writes the columns this window
  // changed, refusing one another user changed meanwhile.
  void GravaRomaneioLinha();
  void Grava() override;
  std::string SqlPesagens() const;
  void PesoBrutoItemAtual();
  [[noreturn]] void Para(const TMensagem& m);

  bool encerrando_ = false;
  bool celulasSomenteLeitura_ = false;  // the automatic grid's cells locked by a closed freight
  bool rateioGravavel_ = false;
  bool atualizandoLurvane_ = false;
};

// Registers the window as the billing window's load billing detail.
void RegistraFaturamentoDetalheRomaneio();
