#pragma once
// The inbound-note detail window ("Detalhes Nota Entrada"): one inbound note, the current row of
// the intake list's Q_Nota_Entrada, edited in cached updates and saved through the list's save
// rules. Its header, body tabs, lower tabs and totals; what showing a note sets up, the editing
// locks by situation, import and content, and the page change with its saves and the
// database's generation of tax lines, items and costs (U_Nota_Entrada_Detalhe_Novo_Exibicao.cpp).
// The header's fields, look-ups and totals (U_Nota_Entrada_Detalhe_Novo_Cabecalho.cpp), the
// entry category and what it switches (U_Nota_Entrada_Detalhe_Novo_Categoria.cpp) and the
// check of the access key against the documents the tax authority lists for the company
// (U_Nota_Entrada_Detalhe_Novo_Sefaz.cpp). The item window and the tabs' dialogs are other
// windows' work; while one of them is missing, what opens it is disabled with a hint.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "edoc/manager/ManagerEdoc.h"
#include "finance/payables/NotaEntradaDetalhe.h"
#include "inbound/JanelaItemNotaEntrada.h"
#include "frame/forms/C_DetailGrid2.h"
#include "inbound/detail/ContaContabilNotaEntrada.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_Nota_Entrada_Novo;
class TF_Nota_Entrada_Detalhe_Tributacao_Novo;
class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
class TF_Consulta_Divergencia_Detalhe_Novo;
class TF_Nota_Entrada_Detalhe_Custo_Novo;

