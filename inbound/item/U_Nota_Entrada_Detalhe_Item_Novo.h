#pragma once
// "Detalhes Item Entrada": the window in which a clerk enters or changes one item of an
// inbound note. It edits the detail window's item query in place (the current row), reads the
// note and the detail window's settings through IJanelaNotaEntradaItens, and saves through the
// record-edit base: the post runs the detail's item checks and everything the window writes
// joins that one transaction.
//
// Sources: this window's frame, show, save and close (U_Nota_Entrada_Detalhe_Item_Novo.cpp),
// its controls (_Controles), the release switches and the tax edits' change triggers
// (_Liberacao), the values and tax state on the window-free computations (_Valores), the
// CFOP and ICMS situation (_Cfop) and the areas of later work (_Pendentes).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/forms/C_DetailGrid2.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/JanelaItemNotaEntrada.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2, public IJanelaItemEntrada {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_Novo, TF_DetailGrid2)
 public:
  explicit TF_Nota_Entrada_Detalhe_Item_Novo(IJanelaNotaEntradaItens& detalhe);
  ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

  IJanelaNotaEntradaItens& Detalhe() { return detalhe_; }

  // ------------------------------------------------------------------ the detail window's calls
  void NovoRegistro(data::TQuery& itens) override;
  void AlteraRegistro(data::TQuery& itens) override;
  vcl::TWinControl* Campo(Controle c) override;
  vcl::TDBFieldBinding* DescricaoCredito(bool tipo) override;
  void MostraPagina(const std::string& pagina, const std::string& subPagina = "") override;
  bool ClickAdiciona() const override { return ClickAdiciona_; }
  int controle_patrimonial() const override { return controle_patrimonial_; }
  std::string vOperacaoControlePatrimonial() const override {
    return vOperacaoControlePatrimonial_;
  }
  int TipoIntermediador() const override;
  void SelecionaPrimeiroTipoDI() override;
  void DBEdit18Exit() override { DBEdit18Exit(DBEdit18); }
  bool validaSomaParcelaCIAPBem() override;
  void atualizaDadosBemPatrimonio() override;
  void GerarBem() override;
  void Valor_Unitario() override;
  void verifica_situacao(const std::string& icms, const std::string& ipi,
                         const std::string& pis) override;
  data::TQuery* Q_Objeto_Custo_Empenho() override { return Q_Objeto_Custo_Empenho_; }
  void ReabreSeriePlaca(double sequencialItem) override;
  void excluirCiapItem(double sequencialItem);
  double BuscaAliquotaPisCofins(data::TDataSet& QueryItem, int Imposto) override;
  bool MaterialFamiliaCombustivel();
  // False, after its message, when the item's material went through the note's physical
  // reception into another warehouse than the item's.
  bool ValidaNotaAlmoxarifado();

  // ------------------------------------------------------------------ controls
  // Main area: the code row.
  vcl::TPanel* pnlTopo;           // the note's expenses and discount labels
  vcl::TDBText* DBText18;         // DESPESAS_ACESSORIAS
  vcl::TDBText* txtDescontoNota;  // DESCONTO_NOTA
  vcl::TPanel* pnlCodigo;
  vcl::TPanel* pnlCodigoProduto;
  vcl::TDBEdit* DBEdit1;       // CODIGO_MATERIAL
  vcl::TBitBtn* b_fornecedor;  // a window control: the detail window enables it
  vcl::TDBText* DBText1;       // NOME_MATERIAL
  vcl::TDBMemo* DBMemo1;       // DETALHES
  vcl::TPanel* pnlNotaSaida;
  vcl::TDBEdit* edtNotaRemessa;  // NOTA_REMESSA
  vcl::TSpeedButton* btnNotaRemessa;
  vcl::TPanel* pnlFabricante;
  vcl::TEdit* Edit1;  // the supplier's code of the material
  vcl::TPanel* pnlAplicacaoDireta;
  vcl::TDBCheckBox* cbTipoAplicacao;  // APLICACAO_DIRETA
  // The value panel.
  vcl::TPanel* pnlValores;
  vcl::TDBEdit* DBEdit11;  // CODIGO_ALMOXARIFADO
  vcl::TBitBtn* b_almoxarifado;
  vcl::TDBText* DBText3;                      // NOME_ALMOXARIFADO
  vcl::TDBEdit* DBEdit13;                     // QUANTIDADE_CONVERSAO
  vcl::TDBLookupComboBox* DBLookupComboBox1;  // CODIGO_UNIDADE_MEDIDA
  vcl::TDBEdit* DBTxtQdtEstoque;              // QUANTIDADE_UND
  vcl::TDBText* DBTxtDescUnidadeEntrada;      // DESC_UNIDADE_ENTRADA
  vcl::TLabel* Label23;
  vcl::TDBEdit* DBEdit19;  // QUANTIDADE_CAIXA
  vcl::TDBEdit* DBEdit3;   // VALOR_UNITARIO_ITEM
  vcl::TDBEdit* DBEdit12;  // PERCENTUAL_DESCONTO_ITEM
  vcl::TDBEdit* DBEdit17;  // VALOR_DESCONTO_ITEM
  vcl::TDBEdit* DBEdit14;  // VALOR_MERCADORIA
  vcl::TDBEdit* DBEdit15;  // VALOR_IPI
  vcl::TDBEdit* DBEdit46;  // VALOR_FRETE
  // The stock box.
  vcl::TGroupBox* GroupBox2;
  vcl::TLabel* Label10;
  vcl::TDBEdit* DBEdit10;  // VALOR_UNITARIO
  vcl::TDBCheckBox* cbIcms;
  vcl::TDBCheckBox* cbIpi;
  vcl::TDBCheckBox* cbPis;
  vcl::TDBCheckBox* cbCofins;
  vcl::TDBCheckBox* CBICMSST;
  vcl::TDBCheckBox* cbxDifAliquota;
  // Taxes.
  vcl::TGroupBox* GroupBox1;
  vcl::TDBText* txtCodigoNCM;
  vcl::TDBEdit* DBEdit18;  // CODIGO_NATUREZA_OPERACAO
  vcl::TSpeedButton* b_cfop;
  vcl::TDBText* DBText5;  // DESCRICAO_NATUREZA_OPERACAO
  vcl::TDBCheckBox* cbNaoConsideraDesconto;
  vcl::TPageControl* PageControl4;
  vcl::TTabSheet* TabSheet10;  // ICMS
  vcl::TTabSheet* TSICMSST;
  vcl::TTabSheet* TabSheet12;  // IPI
  vcl::TTabSheet* TabSheet13;  // PIS/COFINS
  vcl::TTabSheet* TabSheet14;  // ISS
  vcl::TTabSheet* TabIVA;
  vcl::TTabSheet* tbDifal;
  vcl::TTabSheet* tbPrevidencia;
  // ICMS.
  vcl::TDBEdit* DBEdit20;  // CODIGO_SITUACAO_TRIBUTARIA
  vcl::TSpeedButton* b_STributaria;
  vcl::TDBText* DBText6;   // DESCRICAO_SITUACAO_TRIBUTARIA
  vcl::TDBEdit* DBEdit43;  // BASE_CALCULO_ICMS
  vcl::TDBCheckBox* chkLiberadaBaseICMS;
  vcl::TDBEdit* DBEdit4;   // ICMS
  vcl::TDBEdit* DBEdit16;  // REDUCAO_ICMS
  vcl::TDBEdit* DBEdit44;  // VALOR_ICMS_NFE
  vcl::TDBCheckBox* chkLiberadoICMS;
  vcl::TDBEdit* Edt_ValorIcmsDestacadoNfe;
  vcl::TDBEdit* edtIcmsDiferido;  // ICMS_DIFERIDO
  vcl::TDBEdit* Edt_AliquotaDesoneracao;
  vcl::TDBEdit* Edt_ValorDesoneracao;
  vcl::TDBCheckBox* chkLiberadaValorDesoneracao;
  vcl::TDBCheckBox* ckbBaseICMSPauta;
  vcl::TSpeedButton* btnVisualizaRegrasImpostos;
  vcl::TGroupBox* GPObsIcms;
  vcl::TDBCheckBox* dbCheckImprimeObsLivros;
  vcl::TDBEdit* DBEditCSTOBS;
  vcl::TSpeedButton* b_cst_obsicms;
  vcl::TDBText* DBText20ObsCst;
  vcl::TDBEdit* DBEditObsAliq;
  vcl::TDBEdit* DBEditObsAliqRed;
  vcl::TDBEdit* DBEditObsBase;
  vcl::TDBEdit* DBEditObsValor;
  // ICMS ST.
  vcl::TGroupBox* GBAproveitamentoCreditoICMSST;
  vcl::TDBEdit* DbEdtBaseAproveitamentoICMSST;
  vcl::TDBEdit* DbEdtAliquotaAproveitamentoICMSST;
  vcl::TDBEdit* DbEdtAliquotaRedAproveitamentoICMSST;
  vcl::TDBEdit* DbEdtValorAproveitamentoICMSST;
  vcl::TGroupBox* GBSemAproveitamentoCreditoICMSST;
  vcl::TDBLookupComboBox* DBLCBFormatoICMSST;
  vcl::TDBEdit* DbEdtBaseSAproveitamentoICMSST;
  vcl::TDBEdit* DbEdtAliquotaSAproveitamentoICMSST;
  vcl::TDBEdit* DbEdtAliquotaRedSAproveitamentoICMSST;
  vcl::TDBEdit* DbEdtValorSAproveitamentoICMSST;
  vcl::TDBCheckBox* ckbBaseICMSSTPauta;
  // IPI.
  vcl::TDBEdit* DBEdit38;  // SITUACAO_TRIBUTARIA_IPI
  vcl::TSpeedButton* SpeedButton11;
  vcl::TDBText* DBText13;
  vcl::TDBEdit* DBEdit5;   // IPI
  vcl::TDBEdit* DBEdit47;  // BASE_CALCULO_IPI
  vcl::TDBEdit* DBEdit48;  // VALOR_IPI_NFE
  vcl::TDBCheckBox* chkLiberadoIPI;
  // PIS/COFINS.
  vcl::TDBEdit* DBEdit49;  // CODIGO_BASE_CREDITO
  vcl::TSpeedButton* b_base_credito;
  vcl::TDBEdit* DBEdit50;  // CODIGO_TIPO_CREDITO
  vcl::TSpeedButton* b_tipo_credito;
  vcl::TDBEdit* DBEdit51;  // SITUACAO_TRIBUTARIA_PIS
  vcl::TSpeedButton* b_sit_pis_cofins;
  vcl::TDBEdit* DBEdit52;               // BASE_CALCULO_PIS
  vcl::TDBEdit* Edt_BaseCalculoCofins;  // BASE_CALCULO_COFINS
  vcl::TDBEdit* DBEdit53;               // ALIQUOTA_PERCENTUAL_PIS
  vcl::TDBEdit* DBEdit54;               // ALIQUOTA_PERCENTUAL_COFINS
  vcl::TDBEdit* DBEdit55;               // CREDITO_PRESUMIDO_PIS_COFINS
  vcl::TDBEdit* DBEdit56;               // VALOR_PIS_NFE
  vcl::TDBEdit* DBEdit57;               // VALOR_COFINS_NFE
  vcl::TDBCheckBox* chkLiberadoPIS;
  vcl::TDBCheckBox* chkLiberadoCOFINS;
  // ISS.
  vcl::TDBEdit* DBEdit58;  // BASE_CALCULO_ISS
  vcl::TDBEdit* DBEdit59;  // ALIQUOTA_ISS
  vcl::TDBEdit* DBEdit60;  // VALOR_ISS
  vcl::TDBCheckBox* chkLiberadoISS;
  // IVA.
  vcl::TDBEdit* DBEditRubro;  // CODIGO_SITUACAO_TRIBUTARIA
  vcl::TSpeedButton* B_Rubro;
  vcl::TDBEdit* DBEditBaseIVA;      // BASE_CALCULO_ICMS
  vcl::TDBEdit* DBEditAliquotaIVA;  // ICMS
  vcl::TDBEdit* DBEditImpostoIVA;   // VALOR_ICMS_NFE
  // DIFAL.
  vcl::TDBEdit* Edt_AliquotaEstadoOrigem;  // ALIQUOTA_ESTADO_ORIGEM
  vcl::TDBEdit* DBEdit37;                  // ALIQUOTA_ICMS_INTERNO
  vcl::TDBEdit* DBEdit45;                  // DIFERENCIAL_ALIQUOTA
  vcl::TDBEdit* DBEditBASEDIFERENCIAL;
  vcl::TDBCheckBox* CKLIBERABASEDIF;
  vcl::TDBEdit* Edt_ValorDiferencialAliquota;
  // Social-security retention (U_Nota_Entrada_Detalhe_Item_Novo_Previdencia.cpp).
  vcl::TDBCheckBox* chkPossuiContribuicao;
  vcl::TPanel* pnlPrevClient;
  vcl::TDBEdit* edtTipoImposto;  // CODIGO_TIPO_IMPOSTO
  vcl::TSpeedButton* btnTipoImposto;
  vcl::TDBText* txtTipoImposto;
  vcl::TDBEdit* edtTipoServico;  // CODIGO_TIPO_SERVICO
  vcl::TSpeedButton* btnTipoServico;
  vcl::TDBText* txtTipoServico;
  vcl::TPageControl* PageControlRetencao;
  vcl::TTabSheet* tbPrincipal;
  vcl::TDBEdit* edtPrevBaseCalculo;
  vcl::TDBEdit* edtPrincipalAliq;
  vcl::TDBEdit* edtPrincipalRetApurada;
  vcl::TDBCheckBox* chkLiberaRetencaoPrincipal;
  vcl::TDBEdit* edtPrincipalSub;
  vcl::TDBEdit* edtPrincipalRetido;
  vcl::TLabel* lblPrevProcessoPrincipal;
  vcl::TDBEdit* edtPrincipalTotal;
  vcl::TTabSheet* tbAdicional;
  vcl::TDBEdit* edt15Anos;
  vcl::TDBEdit* edt20anos;
  vcl::TDBEdit* edt25Anos;
  vcl::TDBEdit* edtAliq15Anos;
  vcl::TDBEdit* edtAliq20Anos;
  vcl::TDBEdit* edtAliq25Anos;
  vcl::TDBEdit* edtAdicionalApurada;
  vcl::TDBCheckBox* chkLiberaRetencaoAdicional;
  vcl::TDBEdit* edtValorProcessoAdicional;
  vcl::TLabel* lblPrevProcessoAdicional;
  vcl::TDBEdit* edtAdicionalTotal;
  vcl::TPanel* pnlTotalPrev;
  vcl::TDBEdit* edtTotalGeralPrevidencia;
  void MontaPrevidencia();
  void MostraPrevidencia();  // the show: formats, totals, the principal page
  void tbPrevidenciaShow(vcl::TObject* Sender);
  void HabilitaAliquotasPrevidencia(bool diversas);
  void btnTipoImpostoClick(vcl::TObject* Sender);
  void edtTipoImpostoExit(vcl::TObject* Sender);
  void btnTipoServicoClick(vcl::TObject* Sender);
  void edtTipoServicoExit(vcl::TObject* Sender);
  void CalculaPrevidencia();
  void TotalizaPrevidencia();
  void HabilitaPrevidencia(bool habilita);
  void chkLiberaRetencaoClick(vcl::TObject* Sender);
  void MostraLiberacaoRetencao(vcl::TDBCheckBox* box, vcl::TDBEdit* edit);
  // Kind 0 principal, 1 additional; the dialog's total goes into the field.
  void AbreProcessosRetencao(int tipo, const std::string& campo, double empresa, double item);
  static std::string TipoProcessoRetencao(int tipo);
  // The lower tabs.
  vcl::TPanel* Panel1;
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TabSheet2;  // Distribuição Financeira
  vcl::TTabSheet* TabLoteValidade;
  vcl::TTabSheet* TabSheet1;  // Patrimônio
  vcl::TTabSheet* TS_Importacao;
  vcl::TPageControl* PageControl3;  // inside the asset tab
  vcl::TTabSheet* TabSheet9;        // the asset location's cost objects
  vcl::TPanel* Panel5;
  vcl::TButton* btnDespesa;
  vcl::TButton* b_exc_obj_custo_empenho;
  vcl::TCheckBox* cbGerarCIAP;
  vcl::TMenuItem* MenuItem1;  // asset location "Adiciona"
  vcl::TMenuItem* MenuItem2;  // asset location "Exclui"
  vcl::TMenuItem* Despesa1;

  // ------------------------------------------------------------------ datasets
  data::TDataSource* DS_Item;  // the detail's item query, which every data control edits
  data::TQuery* Q_Categoria;
  data::TQuery* Q_Unidade;
  data::TDataSource* DS_Unidade;
  data::TQuery* Q_ValidaNotaAlmoxarifado;
  data::TQuery* Q_NF_Complementar;
  data::TQuery* Q_NF_Origem;
  data::TQuery* Q_NF_Item;
  data::TQuery* Q_FormatoICMSSTRetido;
  data::TDataSource* DS_FormatoICMSSTRetido;
  data::TQuery* Q_BaseCreditoCFOP;
  data::TQuery* Q_Objeto_Custo_Empenho_;
  data::TDataSource* DS_Objeto_Custo_Empenho;
  data::TQuery* Q_VerificaOrdemServicoIndustrial;
  data::TQuery* Q_Viagem_Despesa;
  data::TQuery* Q_LoteValidade;
  data::TDataSource* DS_LoteValidade;
  data::TQuery* Q_TotalLote;
  data::TDataSource* DS_TotalLote;
  data::TQuery* Q_Bem;
  data::TQuery* Q_Bens;
  data::TQuery* Q_Localizacao_Bem;
  data::TDataSource* DS_Localizacao_Bem;
  data::TQuery* Q_SeriePlaca;
  data::TDataSource* DS_SeriePlaca;
  data::TQuery* Q_CiapBem;
  data::TDataSource* DS_CiapBem;
  data::TQuery* Q_Adicao;
  data::TDataSource* DS_Adicao;

  // ------------------------------------------------------------------ window state
  // Before/after pairs of the value and tax edits (an empty field counts as 0).
  double valor_total_Old = 0, valor_total_New = 0;
  double valor_frete_Old = 0, valor_frete_New = 0;
  double quantidade_Old = 0, quantidade_new = 0, qtd_compra_old = 0, qtd_estoque_old = 0;
  double valor_unitario_Old = 0, valor_unitario_new = 0;
  double valor_ipi_Old = 0, valor_ipi_New = 0;
  double desconto_Old = 0, desconto_New = 0;
  double valorDescontoOld = 0, valorDescontoNew = 0;
  double qtde_caixas_Old = 0, qtde_caixas_New = 0;
  double base_Old = 0, base_New = 0;
  double aliq_Old = 0, aliq_New = 0;
  double aliq_red_Old = 0, aliq_red_New = 0;
  std::string sit_trib_Old, sit_trib_New;
  std::string sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;
  std::string sitTribIPIOld, sitTribIPINew;
  double valorBaseCiapOld = 0, valorBaseCiapNew = 0;
  double Custo_medio_unit_old = 0, Custo_medio_unit_new = 0;
  double aliq_Desoneracao_Old = 0, aliq_Desoneracao_New = 0;
  double aliq_estado_origem_old = 0, aliq_estado_origem_new = 0;
  double aliq_icms_interno_old = 0, aliq_icms_interno_new = 0;
  double Cfop_Old = 0, CFOP_new = 0;
  double codBemOld = 0, codBemNew = 0;
  double old_total_item = 0, new_total_item = 0;
  double Qtde_Old = 0;
  std::string UNIDADE_MEDIDA_OLD;
  double ValorUnitarioAntigo = 0;
  double valor_icms_old = 0, valor_icms_new = 0;
  double Valor_Icms_Destacado_Nfe_Old = 0, Valor_Icms_Destacado_Nfe_New = 0;
  double aliq_IPI_Old = 0, aliq_IPI_New = 0;
  double base_ipi_old = 0, base_ipi_New = 0;
  double base_pis_cofins_old = 0, base_pis_cofins_new = 0;
  double Base_Calculo_Cofins_old = 0, Base_Calculo_Cofins_new = 0;
  double aliq_pis_old = 0, aliq_pis_new = 0;
  double aliq_cofins_old = 0, aliq_cofins_new = 0;
  double base_iss_old = 0, base_iss_new = 0;
  double aliq_iss_old = 0, aliq_iss_new = 0;
  // Flags.
  bool executaVerificaSituacao = false;
  bool vCalculaQtdeEstoque = true;
  bool validaBaseCiap = false;
  bool ClickAdiciona_ = false;
  bool bNovo = false;  // true only while the New button runs
  int plano_contas_unificado = 0;
  int controle_patrimonial_ = 0;
  std::string vOperacaoControlePatrimonial_;
  bool vImpostoEntradaAutomatico = false;
  rtl::Variant vDataImpostoEntradaAutomatico;
  double ValorAntigo = 0;
  double qtde_objeto = 0;
  bool vHabilitaCheck = false;
  bool temItensBoletim = false;  // the note has bulletin items (or the setting does not ask)
  // Tax state.
  int V_CodigoTipoTributacao = 0;
  int V_Diferimento = 0;
  int V_CodigoTipoReducao = 0;
  std::string V_CodigoSituacaoTributaria;
  bool V_CteDifal = false;
  int V_Categoria_CreditaICMS = 0;
  int V_Categoria_CreditaIPI = 0;
  double V_Valor_ICMS = 0;
  double V_Valor_Desonerado = 0;

  // ------------------------------------------------------------------ the frame
  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void FormDestroy(vcl::TObject* Sender);
  void B_NovoClick(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;
  void Despesa1Click(vcl::TObject* Sender);
  void PageControl1Change(vcl::TObject* Sender);
  // Height by the lower tabs, then back onto the screen.
  void AjustaForm();
  // The move message: left and top at least 0, right and bottom inside the screen.
  void WMMove(int& left, int& top) override;
  void PosicionaPaineisCodigo();
  void LimpaCamposImpostos();
  void BloqueiaCamposImpostos();
  void CorCamposImpostos(vcl::TColor cor);
  // The country's tax layout (5860: the IVA tab alone).
  void LayoutPorPais();
  int CodigoPaisEmpresa();

  // ------------------------------------------------------------------ values (window-free units)
  void Valor_Total_Item();
  void Valor_Total();
  void Valor_Unitario_Item();
  void configurarCampoDesconto(double sequencialItem, double descontoItem,
                               const std::string& gravarValor);
  void verificaBoletimNotaEntrada();
  double Redonda(int casasDecimais, double VR);
  double RedondaValores(int Casas, double Vr);
  void DBEdit3Enter(vcl::TObject* Sender);
  void DBEdit3Exit(vcl::TObject* Sender);
  void DBEdit12Enter(vcl::TObject* Sender);
  void DBEdit12Exit(vcl::TObject* Sender);
  void DBEdit14Enter(vcl::TObject* Sender);
  void DBEdit14Exit(vcl::TObject* Sender);
  void DBEdit17Enter(vcl::TObject* Sender);
  void DBEdit17Exit(vcl::TObject* Sender);
  void DBEdit46Enter(vcl::TObject* Sender);
  void DBEdit46Exit(vcl::TObject* Sender);
  void cbNaoConsideraDescontoClick(vcl::TObject* Sender);
  // The purchase quantity: the stock quantity follows it by the unit's conversion factor.
  void DBEdit13Enter(vcl::TObject* Sender);
  void DBEdit13Exit(vcl::TObject* Sender);
  void CreditoClick(vcl::TObject* Sender);  // the six credit boxes

  // ------------------------------------------------------------------ tax state
  // verifica_situacao with its switches (the three situations of the item).
  struct TAtualizacoes {
    bool atualiza_base = false;
    bool atualiza_valor_imposto = false;
    bool atualiza_base_ipi = false;
    bool atualiza_valor_ipi = false;
    bool atualiza_base_pis_cofins = false;
    bool atualiza_valor_pis = false;
    bool atualiza_valor_cofins = false;
    bool atualiza_base_iss = false;
    bool atualiza_valor_iss = false;
    bool atualiza_valor_desoneracao = false;
  };
  void verifica_situacao(const TAtualizacoes& a);
  void VerificaImpostoEntradaAutomatico();
  void AtualizaIcmsDestacado();
  void HabilitaIcmsDestacado(int tipoTributacao);
  void BuscaCreditosCategoria();
  bool NotaCteCalculaDifal();
  // Tests watch the switches every recomputation runs with (empty otherwise).
  std::function<void(const TAtualizacoes&)> AoVerificarSituacao;

  // ------------------------------------------------------------------ release switches
  void chkLiberadoICMSClick(vcl::TObject* Sender);
  // Unchecks a checked box (its click runs) or runs its click with the box unchecked.
  void RetiraLiberacao(vcl::TDBCheckBox* box);
  bool Liberado(vcl::TDBCheckBox* box) const;
  void TaxEditEnter(vcl::TObject* Sender);
  void TaxEditExit(vcl::TObject* Sender);
  void DBEdit44Change(vcl::TObject* Sender);
  void CodigoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void DBEdit20KeyPress(vcl::TObject* Sender, char16_t& Key);
  void PageControl4Change(vcl::TObject* Sender);
  void btnVisualizaRegrasImpostosClick(vcl::TObject* Sender);

  // ------------------------------------------------------------------ CFOP and ICMS situation
  void b_cfopClick(vcl::TObject* Sender);
  void DBEdit18Enter(vcl::TObject* Sender);
  void DBEdit18Exit(vcl::TObject* Sender);
  void HabilitaAbaDifal();
  void b_STributariaClick(vcl::TObject* Sender);
  void DBEdit20Enter(vcl::TObject* Sender);
  void DBEdit20Exit(vcl::TObject* Sender);
  void HabilitaObservacaoLivros(bool habilita);
  void dbCheckImprimeObsLivrosClick(vcl::TObject* Sender);
  void b_cst_obsicmsClick(vcl::TObject* Sender);
  void DBEditCSTOBSExit(vcl::TObject* Sender);
  void DBLCBFormatoICMSSTCloseUp(vcl::TObject* Sender);
  void DbEdtValorSAproveitamentoICMSSTExit(vcl::TObject* Sender);
  // The ICMS observation fields of a new item started with the New button.
  void LimpaObservacaoIcms();
  // The list of the ST-retention formats, reopened on every show.
  void ReabreFormatoICMSSTRetido();

  // ---- other taxes, relief and DIFAL (U_Nota_Entrada_Detalhe_Item_Novo_OutrosImpostos.cpp)
  vcl::TDBText* DBText14;  // DESCRICAO_BASE_CREDITO
  vcl::TDBText* DBText15;  // DESCRICAO_TIPO_CREDITO
  vcl::TDBText* DBText16;  // DESCRICAO_SITUACAO_PIS_COFINS
  vcl::TDBText* DBText20;  // DESCRICAO_SITUACAO_TRIBUTARIA, on the IVA tab
  vcl::TDBEdit* DBEditInciso;   // IVA_INCISO
  vcl::TDBEdit* DBEditCasilla;  // IVA_CAIXA
  vcl::TGroupBox* gbDiferencialAliquota;
  vcl::TGroupBox* gbDifalPartilha;
  vcl::TDBEdit* edtDifaBaseCalcUFTermino;      // DIFAL_BASE_ICMS_DESTINO
  vcl::TDBEdit* edtDifaAliquotaUFDestino;      // DIFAL_ALIQUOTA_ICMS_DESTINO
  vcl::TDBEdit* edtDifaPercentualPartilha;     // DIFAL_PERCENTUAL_PARTILHA
  vcl::TDBEdit* edtAliquotaReducaoUfDest;      // DIFAL_ALIQUOTA_REDUCAO_DESTINO
  vcl::TDBEdit* edtDifaAliquotaInterEstadual;  // DIFAL_ALIQUOTA_INTERESTADUAL
  vcl::TDBEdit* edtDifaValorICMSInicio;        // DIFAL_VALOR_ICMS_INICIO
  vcl::TDBEdit* edtDifaValorICMSDestino;       // DIFAL_VALOR_ICMS_DESTINO
  vcl::TDBEdit* edtDifaPercentualPobreza;      // DIFAL_PERCENTUAL_POBREZA
  vcl::TDBEdit* edtDifaValorCombatePobreza;    // DIFAL_VALOR_COMBATE_POBREZA
  vcl::TButton* btnCalculoDifal;
  // The tabs' own controls and handlers, made once by the constructor.
  void CriaAbasOutrosImpostos();
  void SpeedButton11Click(vcl::TObject* Sender);
  void DBEdit38Enter(vcl::TObject* Sender);
  void b_base_creditoClick(vcl::TObject* Sender);
  void DBEdit49Exit(vcl::TObject* Sender);
  void b_tipo_creditoClick(vcl::TObject* Sender);
  void DBEdit50Exit(vcl::TObject* Sender);
  void b_sit_pis_cofinsClick(vcl::TObject* Sender);
  void DBEdit51Enter(vcl::TObject* Sender);
  void B_RubroClick(vcl::TObject* Sender);
  void DBEditRubroEnter(vcl::TObject* Sender);
  void DBEditRubroExit(vcl::TObject* Sender);
  // DIFAL.
  void AtualizaDiferencialAliquota();
  void MarcaCreditoDifal();
  bool EmpresaMarcaDifalAutomatico(const rtl::Variant& empresa);
  void RecalculaDiferencialAliquota();
  void CalculaDifalPartilha();
  // The first-generation XML import's costing: the note row and reuse switch are the import's.
  void CalculaDiferencialAliquotaDePara(data::TDataSet& nota, int solicitaBoletim);
  void DBEdit37Enter(vcl::TObject* Sender);
  void DBEdit37Exit(vcl::TObject* Sender);
  void Edt_AliquotaEstadoOrigemEnter(vcl::TObject* Sender);
  void Edt_AliquotaEstadoOrigemExit(vcl::TObject* Sender);
  void DBEditBASEDIFERENCIALExit(vcl::TObject* Sender);
  void DBEdit45Exit(vcl::TObject* Sender);
  void CKLIBERABASEDIFClick(vcl::TObject* Sender);
  void tbDifalShow(vcl::TObject* Sender);
  void btnCalculoDifalClick(vcl::TObject* Sender);
  void edtDifaValorCombatePobrezaExit(vcl::TObject* Sender);

  // ------------------------------------------------------------------ areas of later work
  void DBEdit38Exit(vcl::TObject* Sender);  // IPI situation
  void DBEdit51Exit(vcl::TObject* Sender);  // PIS/COFINS situation
  void chkPossuiContribuicaoClick(vcl::TObject* Sender);
  void HabilitaCamposDesoneracao(int regimeEspecial);
  void CalculaDesoneracao();
  void CalculaDiferencialAliquotaItem();
  // The asset-location hand-out of the cost objects, written inside the item's save.
  void DistribuiObjetoCustoBens();

  // ---- material and import declaration (the material's search and exit, the supplier's code,
  // the warehouse, the remittance note; the import tab)
  void LigaMaterialImportacao();
  void b_fornecedorClick(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void Edit1Exit(vcl::TObject* Sender);
  void VerificaAplicacaoDireta();
  // "Aplicação Direta" clicked: kept while distributed, the distribution tab follows it.
  void cbTipoAplicacaoClick();
  bool clicandoAplicacao_ = false;
  // An approved purchase-order item of the material on an order the note delivers.
  bool ExisteOrdemCompraAprovada(double material, double nota);
  void b_almoxarifadoClick(vcl::TObject* Sender);
  void DBEdit11Exit(vcl::TObject* Sender);
  void btnNotaRemessaClick(vcl::TObject* Sender);
  void edtNotaRemessaExit(vcl::TObject* Sender);
  std::string SituacaoMaterial(double material);
  // The entity of the note's supplier (or client), 0 when none.
  double EntidadeParceiro();
  // The three automatic rules applied to the item; false when one is missing or failed (the
  // clerk was told and the tax block cleared).
  bool AplicaRegrasImpostoEntrada(double entidade);
  void AplicaValorRegra(vcl::TDBEdit* edit, vcl::TControl* botao, const char* campo,
                        const rtl::Variant& valor, bool aplica, bool entrada = true);
  void AplicaFlagRegra(vcl::TDBCheckBox* caixa, const char* campo, const rtl::Variant& valor);
  void UnidadeCompraPadrao();
  bool AlmoxarifadoPadrao(const rtl::Variant& proprio);
  // The import tab.
  vcl::TPageControl* PageControl2;
  vcl::TTabSheet* TabSheet3;   // Declaração de Importação
  vcl::TTabSheet* TabSheet11;  // Valores
  vcl::TTabSheet* TS_Geral;    // Intermediador
  vcl::TTabSheet* TS_Adicao;
  vcl::TDBRadioGroup* cxDBRadioGroup2;  // TIPO_DI
  vcl::TDBEdit* DBEdit62;               // NUMERO_DI
  vcl::TDBEdit* DBEdit63;               // NUMERO_ACDRAW
  vcl::TDBDateEdit* cxDBDateEdit1;      // DATA_REGISTRO_DI
  vcl::TDBEdit* DBEdit66;               // UF_DESEMBARACO
  vcl::TSpeedButton* B_UF_Desembaracao;
  vcl::TLabel* DBText17;  // the state's name
  vcl::TDBEdit* DBEdit67;       // LOCAL_DESEMBARACO
  vcl::TDBDateEdit* cxDBDateEdit2;  // DATA_DESEMBARACO
  vcl::TDBEdit* DBEdtExportador;  // CODIGO_FORNECEDOR_EXPORTADOR
  vcl::TSpeedButton* B_exportador;
  vcl::TLabel* DBTxtEsportador;  // the exporter's name
  vcl::TDBEdit* DBEdit26;  // BASE_CALCULO_IMPORTACAO
  vcl::TDBEdit* DBEdit36;  // DESPESAS_ADUANEIRAS
  vcl::TDBEdit* DBEdit61;  // VALOR_IMPOSTO_IMPORTACAO
  vcl::TDBEdit* DBEdit64;  // IOF
  vcl::TDBRadioGroup* rgViaTransporteIntermediador;
  vcl::TDBEdit* DBEValorAdicionalRenovacao;
  vcl::TLabel* lbValorAdicionalRenovacao;
  vcl::TDBRadioGroup* rgTipoIntermediador;
  vcl::TLabel* lbIntermediador;
  vcl::TDBEdit* DBIntermediador;  // IMPORT_ID_ENTIDADE_INTER
  vcl::TSpeedButton* b_Intermediador;
  vcl::TLabel* DBTxtIntermediador;
  vcl::TDBGrid* cxGrid2;             // the additions
  vcl::TPopupMenu* PopupAdicao = nullptr;  // "Adiciona", "Modifica", "Exclui" of the additions
  vcl::TSpeedButton* SpeedButton12;  // Adiciona
  vcl::TSpeedButton* SpeedButton13;  // Modifica
  vcl::TSpeedButton* SpeedButton14;  // Exclui
  TDetailGridComum* F_Adicao = nullptr;  // the additions dialog, made with the window
  std::unique_ptr<data::TUpdateSQL> Upd_Adiciao;
  void SpeedButton12Click(vcl::TObject* Sender);
  void SpeedButton13Click(vcl::TObject* Sender);
  void SpeedButton14Click(vcl::TObject* Sender);
  void AbreAdicoes();
  void MontaImportacao();
  void LigaImportacao();
  void MostraImportacao();  // the show: the route and intermediary set-up
  // A page of the tab brought forward, the first empty declaration field of it focused.
  void MostraPaginaImportacao(const std::string& pagina);
  void rgViaTransporteIntermediadorClick(vcl::TObject* Sender);
  void rgTipoIntermediadorClick(vcl::TObject* Sender);
  void DBEdit66Exit(vcl::TObject* Sender);
  void DBEdtExportadorExit(vcl::TObject* Sender);
  void DBIntermediadorExit(vcl::TObject* Sender);

  // ------------------------------------------------------------------ helpers
  data::TQuery& Item();
  data::TQuery& Nota();
  data::TDatabase& Banco();
  double NumItem(const char* campo);
  std::string TxtItem(const char* campo);
  bool ItemEditando();   // the item query is in edit or insert
  char LetraSituacao();  // first letter of the note's situation, 0 when empty
  int CategoriaInt(const char* campo);
  bool NaTela() const { return naTela_; }
  // The clerk changed the item row or one of its side records since the window was shown.
  bool ItemAlterado();

  // ---- the item's financial distribution (U_Nota_Entrada_Detalhe_Item_Novo_Distribuicao.cpp)
  data::TQuery* Q_Total_Custo = nullptr;  // VALOR_DISTRIBUIDO, A_DISTRIBUIR of the item's lines
  TF_DetailGrid2* F_Distribuicao = nullptr;  // "Detalhes da Distribuição Financeira"
  vcl::TButton* b_add_obj_custo_empenho = nullptr;
  vcl::TButton* b_modify_obj_custo_empenho = nullptr;
  vcl::TcxGrid* cxGridDistribuicao = nullptr;
  vcl::TcxGridDBTableView* viewDistribuicao = nullptr;
  class IDistribuicaoItemEntrada* Distribuicao = nullptr;  // what the dialog reads of this window
  void MontaDistribuicaoFinanceira();
  void MostraDistribuicaoFinanceira();  // the show: the item's lines and the buttons
  void b_add_obj_custo_empenhoClick(vcl::TObject* Sender);
  void b_modify_obj_custo_empenhoClick(vcl::TObject* Sender);
  void b_exc_obj_custo_empenhoClick(vcl::TObject* Sender);
  // Stores the item early, so that a side record can refer to it (see GravacaoLateral). Without
  // `saidaDoCampo` the focused edit's exit handler is not run: the save comes from inside it.
  void GravaParaRegistroLateral(bool saidaDoCampo = true);
  // The base window's save without running the focused edit's exit handler first.
  void GravaSemSaidaDoCampo();
  // ---- trip expenses charged to the item (U_Nota_Entrada_Detalhe_Item_Despesa_Novo.cpp)
  void btnDespesaClick(vcl::TObject* Sender);
  void MostraLinhasDespesa();  // the lines and the current line's expense read again
  // The allocation table applied onto the lines (shown under the unified chart only).
  vcl::TEdit* Edit2 = nullptr;  // the table's number
  vcl::TSpeedButton* SpeedButton1 = nullptr;
  vcl::TLabel* Label29 = nullptr;  // the table's description
  vcl::TSpeedButton* SpeedButton2 = nullptr;
  void SpeedButton1Click(vcl::TObject* Sender);
  void Edit2Exit(vcl::TObject* Sender);
  void SpeedButton2Click(vcl::TObject* Sender);
  // ---- the item's lots and validity (U_Nota_Entrada_Detalhe_Item_Novo_Lote.cpp)
  vcl::TButton* b_AdicionaLote = nullptr;
  vcl::TButton* b_ModificaLote = nullptr;
  vcl::TButton* b_ExcluiLote = nullptr;
  vcl::TPanel* Panel4 = nullptr;         // "Total do Lote"
  vcl::TDBText* txtTotalLote = nullptr;  // the converted total
  vcl::TDBGrid* DBGrid2 = nullptr;
  vcl::TPopupMenu* PopupLote = nullptr;
  std::unique_ptr<data::TUpdateSQL> Upd_LoteValidade;
  void MontaLoteValidade();
  // The show: the tab by the note, the item's lots and what a change may store.
  void MostraLoteValidade();
  // The tab chosen: the lots the database makes for an item without any.
  void AtivaLoteValidade();
  void b_AdicionaLoteClick(vcl::TObject* Sender);
  void b_ModificaLoteClick(vcl::TObject* Sender);
  void b_ExcluiLoteClick(vcl::TObject* Sender);
  // Leaving a grid column; false refuses the move.
  bool DBGrid2ColExit(int coluna);
  void AbreLotes();
  void AbreTotalLote();
  // Lots kept for this item on this note (with the flag, not while awaiting analysis either).
  bool NotaComLotes(bool aguardandoAnalise);
  int colunaLote_ = 0;
  bool movendoColunaLote_ = false;  // the window moves the grid's column itself
  // ---- the item's fixed assets (U_Nota_Entrada_Detalhe_Item_Novo_Patrimonio.cpp)
  vcl::TPanel* PnlPatrimonioPrincipal = nullptr;
  vcl::TDBEdit* DBEdit34 = nullptr;  // CODIGO_BEM_INICIAL ("A", "T")
  vcl::TDBEdit* DBEdit29 = nullptr;  // CODIGO_BEM ("R")
  vcl::TSpeedButton* SpeedButton8 = nullptr;
  vcl::TDBEdit* DBEdit21 = nullptr;  // DESCRICAO_BEM
  vcl::TPanel* PnlPatrimonioGeral = nullptr;
  vcl::TDBEdit* DBEdit22 = nullptr;  // ID_CATEGORIA_BEM
  vcl::TSpeedButton* SpeedButton3 = nullptr;
  vcl::TLabel* DBText7 = nullptr;    // the category's description
  vcl::TDBEdit* DBEdit25 = nullptr;  // CODIGO_MARCA_BEM
  vcl::TSpeedButton* B_Marca = nullptr;
  vcl::TLabel* DBText10 = nullptr;
  vcl::TDBEdit* DBEdit24 = nullptr;  // CODIGO_MODELO_BEM
  vcl::TSpeedButton* SpeedButton4 = nullptr;
  vcl::TLabel* DBText9 = nullptr;
  vcl::TPanel* PnlPatrimonioDepreciacao = nullptr;
  vcl::TDBEdit* DBEdit30 = nullptr;  // VALOR_BASE_DEPRECIACAO_BEM
  vcl::TPageControl* pcPatrimonio = nullptr;
  vcl::TTabSheet* tsSeriePlaca = nullptr;
  vcl::TTabSheet* TabSheet4 = nullptr;  // Depreciação
  vcl::TTabSheet* TabSheet5 = nullptr;  // Localização
  vcl::TTabSheet* TabSheet8 = nullptr;  // Geral
  vcl::TTabSheet* tsCiap = nullptr;
  vcl::TTabSheet* TabSheet6 = nullptr;  // Complemento
  vcl::TTabSheet* TabSheet7 = nullptr;  // Agregado
  vcl::TDBGrid* dbgSeriePlaca = nullptr;
  vcl::TDBText* DBText19 = nullptr;  // VALOR_BASE_DEPRECIACAO_BEM
  vcl::TDBEdit* DBEdit31 = nullptr;  // TAXA_DEPRECIACAO_BEM
  vcl::TDBEdit* DBEdit27 = nullptr;  // VIDA_UTIL_BEM
  vcl::TLabel* Label43 = nullptr;
  vcl::TDBEdit* DBEdit32 = nullptr;  // VALOR_DEPRECIACAO_ACUMULADA
  vcl::TPanel* PnlLocalizacaoObjetoGeral = nullptr;
  vcl::TDBEdit* DBEdit23 = nullptr;  // CODIGO_OBJETO_CUSTO_BEM
  vcl::TSpeedButton* SpeedButton7 = nullptr;
  vcl::TLabel* DBText8 = nullptr;
  vcl::TDBEdit* DBEdit28 = nullptr;  // ID_LOCAL_BEM
  vcl::TSpeedButton* SpeedButton5 = nullptr;
  vcl::TLabel* DBText11 = nullptr;
  vcl::TDBEdit* DBEdit33 = nullptr;  // RESPONSAVEL_BEM
  vcl::TSpeedButton* SpeedButton6 = nullptr;
  vcl::TDBMemo* DBMemo3 = nullptr;  // OBSERVACAO_LOCAL_BEM
  vcl::TDBMemo* DBMemo2 = nullptr;  // COMPLEMENTO_BEM
  vcl::TDBEdit* DBEdit35 = nullptr;  // CODIGO_AGREGADO
  vcl::TSpeedButton* SpeedButton9 = nullptr;
  vcl::TLabel* DBText12 = nullptr;
  vcl::TDBGrid* cxGrid1 = nullptr;  // the location history
  vcl::TLabel* lblTotalObjeto = nullptr;  // its quantity sum
  vcl::TButton* b_AdicionaHistorico = nullptr;
  vcl::TButton* b_ExcluiHistorico = nullptr;
  vcl::TPopupMenu* PopupMenu4 = nullptr;
  std::unique_ptr<data::TUpdateSQL> UPD_SeriePlaca, Upd_Localizacao_Bem;
  void MontaPatrimonio();
  void MostraPatrimonio();  // the show: the tab by the category's operation
  void MostraDescricoesBem();
  void pcPatrimonioChange(vcl::TObject* Sender);
  void DBEdit34Enter(vcl::TObject* Sender);
  void DBEdit34Exit(vcl::TObject* Sender);
  void DBEdit29Exit(vcl::TObject* Sender);
  void DBEdit22Exit(vcl::TObject* Sender);
  void DBEdit31Exit(vcl::TObject* Sender);
  void DBEdit35Exit(vcl::TObject* Sender);
  void MostraPaginaDepreciacao(double taxa);
  // The first code no asset holds, over every company.
  double ProximoCodigoBem();
  double RetornaIdBem(double codigoBem, double empresa);
  void Base_Depreciacao_Bem();
  // Stores the item without its post handlers; refuses a CIAP unit ICMS not below the unit
  // value.
  void GravaItemSemEventos();
  // The assets the stored item's data makes, inside the save that stored it.
  void BensDoItemGravado();
  bool CriaBens();  // the category makes assets of the item ("A" or "T")
  void AbreLocalizacaoBem();
  void TotalizaLocalizacaoBem();
  void b_AdicionaHistoricoClick(vcl::TObject* Sender);
  void b_ExcluiHistoricoClick(vcl::TObject* Sender);
  // ---- the item's CIAP instalments (U_Nota_Entrada_Detalhe_Item_Novo_Ciap.cpp)
  vcl::TPanel* PnlPatrimonioCiap = nullptr;
  vcl::TLabel* lbValorCredito = nullptr;
  vcl::TDBEdit* DBValorCredito = nullptr;  // VALOR_BASE_CIAP_BEM
  vcl::TLabel* lblNumeroParcela = nullptr;
  vcl::TComboBox* cbNumeroParcela = nullptr;  // NUMERO_PARCELA_CIAP_BEM, kept in step
  vcl::TLabel* lblValorOriginalCiap = nullptr;
  vcl::TDBEdit* dbeValorOriginalCiap = nullptr;  // VALOR_ORIGINAL_CIAP_BEM
  vcl::TLabel* lblValorParcela = nullptr;
  vcl::TNumEdit* edtValorParcela = nullptr;
  vcl::TButton* bGerarParcelas = nullptr;
  vcl::TDBGrid* cxgCiap = nullptr;
  vcl::TLabel* lblTotalCiap = nullptr;  // the footer sum of the values
  std::unique_ptr<data::TUpdateSQL> upd_CiapBem;
  bool excluirCiapNaGravacao_ = false;  // unticked: the save removes the instalments
  void MontaCiap();
  void cbGerarCIAPClick(vcl::TObject* Sender);
  void DBValorCreditoEnter(vcl::TObject* Sender);
  void DBValorCreditoExit(vcl::TObject* Sender);
  void cbNumeroParcelaChange(vcl::TObject* Sender);
  void cbNumeroParcelaExit(vcl::TObject* Sender);
  void bGerarParcelasClick(vcl::TObject* Sender);
  void tsCiapShow();
  void AbreCiap();
  int NumeroParcelasEscolhido();  // the item's number of instalments, 0 when none
  void ExcluiCiapPendente();  // inside the item's save: the instalments of an unticked box

 private:
  void Monta();
  void MontaValores();
  void MontaImpostos();
  void MontaAbasInferiores();
  void LigaEventos();
  void TiraPares();  // every before/after pair from the row
  std::vector<vcl::TDBCheckBox*> CaixasLiberacao();

  template <class T>
  T* Possui(T* objeto) {
    donos_.emplace_back(objeto, [](void* o) { delete static_cast<T*>(o); });
    return objeto;
  }
  data::TQuery* Consulta(const char* nome, const std::string& sql);

  IJanelaNotaEntradaItens& detalhe_;
  std::vector<std::unique_ptr<void, void (*)(void*)>> donos_;
  bool naTela_ = false;
  bool bensPendentes_ = false;  // the cost-object hand-out waits for the save
  std::vector<rtl::Variant> aoMostrar_;  // the item row's values as the show left them
  int codigoPais_ = -1;
};

extern TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo;

// The module's start-up: the detail window makes its item window through this.
void RegistraJanelaItemEntradaNovo();