class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2 {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Novo, TF_DetailGrid2)
 public:
  // Owned by the intake list, whose note it edits.
  explicit TF_Nota_Entrada_Detalhe_Novo(TF_Nota_Entrada_Novo* lista);
  ~TF_Nota_Entrada_Detalhe_Novo() override;

  TF_Nota_Entrada_Novo& Lista() const { return *lista_; }

  // ---- toolbar and popup additions
  vcl::TSpeedButton* b_conferir_nota;  // "&Fechar Nota" / "&Reabrir Nota"
  vcl::TSpeedButton* btnProtocolo;
  vcl::TSpeedButton* b_EnviarAnalise;
  vcl::TMenuItem* N2;
  vcl::TMenuItem* FecharNota1;  // the popup's sixth item, captioned like b_conferir_nota
  vcl::TMenuItem* BaixarDivergencias1;
  vcl::TMenuItem* ReabrirDivergencias1;
  vcl::TMenuItem* Protocolo1;

  // ---- header (Panel1)
  vcl::TPanel* Panel1;
  vcl::TPanel* pnTopoEsquerdo;
  vcl::TLabel* Label1;    // "Fornecedor" / "Cliente"
  vcl::TDBEdit* DBEdit1;  // party code
  vcl::TDBEdit* DBEdtCNPJPessoa;
  // "Código" and "CNPJ" shown over the two party fields while both are empty.
  vcl::TEdit* edtCodTransparente;
  vcl::TEdit* edtCNPJTransparente;
  vcl::TDBText* DBText1;  // party name
  vcl::TSpeedButton* b_fornecedor;
  vcl::TDBEdit* DBEdit5;  // company
  vcl::TSpeedButton* b_empresa;
  vcl::TDBText* DBText2;
  vcl::TDBEdit* DBEdit28;  // entry category
  vcl::TSpeedButton* b_categoria;
  vcl::TDBText* dbcategoria;  // the category's name
  vcl::TDBEdit* DBEdtModeloDocumento;
  vcl::TDBText* DBText4;
  vcl::TDBEdit* DBEdit2;   // species
  vcl::TDBEdit* DBEdit3;   // series
  vcl::TDBEdit* DBEdit4;   // NOTA_ENTRADA
  vcl::TDBEdit* DBEdit25;  // DOCUMENTO
  vcl::TLabel* Label29;    // "a"
  vcl::TDBEdit* DBEdit30;  // NUMERO_COMPLEMENTO
  vcl::TDBDateEdit* dbDataEmissao;
  vcl::TDBDateEdit* DBDateEdit1;  // entry date
  vcl::TDBEdit* DBEdit31;         // currency index
  vcl::TSpeedButton* b_moeda;
  vcl::TDBText* DBText10;
  vcl::TPanel* Panel25;  // access key
  vcl::TDBEdit* DBEdit_ChaveAcessoNFe;
  vcl::TImage* imgChaveValidaSefaz;
  vcl::TPanel* PnConsultaChaveAcesso;
  vcl::TSpeedButton* SBConsultaSEFAZ;       // "Consultar situação da Nota na SEFAZ."
  vcl::TSpeedButton* SBSinconizaSEFAZ;      // "Sincronizar com SEFAZ."
  vcl::TSpeedButton* SBResultadoSefazOk;    // the key is listed as authorised
  vcl::TSpeedButton* SBResultadoSefazErro;  // it is not
  vcl::TLabel* LblResultadoSefaz;
  vcl::TTimer* TimerSefaz;
  vcl::TPanel* panel_propriedade;
  vcl::TDBEdit* DBEdit32;
  vcl::TSpeedButton* b_propriedade;
  vcl::TDBText* DBText15;
  vcl::TLabel* lblNFOrigem;  // "NF Origem"
  vcl::TDBEdit* DBEdit33;    // NF Origem (NOTA_COMPLEMENTO)
  vcl::TSpeedButton* b_NF_Origem;
  vcl::TLabel* lblSerieNFOrigem;              // "Série NF Origem"
  vcl::TDBEdit* DBEdit34;                     // origin series
  vcl::TLabel* lblUFDestino;                  // "UF Destino"
  vcl::TDBLookupComboBox* DBLookupComboBox1;  // UF_DESTINO
  // Right-hand column of context groups.
  vcl::TPanel* pnTopoDireito;
  vcl::TGroupBox* GroupBox1;  // "Ordem Compra"
  vcl::TSpeedButton* b_add_ordem;
  vcl::TSpeedButton* b_exclui_ordem;
  vcl::TPanel* panel_Solicitante;
  vcl::TDBEdit* DBEdit35;     // requester
  vcl::TGroupBox* GroupBox6;  // "Boletim Ocorrência"
  vcl::TSpeedButton* SpeedButton8;
  vcl::TSpeedButton* SpeedButton9;
  vcl::TGroupBox* GRB_RegraFinanceira;
  vcl::TDBRadioGroup* cxDB_RegraFinanceira;
  vcl::TGroupBox* gbOrdemAbastecimento;
  vcl::TGroupBox* groupOrdemCompraAnimais;
  vcl::TSpeedButton* btnAdicionaOc;
  vcl::TSpeedButton* btnExcluiOc;
  vcl::TGroupBox* grbContratoDespesas;
  vcl::TDBEdit* edtContrato;
  vcl::TSpeedButton* btnContrato;
  vcl::TDBEdit* edtParcela;
  vcl::TSpeedButton* btnParcela;
  vcl::TDBDateEdit* edtDataVencimento;
  vcl::TPanel* PnlContaCorrente;  // "Fechamento Comissão Venda"
  vcl::TPanel* Pnl_FechamentoComissaEntidade;
  vcl::TLabel* lblFechamentoComissaoEntidade;
  vcl::TPanel* PnRecepcao;  // "Recepção Produto"
  vcl::TGroupBox* gbCartaFrete;
  vcl::TLabel* lblCartaFreteCTe;
  vcl::TLabel* lblCartaFrete;
  vcl::TLabel* lblCartaFreteEmpresa;
  vcl::TGroupBox* GroupBox5;  // "Situação"
  vcl::TDBText* DBTextSituacao;
  vcl::TDBText* DBTextSenha;
  vcl::TPanel* pnWorkflow;

  // ---- body tabs
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TabSheetItens;
  vcl::TTabSheet* TabSheetImpostos;
  vcl::TTabSheet* TabSheetFrete;
  vcl::TTabSheet* TabSheetCusto;
  vcl::TTabSheet* TabSheetEquipamento;
  vcl::TTabSheet* TabInvoice;
  vcl::TTabSheet* tsDocumentosRelacionados;
  vcl::TTabSheet* tabAnexos;
  vcl::TTabSheet* TabSheetConferencia;
  // Items
  vcl::TPanel* Panel7;
  vcl::TSpeedButton* b_add_item;
  vcl::TSpeedButton* b_modifica_item;
  vcl::TSpeedButton* b_exclui_item;
  vcl::TButton* b_Historico_OC;
  vcl::TButton* b_MarcarTodos;
  vcl::TButton* b_DesmarcarTodos;
  vcl::TGroupBox* gbPesquisaItem;
  vcl::TComboBox* cbPesquisaItem;
  vcl::TEdit* edtPesquisaItem;
  vcl::TcxGrid* grdItens;
  vcl::TcxGridDBTableView* viewItens;
  // Taxes
  vcl::TGroupBox* GrIcmsIpi;
  // Impostos tab
  // The tax lines by nature of operation (U_Nota_Entrada_Detalhe_Novo_Tributacao.cpp) and the
  // other and withheld taxes (U_Nota_Entrada_Detalhe_Novo_OutrosImpostos.cpp), each with its
  // dialog. A dialog's save writes its line at once; the regeneration of the generated lines
  // runs as one step after it.
  vcl::TSpeedButton* SpeedButton1;           // the nature's search (F3 in the combo)
  vcl::TSpeedButton* b_gera_tributacao;      // "Processar"
  vcl::TSpeedButton* b_adiciona_tributacao;  // a manual line
  vcl::TPopupMenu* PopupTributacao;
  vcl::TMenuItem* MenuItem1;  // "Adiciona"
  vcl::TMenuItem* MenuItem3;  // "Exclui"
  vcl::TPopupMenu* PopupOutrosImpostos;
  vcl::TMenuItem* Adiciona5;
  vcl::TMenuItem* Modifica5;
  vcl::TMenuItem* Exclui5;
  TF_Nota_Entrada_Detalhe_Tributacao_Novo* F_Tributacao = nullptr;
  TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* F_Outra_Tributacao = nullptr;
  void atualizaGridTributacao();
  void Edit1Exit(vcl::TObject* Sender);
  // The nature's name from the combo's nature, which must be of the kind the states ask for.
  // Leaving the field stops on a refused nature and keeps the clerk there; showing the window
  // or the tax lines only tells, so that the clerk sees the note and can choose another.
  void MostraNatureza(bool paraSeRecusada);
  void SpeedButton1Click(vcl::TObject* Sender);
  void b_gera_tributacaoClick(vcl::TObject* Sender);
  void b_adiciona_tributacaoClick(vcl::TObject* Sender);
  void b_exclui_tributacaoClick(vcl::TObject* Sender);
  void view_TributacaoCellClick();
  void ds_grid_tributacaoDataChange();
  void b_add_tributacaoClick(vcl::TObject* Sender);
  void b_modifica_tributacaoClick(vcl::TObject* Sender);
  void b_del_tributacaoClick(vcl::TObject* Sender);
  void Q_Outra_TributacaoAfterScroll(data::TDataSet& DataSet);
  // "Processar" only while the combo holds a nature other than "0".
  void HabilitaProcessar();
  // The combo's nature as a number (0 when empty or not a number).
  double NaturezaCombo() const;
  // The country code of the note's company (ZELTA_FIS.PAIS.CODIGO_PAIS).
  double CodigoPaisEmpresa() const;
  bool NotaFrete() const;  // the list note's EH_FRETE is not 0
  void MontaImpostos();
  void LigaImpostos();
  void Q_Grid_TributacaoAfterInsert(data::TDataSet& DataSet);
  void Q_Grid_TributacaoBeforePost(data::TDataSet& DataSet);
  void Q_Outra_TributacaoAfterInsert(data::TDataSet& DataSet);
  void Q_Outra_TributacaoBeforePost(data::TDataSet& DataSet);
  void Q_Outra_TributacaoAfterPost(data::TDataSet& DataSet);
  // The tax type may be used on this note: allowed on entries for the country and the note's
  // category, and not among the types the note kind leaves out.
  bool TipoImpostoPermitido(double tipo, bool salvando) const;
  std::unique_ptr<data::TUpdateSQL> UpdateSQL1;
  std::unique_ptr<data::TUpdateSQL> Upd_Outra_Tributacao;
  // A withheld line was posted: the generated lines are made again once its save is over.
  bool outraTributacaoGravada_ = false;
  vcl::TPanel* Panel8;
  vcl::TComboBox* Edit1;  // nature of operation of the tax lines
  vcl::TLabel* Label32;
  vcl::TPanel* Panel13;
  vcl::TSpeedButton* b_del_tributacao;
  vcl::TSpeedButton* b_exclui_tributacao;
  vcl::TcxGrid* grdTributacao;
  vcl::TcxGridDBTableView* viewTributacao;
  vcl::TGroupBox* GrOutrosImpostos;
  vcl::TPanel* Panel12;
  vcl::TSpeedButton* b_add_tributacao;
  vcl::TSpeedButton* b_modifica_tributacao;
  vcl::TcxGrid* grdOutraTributacao;
  vcl::TcxGridDBTableView* viewOutraTributacao;
  // Freight apportionment (U_Nota_Entrada_Frete_Novo.cpp): the notes a freight note covers.
  vcl::TPanel* panelFrete;
  vcl::TSpeedButton* B_Adiciona_Nota = nullptr;
  vcl::TSpeedButton* B_Exclui_Nota = nullptr;
  vcl::TcxGrid* grdFrete;
  vcl::TcxGridDBTableView* viewFrete;
  // Finance
  vcl::TGroupBox* GrCusto;
  vcl::TPanel* pnDistribuicaoFinanceiraTopo;
  vcl::TLabel* L_Empenho;
  vcl::TPanel* Panel16;
  vcl::TSpeedButton* b_AdicionaCusto;
  vcl::TSpeedButton* b_ModificaCusto;
  vcl::TSpeedButton* b_ExcluiCusto;
  vcl::TMenuItem* ExcluiCusto1;
  vcl::TcxGrid* grdCusto;
  vcl::TcxGridDBTableView* viewCusto;
  vcl::TPageControl* pgcTitulos;
  vcl::TTabSheet* tbsTituloPagar;
  vcl::TTabSheet* tbsTituloReceber;
  // Compensações, adiantamentos, contratos e fechamentos
  // The offset receivables' page (U_Nota_Entrada_Detalhe_Novo_Compensacao.cpp): its list
  // reopened when the finance tab shows, after an add and after a title's deletion.
  void Q_Titulo_CompensacaoAfterOpen(data::TDataSet* DataSet);
  void MontaCompensacao();
  void ReabreCompensacao();
  // The expense contract's title and the commission closings the note settles
  // (U_Nota_Entrada_Detalhe_Novo_Contrato.cpp); each is held by one note only.
  vcl::TDBEdit* txtContrato;      // DESCRICAO_CONTRATO
  vcl::TDBEdit* txtValor;         // VALOR_TITULO
  vcl::TDBEdit* DBContaCorrente;  // ID_CONTA_CORRENTE_AGENTE
  vcl::TSpeedButton* SbtContaCorrente;
  vcl::TDBEdit* DBE_ComissaoEntidade;  // ID_CONTA_CORRENTE_ENTIDADE
  vcl::TSpeedButton* b_comissaoentidade;
  void MontaContratoFechamentos();
  void btnContratoClick(vcl::TObject* Sender);
  void edtContratoExit(vcl::TObject* Sender);
  void edtContratoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void btnParcelaClick(vcl::TObject* Sender);
  void edtParcelaExit(vcl::TObject* Sender);
  void edtParcelaKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void edtDataVencimentoExit(vcl::TObject* Sender);
  void SbtContaCorrenteClick(vcl::TObject* Sender);
  void DBContaCorrenteExit(vcl::TObject* Sender);
  void DBContaCorrenteKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void b_comissaoentidadeClick(vcl::TObject* Sender);
  void DBE_ComissaoEntidadeExit(vcl::TObject* Sender);
  void DBE_ComissaoEntidadeKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  vcl::TGroupBox* GrTitulo;
  // Títulos a pagar (U_Nota_Entrada_Detalhe_Novo_Titulos.cpp)
  data::TQuery* Q_VerificaTransportadora = nullptr;  // the carrier's parcel plan of the note
  bool InseriuCompensacao = false;
  void MontaTitulos();
  void b_add_vencimentoClick(vcl::TObject* Sender);
  void b_modifica_vencimentoClick(vcl::TObject* Sender);
  void b_exclui_vencimentoClick(vcl::TObject* Sender);
  void Q_Titulo_PagarAfterOpen(data::TDataSet& DataSet);
  void Q_Titulo_PagarAfterScroll(data::TDataSet& DataSet);
  void controlaBotoesTitulosPagar();
  // Stops with its message when an item's cost apportionment differs from its cost base.
  void verificaDivergenciaRateioItem();
  // False, after its warning, when a withheld-tax type lacks its payable settings.
  bool Valida_GeracaoTitPagar_ImpostosRetidos(double nota);
  std::string sugereDataVencimento(int modo);
  void GeraTitulosPlanoTransportadora(double total, const rtl::Variant& empresa,
                                      const rtl::Variant& local, const rtl::Variant& favorecido);
  // The new title's key when it was stored, else 0.
  double AdicionaTituloManual(double total, double restante, double retido,
                              const rtl::Variant& empresa, const rtl::Variant& local,
                              const rtl::Variant& favorecido);
  // Attaches the liquidated advances the list holds for the note's purchase orders while the
  // note is not covered.
  void incluiAdiantamentoOrdemCompra(data::TQuery& adiantamentos, double totalNota, double nota);
  vcl::TPanel* pnVencimentos;
  vcl::TSpeedButton* b_add_vencimento;
  vcl::TSpeedButton* b_modifica_vencimento;
  vcl::TSpeedButton* b_exclui_vencimento;
  vcl::TMenuItem* AdicionaVencimento1;
  vcl::TMenuItem* ModificaVencimento1;
  vcl::TMenuItem* ExcluiVencimento1;
  vcl::TcxGrid* grdTitulo;
  vcl::TcxGridDBTableView* viewTitulo;
  vcl::TcxGrid* grdTituloCompensacao;
  vcl::TcxGridDBTableView* viewTituloCompensacao;
  // Equipment, invoices, related documents, attachments, conference
  vcl::TcxGrid* grdHistoricoEquip;
  vcl::TcxGridDBTableView* viewHistoricoEquip;
  vcl::TcxGrid* grdInvoice;
  vcl::TcxGridDBTableView* viewInvoice;
  // The order item's history (U_Nota_Entrada_Detalhe_OC_Novo.cpp): "Histórico OC" shows the
  // notes delivering the order of the current item's material, while the note delivers one.
  data::TQuery* Q_ItensOrdemCompra = nullptr;
  data::TDataSource* DS_ItensOrdemCompra = nullptr;
  void MontaHistoricoOrdemCompra();
  void VerificaHistoricoOC();
  void b_Historico_OCClick(vcl::TObject* Sender);
  // Invoices (U_Nota_Entrada_Detalhe_Novo_Invoice.cpp): the note's value spread as expenses
  // over export invoices; a line is written as soon as it is posted.
  vcl::TPanel* pnlInvoice = nullptr;
  vcl::TSpeedButton* SpeedButton4 = nullptr;  // "Adiciona registro "
  vcl::TSpeedButton* SpeedButton6 = nullptr;  // "Exclui registro "
  vcl::TPopupMenu* PopupInvoice = nullptr;
  vcl::TMenuItem* MenuItem12 = nullptr;  // "Adiciona"
  vcl::TMenuItem* MenuItem14 = nullptr;  // "Exclui"
  std::unique_ptr<data::TUpdateSQL> Upd_NotaEntradaInvoice;
  void MontaInvoices();
  void SpeedButton4Click(vcl::TObject* Sender);
  void SpeedButton6Click(vcl::TObject* Sender);
  // The invoice search of the "Número Invoice" cell (F3 in the grid).
  void cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(vcl::TObject* Sender);
  void Q_NotaEntradaInvoiceAfterInsert(data::TDataSet& DataSet);
  void Q_NotaEntradaInvoiceBeforePost(data::TDataSet& DataSet);
  // The lines' sum as the footer shows it, kept in valor_total_invoice; shown as an error
  // while the tab is on screen and the sum passes the note's total.
  void RodapeInvoice();
  vcl::TPanel* Panel22;
  vcl::TcxGrid* grdDocumentos;
  vcl::TcxGridDBTableView* viewDocumentos;
  vcl::TPanel* Panel26;
  vcl::TSpeedButton* B_AdicionaAnexo;
  vcl::TSpeedButton* B_ModificaAnexo;
  vcl::TSpeedButton* B_ExcluiAnexo;
  vcl::TcxGrid* grdAnexos;
  vcl::TcxGridDBTableView* viewAnexos;
  vcl::TPageControl* pgcConferencia;
  vcl::TTabSheet* tbsDivergenciaNota;
  vcl::TTabSheet* tbsDivergenciaCompra;
  vcl::TTabSheet* tbsDivergenciaResolvida;
  vcl::TSpeedButton* b_baixar;   // "Baixar Divergências"
  vcl::TSpeedButton* b_reabrir;  // "Reabrir Divergências"
  vcl::TcxGrid* grdRecepcao = nullptr;
  vcl::TcxGridDBBandedTableView* view_RecepcaoFisica = nullptr;
  vcl::TcxGridDBTableView* view_RecepcaoFisicaDet = nullptr;

  // ---- purchase orders, invoices, attachments (U_Nota_Entrada_Detalhe_Novo_OrdemCompra.cpp)
  // The orders the note delivers with the dialog of one link, the fuelling and cattle orders
  // it settles and its requester. A link is written at once, and only while nothing else of
  // the session is pending.
  class TF_Nota_Entrada_Detalhe_Ordem_Novo* F_Ordem = nullptr;
  vcl::TcxGrid* grdOrdemCompra = nullptr;
  vcl::TcxGridDBTableView* viewOrdemCompra = nullptr;
  data::TDataSource* DS_Ordem_Compra_Entregue = nullptr;
  vcl::TSpeedButton* b_solicitante = nullptr;
  vcl::TSpeedButton* btnAdicionaOrdemAbastecimento = nullptr;
  vcl::TSpeedButton* btnExcluiOrdemAbastecimento = nullptr;
  vcl::TcxGrid* grdOrdemAbastecimento = nullptr;
  vcl::TcxGridDBTableView* viewOrdemAbastecimento = nullptr;
  data::TDataSource* DS_OrdemAbastecimento = nullptr;
  vcl::TcxGrid* grdOrdCompAnimais = nullptr;
  vcl::TcxGridDBTableView* viewOrdCompAnimais = nullptr;
  data::TDataSource* DS_OrdCompAnimais = nullptr;
  std::unique_ptr<data::TUpdateSQL> Upd_Ordem_Compra_Entregue;
  void MontaOrdensCompra();
  void b_add_ordemClick(vcl::TObject* Sender);
  void b_exclui_ordemClick(vcl::TObject* Sender);
  void b_solicitanteClick(vcl::TObject* Sender);
  void DBEdit11Exit(vcl::TObject* Sender);
  void btnAdicionaOrdemAbastecimentoClick(vcl::TObject* Sender);
  void btnExcluiOrdemAbastecimentoClick(vcl::TObject* Sender);
  void btnAdicionaOcClick(vcl::TObject* Sender);
  void btnExcluiOcClick(vcl::TObject* Sender);
  void Q_Ordem_Compra_EntregueAfterInsert(data::TDataSet& DataSet);
  void Q_Ordem_Compra_EntregueBeforePost(data::TDataSet& DataSet);
  // The note's totals from its delivered orders.
  void atualizaDados();
  // The items of one delivered order made by the database, as one step of its own.
  void GeraItensOrdem(double ano, double numero);
  // The head-office CNPJ that groups the note's supplier with its branches.
  std::string CnpjGrupoFornecedor() const;
  // Stops with the pending-work message when the session holds unsaved work.
  void ExigeSessaoLivre() const;
  int PermiteVariasOrdens() const;

  // ---- lower tabs
  vcl::TPanel* pnlPageControl2;
  vcl::TPageControl* PageControl2;
  vcl::TTabSheet* tbsTransporte;
  vcl::TPanel* pnTransporte;          // the transport page's panel
  vcl::TPanel* pnTransporteEsquerdo;  // its left part: freight type, modality, carrier
  vcl::TPanel* pnTipoFrete;
  vcl::TLabel* lblTipoFrete;  // "Modalidade Frete"
  vcl::TDBLookupComboBox* cmbTipoFrete;
  vcl::TPanel* pnModalidadeTransporte;
  vcl::TLabel* lblModalidadeTransporte;  // "Modalidade Transporte"
  vcl::TDBEdit* DBEdit17;                // CODIGO_MODALIDADE_TRANSPORTE
  vcl::TSpeedButton* b_modalidade;
  vcl::TDBText* DBTextModalidade;
  vcl::TLabel* lblTransportadora;  // "Transportadora"
  vcl::TDBEdit* DBEdit13;          // SEQUENCIAL_TRANSPORTADORA
  vcl::TSpeedButton* b_transportadora;
  vcl::TDBText* DBTextTransportadora;
  vcl::TLabel* lblPlaca;  // "Placa Veículo / UF"
  vcl::TDBEdit* DBEditPlaca;
  vcl::TDBEdit* DBEditUFPlaca;
  vcl::TLabel* lblOrigemFrete;  // "Município Origem"
  vcl::TDBEdit* DBEdit19;       // ORIGEM_FRETE
  vcl::TSpeedButton* btnCidadeOrigem;
  vcl::TDBText* DBTextOrigemFrete;
  vcl::TLabel* lblDestinoFrete;  // "Município Destino"
  vcl::TDBEdit* DBEdit22;        // DESTINO_FRETE
  vcl::TSpeedButton* btnCidadeDestino;
  vcl::TDBText* DBTextDestinoFrete;
  vcl::TPanel* PnlQuantVol;  // volumes
  vcl::TLabel* lblQuantidadeVolumes;
  vcl::TDBEdit* DBEditQuantidadeVolumes;
  vcl::TLabel* lblEspecieVolumes;
  vcl::TDBEdit* DBEditEspecieVolumes;
  vcl::TTabSheet* tbsContabil;
  vcl::TTabSheet* tbsEnergia;
  vcl::TDBLookupComboBox* cmbTipoLigacao;
  vcl::TDBLookupComboBox* cmbGrupoTensao;

  // ---- related documents, freight and transport
  // (U_Nota_Entrada_Detalhe_Novo_DocumentosRelacionados.cpp)
  // The kind of the note's references and its manual apportionment; the first row freezes both.
  vcl::TLabel* lblTipoDocRelacionados;  // "Tipo"
  vcl::TDBLookupComboBox* dbcomboTipo;
  vcl::TDBCheckBox* checkRateioManual;  // "Rateio Manual"
  vcl::TSpeedButton* b_addDocumentosRelacionados;
  vcl::TSpeedButton* B_modificaRef;
  vcl::TSpeedButton* b_delDocumentosRelacionados;
  vcl::TPopupMenu* PopupDocumentosRelacionados;
  data::TDataSource* DS_TipoDocRelacionados = nullptr;
  std::unique_ptr<data::TUpdateSQL> UPD_DocumentosRelacionados;
  TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* F_DocReferenciados = nullptr;
  void MontaDocumentosRelacionados();
  void LigaDocumentosRelacionados();
  void b_addDocumentosRelacionadosClick(vcl::TObject* Sender);
  void B_modificaRefClick(vcl::TObject* Sender);
  void b_delDocumentosRelacionadosClick(vcl::TObject* Sender);
  void dbcomboTipoCloseUp(vcl::TObject* Sender);
  void checkRateioManualClick(vcl::TObject* Sender);
  void q_DocumentosRelacionadosAfterInsert(data::TDataSet& DataSet);
  void q_DocumentosRelacionadosBeforePost(data::TDataSet& DataSet);
  // The show's and the tab's set-up of the references.
  void MostraDocumentosRelacionados();
  void AtivaDocumentosRelacionados();
  // Selector and "Rateio Manual" frozen while the note has rows, the kind rule otherwise.
  void AjustaTipoDocumentos();
  enum class TTipo_Nota { tn_Entrada, tn_Saida };
  // The key of the note the dialog's typed data designates, or -1 after telling why none.
  double sequencial_nota(TTipo_Nota tipo);
  bool verificaNotaRelacionada(double nota, bool entrada);
  double retornaValorPendenteRel();
  void validaValorRateioDocRel();
  // The party code of the note: its client's on a client note, else its supplier's.
  double CodigoParte() const;
  // Transport page (U_Nota_Entrada_Detalhe_Novo_Frete.cpp): the carrier brings its plate and
  // state; the modality shows the plate fields when it uses them; the freight-modality list
  // follows the company's NF-e XML version.
  void LigaTransporte();
  void DBEdit13Exit(vcl::TObject* Sender);
  void b_transportadoraClick(vcl::TObject* Sender);
  void DBEdit17Exit(vcl::TObject* Sender);
  void b_modalidadeClick(vcl::TObject* Sender);
  void DBEdit19Exit(vcl::TObject* Sender);
  void DBEdit22Exit(vcl::TObject* Sender);
  void Q_ModalidadeFreteBeforeOpen(data::TDataSet& DataSet);
  void btnCidadeOrigemClick(vcl::TObject* Sender);
  void btnCidadeDestinoClick(vcl::TObject* Sender);
  // The inbound note a complement or return note refers to, picked among the company's.
  void b_NF_OrigemClick(vcl::TObject* Sender);
  // The dialog's save expanded a load; the load's own line goes once the save is over.
  bool CarregandoRomaneio_ = false;
  double linhaRomaneio_ = 0;

  // ---- bottom panel
  vcl::TPanel* pnBottom;
  vcl::TPanel* Panel3;     // totals
  vcl::TDBEdit* DBEdit7;   // TOTAL_PRODUTOS
  vcl::TDBEdit* DBEdit6;   // FRETE
  vcl::TDBEdit* DBEdit27;  // VALOR_IPI
  vcl::TDBEdit* DBEdit29;  // VALOR_SERVICO
  vcl::TDBEdit* DBEdit8;   // DESCONTOS
  vcl::TDBEdit* DBEdit9;   // DESPESAS_ACESSORIAS
  vcl::TDBEdit* DBEdit26;  // SUBSTITUICAO_ICMS
  vcl::TDBEdit* DBEdit10;  // VALOR_TOTAL
  vcl::TPanel* Panel35;    // weights and notes
  vcl::TDBEdit* DBEdit20;  // PESO_BRUTO
  vcl::TDBEdit* DBEdit21;  // PESO_LIQUIDO
  vcl::TDBMemo* DBMemoObservacao;
  vcl::TGroupBox* gbInformacoesFisco;
  vcl::TDBMemo* DBMemoFisco;

  // ---- closing and reopening (U_Nota_Entrada_Detalhe_Novo_Fechamento.cpp)
  // Shows the divergences a closing left, once the note is saved (set by the conference).
  std::function<void(double nota)> AbreConsultaDivergencia;
  void Verifica_Divergencia();
  // True when blocked; the message was shown. acao is "Fechar" or "Reabrir".
  bool VerificaInventarioFinalizado(const std::string& acao);
  bool VerificaApuracaoFechada(double nota);
  void VerificaRegraFinanceira();
  void CalculaRessarcimento();
  static std::string DescricaoSituacaoSefaz(const std::string& letra);
  static std::string UFPorCodigoOrgao(int codigoOrgao);
  static bool ExisteItemEntradaComposto(double nota);
  static std::string retornaSituacaoNfe(double nota);
  void ConfereSituacaoSefazFechamento();
  void ConfirmaOperacao(const std::string& chave, const std::string& numero);
  void MarcaLotesDevolucao(bool fim);
  // Refuses the action when the stored situation is no longer the one the window read.
  void ConfereSituacaoAtual(const std::string& lida, bool trava);
  void ReabreNota();
  // Saving an open note closes it, unless its divergences were settled or it cannot be
  // closed; true when the closing ran. Its notice went with the closing's own commit.
  bool FechaAoGravar();
  // The columns a closing or a save's check changes, put back when the save is undone.
  struct TSituacaoNota {
    rtl::Variant situacao, descricao, usuario, data, justificativa, ressarcimento;
  };
  TSituacaoNota GuardaSituacao() const;
  // Once the note is saved: the average cost's failure and the divergences dialog.
  void MostraDivergenciasVerificadas(double nota);
  void RestauraSituacao(const TSituacaoNota& s);
  rtl::Variant qryConsultaSituacaoChave_;
  bool mostraDivergencias_ = false;
  std::string avisoCustoMedio_;

  // ---- datasets
  data::TQuery* Q_Item_Entrada;
  data::TDataSource* DS_Item_Entrada;
  data::TQuery* Q_Grid_Tributacao;
  data::TDataSource* DS_Grid_Tributacao;
  data::TQuery* Q_Outra_Tributacao;
  data::TDataSource* DS_Outra_Tributacao;
  data::TQuery* Q_Titulo_Pagar;
  data::TDataSource* DS_Titulo_Pagar;
  data::TQuery* Q_Titulo_Compensacao;
  data::TDataSource* DS_Titulo_Compensacao;
  data::TQuery* Q_Ordem_Compra_Entregue;
  data::TQuery* qryOrdCompAnimais;
  data::TQuery* Q_OrdemAbastecimento;
  data::TQuery* Q_Compra;
  data::TQuery* Q_DivergenciaRecepcaoFisica;
  data::TDataSource* DS_DivergenciaRecepcaoFisica;
  data::TQuery* Q_DivergenciaRecepcaoFisicaDet;
  data::TDataSource* DS_DivergenciaRecepcaoFisicaDet;
  data::TQuery* Q_NotaEntradaInvoice;
  data::TDataSource* DS_NotaEntradaInvoice;
  data::TQuery* Q_NotaEntradaAnexos;
  data::TDataSource* DS_NotaEntradaAnexos;
  data::TQuery* Q_BO;
  data::TQuery* Q_DistribuicaoCusto;
  data::TDataSource* DS_DistribuicaoCusto;
  data::TQuery* Q_Total_Custo;
  data::TQuery* Q_HistoricoEquip;
  data::TDataSource* DS_HistoricoEquip;
  data::TQuery* q_DocumentosRelacionados;
  data::TDataSource* DS_DocumentosRelacionados;
  data::TQuery* Q_TipoDocRelacionados;
  data::TQuery* Q_Frete_Nota;
  data::TDataSource* DS_Frete_Nota;
  data::TQuery* Q_Parametros;
  data::TQuery* Q_EspecieSerie;
  data::TQuery* Q_NumeroNFe;
  data::TQuery* Q_UF;
  data::TDataSource* DS_UF;
  data::TQuery* Q_CartaFrete;
  data::TQuery* qryTipoLigacao;
  data::TDataSource* DS_TipoLigacao;
  data::TQuery* qryGrupoTensao;
  data::TDataSource* DS_GrupoTensao;
  data::TQuery* Q_ModalidadeFrete;
  data::TDataSource* DS_ModalidadeFrete;
  data::TQuery* Q_ModalidadeTransporte;
  data::TQuery* Q_ParametrosEDoc;
  data::TQuery* Q_VerificaNotasReferenciadas;

  // ---- conference and occurrence reports (U_Nota_Entrada_Detalhe_Novo_Conferencia.cpp,
  // U_Nota_Entrada_Detalhe_Novo_BoletimOcorrencia.cpp)
  vcl::TcxGrid* grdConferencia = nullptr;
  vcl::TcxGridDBTableView* view_Conferencia = nullptr;
  vcl::TcxGrid* grdDivergenciaCompra = nullptr;
  vcl::TcxGridDBTableView* view_DivergenciaCompra = nullptr;
  vcl::TcxGrid* grdItensOcorrencias = nullptr;
  vcl::TcxGridDBBandedTableView* view_ItensOcorrencias = nullptr;
  vcl::TGroupBox* grpRecepcaoFisica = nullptr;
  vcl::TMemo* memoComoResolver = nullptr;
  vcl::TPanel* pnlJustificativa = nullptr;
  vcl::TPanel* pnlWorkflow = nullptr;
  vcl::TLabel* lblIdOcorrencia = nullptr;
  vcl::TLabel* lblSituacaoOcorrencia = nullptr;
  vcl::TcxGrid* grdBO = nullptr;
  vcl::TcxGridDBTableView* viewBO = nullptr;
  vcl::TMenuItem* MenuItem11 = nullptr;  // the bulletin group's "Exclui"
  data::TDataSource* DS_Compra = nullptr;
  data::TDataSource* DS_BO = nullptr;
  data::TQuery* Q_DivergenciaCompra = nullptr;
  data::TDataSource* DS_DivergenciaCompra = nullptr;
  data::TQuery* Q_ItensOcorencias = nullptr;
  data::TDataSource* DS_ItensOcorencias = nullptr;
  data::TQuery* Q_Divergencias = nullptr;
  data::TQuery* qryWorkflow = nullptr;
  data::TDataSource* DS_Workflow = nullptr;
  data::TQuery* Q_PermissaoBaixarDivergencias = nullptr;
  data::TQuery* Q_Protocolo = nullptr;
  TF_Consulta_Divergencia_Detalhe_Novo* F_Consulta_Divergencia = nullptr;
  void MontaConferencia();
  void pgcConferenciaChange(vcl::TObject* Sender);
  void b_baixarClick(vcl::TObject* Sender);
  void b_reabrirClick(vcl::TObject* Sender);
  void b_EnviarAnaliseClick(vcl::TObject* Sender);
  void btnProtocoloClick(vcl::TObject* Sender);
  void SpeedButton8Click(vcl::TObject* Sender);
  void SpeedButton9Click(vcl::TObject* Sender);
  // Stops silently after its message when an obligatory divergence is left.
  void verificaAdvertenciaObrigatoria();
  void verificaAdvertencia();
  // Locks or unlocks the note by its approval request (workflow mode only).
  void verificaWorkflow();
  // Adds (true) or subtracts the report's products total to or from the note.
  void PreencherDados(bool adicionar, double boletim);
  // The company settles by approval request (FORMA_BAIXAR_DIVERGENCIA not 0).
  int FormaBaixarDivergencia() const;
  int UtilizaConsoleDivergencia() const;
  // Reopens the list's query on the note, keeping the window's controls quiet meanwhile.
  void RecarregaNota();
  // The financial rule of a return follows the linked reports (a card-paid order refunds).
  void AjustaRegraFinanceiraBoletins();
  // The physical reception the note takes ("Recepção Produto"): its field and search.
  vcl::TDBEdit* DBEdit16 = nullptr;
  vcl::TSpeedButton* SpeedButton7 = nullptr;
  void SpeedButton7Click(vcl::TObject* Sender);
  void DBEdit16Exit(vcl::TObject* Sender);
  // What the approval lock disabled, so that lifting it gives back only that.
  std::set<vcl::TControl*> travadosWorkflow_;

  // ---- state of the window
  int GERAR_ITEM_ENTRADA = 0;
  int auxT = 0;  // 1: the note was not new when shown
  double numero_antigo = 0;
  double v_codigo_cliente_old = 0, v_codigo_fornecedor_old = 0;
  std::string vCGCFornecedorold;
  std::string v_codigo_modelo_documento_old;
  double v_sequencial_categoria_entrada_old = 0;
  // Copies of the entry category's flags.
  int obriga_ordem_compra = 1;
  int contrato_despesa = 0;
  int solicita_boletim_ocorrencia = 0;
  int exige_ordem_abastecimento = 0;
  bool valida_comissao = false;
  bool valida_comissao_compra = false;
  bool valida_fechamento_frete_compra = false;
  int utiliza_registroc100 = 0;
  int vObrigatorioTituloPagar = 0;
  int vRealizaApontamentoRetornoNotaRemessa = 0;
  int utilizaQuantidadeCaixa = 0;
  int vInformarQtdeAuxMovEstoque = 0;
  int vNFE_Produtor_Rural = 0;
  int vNF_Frete = 0;
  int Estoque = 0;
  int v_credito_icms_ativo_permanente = 0;
  int NFE_transferenciaICMS = 0;
  int NFeEstorno = 0;
  int FsolicitarBoletimOcorrencia = 0;
  int v_nf_importacao_cat108 = 0;
  int v_atualiza_boletim = 0;
  int utiliza_workflow = 0;
  int plano_contas_unificado = 0;
  std::string V_Ressarcimento_Automatico;
  double new_total_produtos = 0, old_total_produtos = 0;
  double new_descontos = 0, old_descontos = 0;
  double new_despesas_acessorias = 0, old_despesas_acessorias = 0;
  bool encontrouDivergencia = false;
  bool V_Carrega_CPF_CNPJ = false;
  vcl::TWinControl* ctrl = nullptr;
  rtl::Variant valor_total_invoice;
  std::string ErroChaveAcessoSefaz = "N";
  std::string v_ChaveAcessoNfe;
  // The key check's document-manager server ("http(s)://host:port") and whether a
  // synchronisation was asked since the key was last reported not found.
  std::string ServerURL;
  int SincronizaTecnoSpeed = 0;
  TConexaoManager Manager;
  // The code picked in the party look-up, until the party field is left.
  std::string vCodigoPesquisado;
  // The category makes the save number a new return note itself: 1 + the highest number of
  // its species and series, under the company's number lock.
  bool vNumeraDevolucao = false;
  std::string Tipo_Operacao, EnviaWebHooks;
  bool valida_ordem_compra_animais = true;
  int v_larguracoluna = 193;
  // What the payables read while a due date is added or altered.
  std::string flag;
  std::string InsereDataVencimentoTitulo;
  // The key of the note an XML import booked, and the instalment it kept.
  double SequenceNotaEntradaImportacao = 0;
  rtl::Variant NumeroTituloImportacao;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void FormDestroy(vcl::TObject* Sender);
  void B_NovoClick(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void b_conferir_notaClick(vcl::TObject* Sender);

  // Party caption and bindings: 1 client (return categories), any other value supplier.
  void HabilitaFornecedorOuCliente(int Devolucao);

  // The editing rules.
  void ativaDesativaTela(bool status);
  void habilitaDesabilitaCampos();
  void habilitaTelaAnalise(bool enable);
  void exibePageControlInferior();
  void PageControl1Change(vcl::TObject* Sender);

  // ---- header (U_Nota_Entrada_Detalhe_Novo_Cabecalho.cpp)
  void DBEdit1Enter(vcl::TObject* Sender);
  void DBEdit1Change(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void DBEdtCNPJPessoaExit(vcl::TObject* Sender);
  void edtCodTransparenteEnter(vcl::TObject* Sender);
  void edtCNPJTransparenteEnter(vcl::TObject* Sender);
  void edtCodTransparenteExit(vcl::TObject* Sender);
  void b_fornecedorClick(vcl::TObject* Sender);
  void b_empresaClick(vcl::TObject* Sender);
  void DBEdit5Exit(vcl::TObject* Sender);
  void DBEdtModeloDocumentoExit(vcl::TObject* Sender);
  void DBEdit_ChaveAcessoNFeExit(vcl::TObject* Sender);
  void DBEdit3Exit(vcl::TObject* Sender);
  void DBDateEdit1Enter(vcl::TObject* Sender);
  void DBDateEdit1Exit(vcl::TObject* Sender);
  void DBDateEdit1PropertiesCloseUp(vcl::TObject* Sender);
  void dbDataEmissaoEnter(vcl::TObject* Sender);
  void b_moedaClick(vcl::TObject* Sender);
  void DBEdit31Exit(vcl::TObject* Sender);
  void b_propriedadeClick(vcl::TObject* Sender);
  void DBEdit32Exit(vcl::TObject* Sender);
  void DBEdit7Enter(vcl::TObject* Sender);
  void DBEdit7Exit(vcl::TObject* Sender);
  void DBEdit9Enter(vcl::TObject* Sender);
  void DBEdit9Exit(vcl::TObject* Sender);
  void DBEdit8Exit(vcl::TObject* Sender);
  // Freight, IPI, ICMS substitution and services left; the total entered.
  void TotalDigitadoExit(vcl::TObject* Sender);
  void DBEdit10Enter(vcl::TObject* Sender);

  // VALOR_TOTAL from the note's amounts. A failure is shown and leaves the total as it was.
  void Valor_Total();
  // The ICMS-ST, freight and import-tax totals of the items into the note, which is saved.
  void AtualizaValorNota();
  // The note's net and gross weights from its items.
  void PesoNota();
  // The credited ICMS of a note's tax lines.
  double ValorNotaTransferenciaICMS(double SequencialNotaEntrada);
  void ExibeChaveAcesso();
  bool consultaChaveHabilitada();
  void exibeConsultaChaveAcesso();
  void controlaAbaEnergia();
  void sugereTransportadora();
  void alternaDicasPessoa();
  void verificaPropriedadeRural();
  bool usaRegraFinanceiraDevolucao();
  void buscaFornecedor();
  void buscaCliente();
  void habilitaPropriedadeRural(bool has);
  // The carrier's and the transport modality's fields left (their own page's work fills them
  // further).
  virtual void TransportadoraAlterada();
  void ModalidadeTransporteAlterada();
  // The items' taxes spread again after a note amount changed
  // (U_Nota_Entrada_Detalhe_Novo_Recalculo.cpp).
  virtual void RecalculaImpostosItens();

  // ---- entry category (U_Nota_Entrada_Detalhe_Novo_Categoria.cpp)
  void b_categoriaClick(vcl::TObject* Sender);
  // Applies the category: the field left (Sender the field) or the show (Sender the window).
  void DBEdit28Exit(vcl::TObject* Sender);
  void controlaModalidadeTransporte();
  void bloqueiaTransporte();
  void liberaTransporte();

  // ---- items tab (U_Nota_Entrada_Detalhe_Novo_Itens.cpp)
  // The current change of an item is only its selection mark.
  bool vSelecao = false;
  // The item window, when one is registered (null until then).
  IJanelaItemEntrada* JanelaItem() const { return janelaItem_.get(); }
  void cbPesquisaItemChange(vcl::TObject* Sender);
  void edtPesquisaItemChange(vcl::TObject* Sender);
  void MarcaDesmarcaItens(int marca);
  int QuantidadeItensSelecionados();
  void b_add_itemClick(vcl::TObject* Sender);
  void b_modifica_itemClick(vcl::TObject* Sender);
  void b_exclui_itemClick(vcl::TObject* Sender);
  bool validar_emissao_compra();
  std::string Observacao_Imposto(double naturezaOperacao, int tipoImposto, int tipoTributacao,
                                 double empresa);
  bool existemItensCompostos();
  // The note returns, through an occurrence report, an order item that was shipped by load.
  bool TemItemBoletimEmbarcadoPorCarga();
  // The components' query made for the note: its composites by what their composition holds
  // at any level, from the database's composition of each item's product.
  void PreparaComponentesRecepcao();
  // Removes the DIFAL payables of the note's tax lines when the company makes them.
  void ExcluiTitulosDifal(double empresa, double nota);
  void configurarCampoDesconto(const std::string& flag, double desconto, double item);
  // The note's automatic tax lines made again from its items, as one step (of the window's
  // note unless another key is given).
  void RegeneraTributacaoAutomatica(double sequencialNota = 0);

  // ---- item save (U_Nota_Entrada_Detalhe_Novo_GravacaoItem.cpp)
  int quebraPeso = 0;
  void Q_Item_EntradaBeforePost(data::TDataSet& DataSet);
  void BeforePostItemEntrada();
  bool Verifica_RateioItem();
  std::string ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                                 double codigo_material);
  void validaDadosImportacao();

  // ---- recalculation (U_Nota_Entrada_Detalhe_Novo_Recalculo.cpp)
  void AjustaDiferencaRateioNota(double descontos, double despesas, double nota);
  void atualizaDadosCustoMedioUnitario();

  // ---- key check (U_Nota_Entrada_Detalhe_Novo_Sefaz.cpp)
  void ConfiguraServidorEdoc();
  void SincronizaSefaz();
  void ConsultaSituacaoSefaz();
  void SBConsultaSEFAZClick(vcl::TObject* Sender);
  void SBSinconizaSEFAZClick(vcl::TObject* Sender);
  void TimerSefazTimer(vcl::TObject* Sender);

  // The commit hook of the saves: the webhook notice of the closing.
  void EnviaReclassificacaoWebhook(bool Excluindo);

  // A block of the database that writes the note's rows, run as one step after the window's
  // own save; with other work pending in the session it refuses.
  static void ExecutaGeracao(const std::string& bloco, double sequencialNota);

  // The note's key as a number (0 when none).
  double SequencialNota() const;
  std::string Situacao() const;
  bool NotaSomenteLeitura() const;  // "F", "C", "R" or "O"

  // ---- equipment history (U_Nota_Entrada_Detalhe_Novo_HistoricoBem.cpp)
  vcl::TPanel* pnlHistoricoEquip = nullptr;
  vcl::TSpeedButton* b_AdicionaHistorico = nullptr;
  vcl::TSpeedButton* b_ModificaHist = nullptr;
  vcl::TSpeedButton* b_ExcluiHistorico = nullptr;
  vcl::TPopupMenu* PopupHistoricoEquip = nullptr;
  class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo* F_Historico_Equipamento = nullptr;
  std::unique_ptr<data::TUpdateSQL> Upd_HistoricoEquip;
  void MontaHistoricoEquipamento();
  void b_AdicionaHistoricoClick(vcl::TObject* Sender);
  void b_ModificaHistClick(vcl::TObject* Sender);
  void b_ExcluiHistoricoClick(vcl::TObject* Sender);
  void Q_HistoricoEquipAfterInsert(data::TDataSet& DataSet);
  void Q_HistoricoEquipBeforePost(data::TDataSet& DataSet);
  // ---- accounting: the header's sub-tab "Contábil" (U_Nota_Entrada_Detalhe_Novo_Contabil.cpp)
  // and the note's financial distribution (U_Nota_Entrada_Detalhe_Novo_Distribuicao.cpp)
  vcl::TDBEdit* DBEdit23 = nullptr;  // CODIGO_EMPENHO (the account's number when unified)
  vcl::TSpeedButton* b_empenho = nullptr;
  vcl::TLabel* L_Objeto = nullptr;   // "Código Objeto Custo"
  vcl::TDBEdit* DBEdit24 = nullptr;  // CODIGO_OBJETO_CUSTO
  vcl::TSpeedButton* b_objeto_custo = nullptr;
  // The account data of the header's last run of the account-kind rule.
  contabil::DadosContaContabil Q_ContaContabil;
  void MontaContabil();
  void verifica_conta_contabil(double codigo);
  void DBEdit23Exit(vcl::TObject* Sender);
  void DBEdit24Exit(vcl::TObject* Sender);
  void b_empenhoClick(vcl::TObject* Sender);
  void b_objeto_custoClick(vcl::TObject* Sender);
  // The referenced-note indicator the window last read (0 when none).
  int IndicadorReferenciada() const;
  data::TDataSource* DS_Total_Custo = nullptr;
  vcl::TEdit* Edit2 = nullptr;  // allocation table
  vcl::TSpeedButton* SpeedButton2 = nullptr;
  vcl::TSpeedButton* SpeedButton3 = nullptr;
  vcl::TLabel* Label39 = nullptr;
  vcl::TPanel* pnDistribuicaoRodape = nullptr;
  vcl::TMenuItem* AdicionaCusto1 = nullptr;
  vcl::TMenuItem* ModificaCusto1 = nullptr;
  std::unique_ptr<data::TUpdateSQL> Upd_DistribuicaoCusto;
  TF_Nota_Entrada_Detalhe_Custo_Novo* F_Nota_Entrada_Detalhe_Custo_Novo = nullptr;
  void MontaDistribuicao();
  // The chart mode's captions and columns, and the header's rule on a note being edited.
  void AplicaPlanoContas();
  void b_AdicionaCustoClick(vcl::TObject* Sender);
  void b_ModificaCustoClick(vcl::TObject* Sender);
  void b_ExcluiCustoClick(vcl::TObject* Sender);
  void SpeedButton2Click(vcl::TObject* Sender);
  void Edit2Exit(vcl::TObject* Sender);
  void SpeedButton3Click(vcl::TObject* Sender);
  void Q_DistribuicaoCustoAfterOpen(data::TDataSet& DataSet);
  void Q_DistribuicaoCustoAfterScroll(data::TDataSet& DataSet);
  void Q_DistribuicaoCustoAfterInsert(data::TDataSet& DataSet);
  void Q_DistribuicaoCustoBeforePost(data::TDataSet& DataSet);
  void Q_Total_CustoAfterOpen(data::TDataSet& DataSet);
  void ReabreTotalCusto();
  // The cost system applies to the note: a cost date is set and the entry is not before it.
  bool CustoAplicaNota() const;

 private:
  // What the payables see of this window.
  class TJanelaPagar : public TJanelaNotaEntradaDetalhe {
   public:
    explicit TJanelaPagar(TF_Nota_Entrada_Detalhe_Novo& j) : j_(j) {}
    data::TDataSet* MainTable() override { return j_.MainTable; }
    std::string flag() const override { return j_.flag; }
    std::string InsereDataVencimentoTitulo() const override {
      return j_.InsereDataVencimentoTitulo;
    }

   private:
    TF_Nota_Entrada_Detalhe_Novo& j_;
  };

  void MontaCabecalho();
  void MontaTransporte();
  void LigaCabecalho();
  // The supplier of the typed code or CNPJ (by CNPJ when the CNPJ field was left); several of
  // one CNPJ open the choice.
  std::string escolheFornecedorCNPJ(const std::string& cnpj, std::string& nome, std::string& uf);
  void verificaPropriedadeFornecedor();
  void verificaPropriedadeCliente();
  // The party field (code or CNPJ) left: the party looked up and its property and carrier.
  void SaiParte(vcl::TObject* Sender);
  // The row can take a change (insert or edit).
  bool Editando() const;
  void MontaContexto();
  void MontaCorpo();
  void MontaAbasInferiores();
  void MontaRodape();
  void MontaConsultas();
  void MarcaFuncoesIndisponiveis();
  // Closes and opens a dataset of the note with its key.
  void ReabreDaNota(data::TQuery& q);
  void GravaEEdita();  // the page change's save: edit, save, edit again

  // What the item window sees of this window.
  class TJanelaItens : public IJanelaNotaEntradaItens {
   public:
    explicit TJanelaItens(TF_Nota_Entrada_Detalhe_Novo& j) : j_(j) {}
    data::TQuery& Nota() override { return *j_.MainTable; }
    data::TQuery& Itens() override { return *j_.Q_Item_Entrada; }
    int solicita_boletim_ocorrencia() const override { return j_.solicita_boletim_ocorrencia; }
    int Estoque() const override { return j_.Estoque; }
    int vInformarQtdeAuxMovEstoque() const override { return j_.vInformarQtdeAuxMovEstoque; }
    int vRealizaApontamentoRetornoNotaRemessa() const override {
      return j_.vRealizaApontamentoRetornoNotaRemessa;
    }
    vcl::TWinControl* CampoDescontoNota() override;
    void configurarCampoDesconto(const std::string& flag, double desconto, double item) override {
      j_.configurarCampoDesconto(flag, desconto, item);
    }
    void BeforePostItemEntrada() override { j_.BeforePostItemEntrada(); }
    bool Verifica_RateioItem() override { return j_.Verifica_RateioItem(); }
    std::string ValidaAlmoxarifado(double almoxarifado, double empresa, double material) override {
      return j_.ValidaAlmoxarifado(almoxarifado, empresa, material);
    }
    bool TemOrdensCompraEntregues() override;
    bool TemBoletimOcorrencia() override;
    bool TemItensPedidoBoletim() override { return j_.TemItemBoletimEmbarcadoPorCarga(); }
    int FsolicitarBoletimOcorrencia() const override { return j_.FsolicitarBoletimOcorrencia; }
    void ReabreTotalCusto() override;

   private:
    TF_Nota_Entrada_Detalhe_Novo& j_;
  };
  void MontaItens();
  void LigaItens();
  void AplicaFormatosItens();
  void Q_Item_EntradaAfterInsert(data::TDataSet& DataSet);
  void Q_Item_EntradaAfterEdit(data::TDataSet& DataSet);
  void Q_Item_EntradaAfterPost(data::TDataSet& DataSet);
  void Q_Item_EntradaAfterScroll(data::TDataSet& DataSet);
  // The totals and tax lines a saved item asks for, once its window has closed.
  void ConcluiItemGravado();
  // The item's values that were posted last, for the DIEF operation's rule.
  double selecaoAoEditar_ = -1;
  // The post changed only the selection mark.
  bool MarcaAlterada() const;
  bool itemGravado_ = false;
  bool tributacaoPendente_ = false;

  TF_Nota_Entrada_Novo* lista_;
  TJanelaPagar janelaPagar_;
  std::unique_ptr<data::TUpdateSQL> Upd_Item_Entrada;
  std::unique_ptr<TJanelaItens> janelaItens_;
  std::unique_ptr<IJanelaItemEntrada> janelaItem_;
  bool fechando_ = false;
};

// The detail window while it exists (null before the list creates it and after it goes).
TF_Nota_Entrada_Detalhe_Novo* NotaEntradaDetalheAtual();
