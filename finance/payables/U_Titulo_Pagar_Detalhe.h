#pragma once
// "Título Pagar Detalhe": the edit window of one payable title. It owns no query of the title:
// its controls are bound to the payables list's DS_TituloPagar, whose query carries the
// title's defaults and save rules. Field exits and amounts are in
// U_Titulo_Pagar_Detalhe_Campos.cpp, the distribution in U_Titulo_Pagar_Detalhe_Custo.cpp, the
// payment history and linked documents in U_Titulo_Pagar_Detalhe_Historico.cpp.
#include <memory>
#include <string>

#include "finance/payables/TituloPagarDetalhe.h"
#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/print/Report.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_GerarParcelasContasPagar;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_Titulo_Pagar_Detalhe_Modalidade;

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2, public TJanelaTituloPagarDetalhe {
  VCL_CLASS(TF_Titulo_Pagar_Detalhe, TF_DetailGrid2)
 public:
  TF_Titulo_Pagar_Detalhe(vcl::TComponent* AOwner, TF_Titulo_Pagar& lista);
  ~TF_Titulo_Pagar_Detalhe() override;

  TF_Titulo_Pagar& Lista() const { return lista_; }
  data::TQuery& Titulo() const;

  // ---- queries of the tabs
  data::TDataSource* DS_TituloPagar;  // the list's
  data::TQuery* Q_Custo_Titulo_Pagar_;
  data::TUpdateSQL* UpdateCusto;
  data::TDataSource* DS_Custo;
  data::TQuery* Q_Total_Custo;
  data::TQuery* Q_Baixa;
  data::TDataSource* DS_Baixa;
  data::TQuery* Q_Resumo;
  data::TQuery* Q_Cifras;
  data::TQuery* Q_HistoricoCancelamentoPagFor;
  data::TQuery* Q_HistoricoCancelamento;
  data::TQuery* Q_HistoricoAprovacao;
  data::TQuery* Q_Parametros;
  data::TQuery* Q_Cotacao;
  data::TQuery* Q_NotaEntrada;
  data::TQuery* Q_Total_;
  data::TQuery* Q_TipoBaixa;
  data::TQuery* Q_ConversaoOrigem;
  data::TQuery* Q_ConversaoDestino;
  data::TQuery* Q_TitulosAdiantamento;

  vcl::TSpeedButton* b_parcela_;

  // ---- header
  vcl::TPanel* Panel_Cabecalho;
  vcl::TDBEdit* DBEdit_Chave;
  vcl::TDBEdit* DBEdit13;  // local company
  vcl::TSpeedButton* B_Local;
  vcl::TDBEdit* DBEdit20_;  // company
  vcl::TSpeedButton* b_Empresa_;
  vcl::TDBEdit* DBEdit15_;  // species
  vcl::TSpeedButton* B_Especie;
  vcl::TDBEdit* DBEdit1;  // number
  vcl::TDBEdit* DBEdit2;  // supplier
  vcl::TSpeedButton* b_Fornecedor;
  vcl::TRadioGroup* RG_Origem_;
  vcl::TLabel* Label32;  // inbound invoice
  vcl::TDBText* DBText_Situacao;

  // ---- tabs
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TabDocumento;
  vcl::TTabSheet* TabDistribuicao;
  vcl::TTabSheet* TabFavorecido;
  vcl::TTabSheet* TabModalidade;
  vcl::TTabSheet* TabHistoricoPagamento;
  vcl::TTabSheet* TabOcorrencias;
  vcl::TTabSheet* TabAnexos;
  vcl::TTabSheet* TabNotaEntrada;
  vcl::TTabSheet* TabPagFor;
  vcl::TTabSheet* TabConversao;
  vcl::TTabSheet* TabAdiantamento;
  vcl::TTabSheet* TabCancelamentoBaixa;
  vcl::TTabSheet* TabAprovacao;

  // ---- "Documento"
  vcl::TLabel* Label_Emissao;  // "Emissão" or "Movimento"
  vcl::TDBDateEdit* DBDateEdit1_;  // "Emissão"
  vcl::TDBDateEdit* DBDateEdit2;   // original due date
  vcl::TDBDateEdit* DBDateEdit3;   // due date
  vcl::TDBEdit* DBEdit7;           // value
  vcl::TDBEdit* DBEdit4;           // currency
  vcl::TSpeedButton* b_indice;
  vcl::TDBText* DBText_Indice;
  vcl::TDBEdit* dbMultaPerc;
  vcl::TDBEdit* DBEdit8;  // fine
  vcl::TDBEdit* dbMoraPerc;
  vcl::TDBEdit* DBEdit9;   // daily interest
  vcl::TDBEdit* DBEdit12;  // interest value
  vcl::TDBEdit* AdrockDBCalcEdit4;  // discount
  vcl::TDBComboBox* DBComboBox1;    // "%" / "$"
  vcl::TDBDateEdit* DBDateEdit4_;   // discount limit
  vcl::TDBEdit* DBEdit16;  // daily discount
  vcl::TDBEdit* DBEdit14;  // expenses
  vcl::TDBEdit* DBEdit_Abatimento;
  vcl::TDBEdit* dbEdtTaxaBoleto;
  vcl::TDBEdit* DBEdit10;  // bearer bank
  vcl::TSpeedButton* b_Banco;
  vcl::TDBText* DBText_Banco;
  vcl::TDBEdit* DBEdit11;  // bank's number of the title
  vcl::TDBEdit* DBEdit_Liquido;
  vcl::TDBEdit* DBEdit_Atualizado;
  vcl::TLabel* Label_CotacaoDia;
  vcl::TDBText* DBText_CotacaoDia;
  vcl::TPanel* pnlFechamentoCambio;
  vcl::TDBDateEdit* cxDBDateEdit1;
  vcl::TDBEdit* DBEdit3;  // closing rate
  vcl::TDBEdit* DBEdit_Contrato;
  vcl::TSpeedButton* B_Contrato;
  vcl::TSpeedButton* b_Matricula;
  vcl::TLabel* Label_Contrato;
  vcl::TLabel* Label_Documento;
  vcl::TDBEdit* DBEdit_Documento;  // enrolment
  vcl::TEdit* edtOrdemExp;         // sales order
  vcl::TSpeedButton* btnOrdemVenda;
  vcl::TPanel* pnlOrdemVenda;
  vcl::TLabel* lblOrdemVenda_;
  vcl::TPageControl* PageObservacao;
  vcl::TDBMemo* DBMemo1;         // notes
  vcl::TDBEdit* DBEdit_PagFor;   // electronic-payment note

  // ---- "Distribuição Financeira"
  vcl::TDBGrid* dbg_Custo;
  vcl::TSpeedButton* b_adiciona;
  vcl::TSpeedButton* b_modifica;
  vcl::TSpeedButton* b_exclui;
  vcl::TLabel* lblValorTitulo;
  vcl::TLabel* lblDistribuido;
  vcl::TLabel* lblADistribuir;
  vcl::TPanel* Panel12;  // distribution by table
  vcl::TEdit* Edit2;
  vcl::TSpeedButton* SpeedButton4;
  vcl::TSpeedButton* SpeedButton5;
  vcl::TLabel* Label44;

  // ---- "Favorecido"
  vcl::TDBEdit* edtFavorecido;
  vcl::TSpeedButton* btnFavorecido;
  vcl::TDBText* txtFavorecido;
  vcl::TLabel* lblCNPJ;
  vcl::TDBEdit* txtCNPJ;
  vcl::TDBText* txtBanco;
  vcl::TDBText* txtAgencia;
  vcl::TDBText* txtConta;

  // ---- "Modalidade Pagamento", "Ocorrências", "Anexos": their units come later
  vcl::TSpeedButton* SpeedButton1;
  vcl::TSpeedButton* SpeedButton2;
  vcl::TSpeedButton* SpeedButton3;
  vcl::TSpeedButton* b_AdicionaOcorrencia;
  vcl::TSpeedButton* b_ExcluiOcorrencia;
  vcl::TSpeedButton* b_Anexos;  // " &Anexos" of the inbound-invoice tab

  // ---- "Histórico Pagamento"
  vcl::TDBGrid* dbg_Baixa;
  vcl::TLabel* lblMoedaNacional;
  vcl::TLabel* lblMoedaEstrangeira;
  vcl::TLabel* lblLiquidadoNacional;
  vcl::TLabel* lblLiquidado1;
  vcl::TLabel* lblLiquidado2;
  vcl::TLabel* lblEmAberto;
  vcl::TLabel* txtOriginal;
  vcl::TLabel* txtAtualizado;
  vcl::TLabel* txtLiquidadoNacional;
  vcl::TLabel* txtLiquidado1;
  vcl::TLabel* txtLiquidado2;
  vcl::TLabel* txtEmAberto;
  vcl::TPanel* pnlLegenda;
  vcl::TPanel* pnlNacional;
  vcl::TPanel* pnlCotacao;
  vcl::TPanel* pnlEstrangeira;
  vcl::TSpeedButton* b_Imprime;
  print::TReport RB_Relatorio;
  std::unique_ptr<print::TMemoryPipeline> ppHistorico;

  // ---- linked documents and history grids
  vcl::TDBGrid* dbg_NotaEntrada;
  vcl::TPanel* pnlTotalAdiantamento;
  vcl::TDBGrid* dbg_TipoBaixa;
  vcl::TDBGrid* dbg_PagFor;
  vcl::TDBGrid* dbg_Origem;
  vcl::TDBGrid* dbg_Destino;
  vcl::TDBGrid* dbg_Adiantamento;
  vcl::TDBGrid* dbg_CancelamentoBaixa;
  vcl::TDBGrid* dbg_Aprovacao;

  TF_Titulo_Pagar_Detalhe_Custo* F_Custo = nullptr;
  TF_GerarParcelasContasPagar* F_Parcelas = nullptr;
  TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Ocorrencia = nullptr;
  TF_Titulo_Pagar_Detalhe_Anexos* F_Anexos = nullptr;

  // ---- window state
  bool AtivaOuDesativa = false;
  bool v_nota_entrada_fechado = false;
  // The title is being approved: leaving the first due date of a stored title then copies it
  // into an empty due date only while the inbound note adds a title.
  bool aprovacao = false;
  int gerou_parcela = 0;
  std::string numero;
  int plano_contas_unificado = 0;
  bool altera_distribuicao = false;
  bool nao_gravou = false;
  std::string sql_baixa;
  int oldOrigem = -1;
  bool AdiantamentoFornecedorDetalhe = false;

  // ---- what the list reaches
  void SetAtivaOuDesativa(int valor) override { AtivaOuDesativa = valor != 0; }
  data::TQuery* Q_Custo_Titulo_Pagar() override { return Q_Custo_Titulo_Pagar_; }
  data::TQuery* Q_Total() override { return Q_Total_; }
  vcl::TControl* b_parcela() override { return b_parcela_; }
  vcl::TLabel* lblOrdemVenda() override { return lblOrdemVenda_; }
  vcl::TWinControl* DBEdit15() override { return DBEdit15_; }
  vcl::TDBEdit* DBEdit20() override { return DBEdit20_; }
  vcl::TControl* b_Empresa() override { return b_Empresa_; }
  vcl::TWinControl* DBDateEdit1() override { return DBDateEdit1_; }
  vcl::TWinControl* DBDateEdit4() override { return DBDateEdit4_; }
  vcl::TCustomRadioGroup* RG_Origem() override { return RG_Origem_; }
  void GeraCustoTituloPagar() override;
  using TDetailGridComum::AlteraRegistro;
  void AlteraRegistro(data::TQuery* query) override { TF_DetailGrid2::AlteraRegistro(*query); }
  using TF_DetailGrid2::ExcluiRegistro;
  void ExcluiRegistro(data::TQuery* query) override { TF_DetailGrid2::ExcluiRegistro(*query); }
  vcl::TControl* BotaoNovo() override { return B_Novo; }
  vcl::TMenuItem* MenuNovo() override { return Novo1; }
  void SetNotaEntradaFechado(bool fechado) override { v_nota_entrada_fechado = fechado; }
  int ShowModal() override { return vcl::TForm::ShowModal(); }
  void Libera() override;

  // ---- operations of the window
  // Posts and applies the title at once, without a transaction of its own.
  void Gravar(data::TQuery& query);
  void Grava() override;
  // The number, species and due date a title is not stored without; stops with the message.
  void ChecaObrigatorios();
  bool VerificaPermissaoDistribuicao(int acao);
  void Verifica_Rateio();
  void RecarregaTituloPagar();
  double ArredondaValor(int casas, double valor) const;
  void ValidaEmpresaPermitida(const rtl::Variant& empresa, vcl::TWinControl* origem);
  void AplicaLocalCobrancaUsuario();
  void AtivaDesativaControle();
  void AjustaDataEmissao();
  void MostraOrdemVenda();
  std::string CifraMoeda(const rtl::Variant& moeda) const;
  // Amounts.
  double CalculaValorLiquidoTitulo();
  void Calcula_Valor_Liquido();
  double CotacaoIndice(const rtl::Variant& moeda);
  void ConfiguraFechamentoCambio();
  // Payment history.
  void MostraPaineisMoeda(bool estrangeira);
  double TotalBaixasSemModalidade();
  void AbreHistoricoPagamento();
  void ImprimeHistorico();
  // Reopens the distribution and its totals.
  void AbreCusto();
  void AtualizaTotaisCusto();
  // Opened from the inbound invoice.
  static bool DaNotaEntrada();
  // The title is in edit or insert.
  bool Editando() const;

  // ---- origin
  // The item value of the group's current choice ("" when none).
  std::string OrigemEscolhida() const;
  void RG_OrigemEnter(vcl::TObject* Sender);
  void RG_OrigemChange(vcl::TObject* Sender);
  void RG_OrigemClick(vcl::TObject* Sender);
  void RG_OrigemExit(vcl::TObject* Sender);
  void habilita_origem_previsao();
  void B_ContratoClick(vcl::TObject* Sender);
  void b_MatriculaClick(vcl::TObject* Sender);
  void btnOrdemVendaClick(vcl::TObject* Sender);
  void edtOrdemExpExit(vcl::TObject* Sender);
  // The title's inbound-invoice link was removed on screen: its rows go with the title's save.
  bool RemoveNotasPendente() const { return removeNotas_; }

  // ---- inbound invoice's due dates
  vcl::TSpeedButton* b_Vencimentos;
  void b_VencimentosClick(vcl::TObject* Sender);

  // ---- occurrences
  data::TQuery* Q_HistoricoOcorrencia;
  data::TUpdateSQL* UpdateOcorrencia;
  data::TDataSource* DS_Ocorrencia;
  vcl::TDBGrid* dbg_Ocorrencia;
  void AbreOcorrencias();
  void b_add_ocorrenciaClick(vcl::TObject* Sender);
  void b_del_ocorrenciaClick(vcl::TObject* Sender);
  // A title being inserted, or an open one being edited, is written before a child row
  // (returns mode: at once, else in a transaction), then edited again.
  void GravaTituloAntesDoFilho();

  // ---- attachments
  data::TQuery* Q_TituloPagarAnexos;
  data::TUpdateSQL* UpdateAnexos;
  data::TDataSource* DS_Anexos;
  vcl::TDBGrid* cxGridAnexos;
  vcl::TSpeedButton* B_AdicionaAnexos;
  vcl::TSpeedButton* B_ModificaAnexos;
  vcl::TSpeedButton* B_ExcluiAnexos;
  void AbreAnexos();
  void tabAnexosShow();
  void B_AdicionaAnexosClick(vcl::TObject* Sender);
  void B_ModificaAnexosClick(vcl::TObject* Sender);
  void B_ExcluiAnexosClick(vcl::TObject* Sender);
  void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(vcl::TObject* Sender);
  void B_AnexosNotaEntradaClick(vcl::TObject* Sender);
  // A title being inserted is written first (returns mode: at once), then edited again.
  void GravaTituloNovo();

  // ---- instalments
  void b_parcelaClick(vcl::TObject* Sender);

  // ---- payment modalities
  data::TQuery* Q_Titulo_Modalidade;
  data::TUpdateSQL* Upd_Titulo_Modalidade;
  data::TDataSource* DS_Titulo_Modalidade;
  data::TQuery* Q_Total_Modalidade;
  vcl::TDBGrid* DBGrid3;
  vcl::TDBText* DBText_ValorCarteira;
  TF_Titulo_Pagar_Detalhe_Modalidade* F_Modalidade = nullptr;
  // Reopens the modalities and their totals (after open: wallet value and the buttons).
  void AbreModalidades();
  void Q_Titulo_ModalidadeAfterOpen(data::TDataSet& DataSet);
  void Q_Titulo_ModalidadeAfterInsert(data::TDataSet& DataSet);
  void Q_Titulo_ModalidadeBeforePost(data::TDataSet& DataSet);
  void ValidaCpfCnpjFavorecido();
  // What the title still has to pay through modalities, and what other live modalities cover
  // (rejected ones out, the given row out).
  double ValorAbertoModalidades();
  double TotalOutrasModalidades(const rtl::Variant& id);
  void SpeedButton1Click(vcl::TObject* Sender);
  void SpeedButton2Click(vcl::TObject* Sender);
  void SpeedButton3Click(vcl::TObject* Sender);

  // ---- handlers
  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void PageControl1Change(vcl::TObject* Sender);
  void DBEdit20Exit(vcl::TObject* Sender);
  void DBEdit13Exit(vcl::TObject* Sender);
  void DBEdit15Exit(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void DBEdit2Exit(vcl::TObject* Sender);
  void DBEdit10Exit(vcl::TObject* Sender);
  void DBEdit_ContratoExit(vcl::TObject* Sender);
  void DBDateEdit2Exit(vcl::TObject* Sender);
  void DBDateEdit3Exit(vcl::TObject* Sender);
  void DBEdit4Exit(vcl::TObject* Sender);
  void DBEdit7Exit(vcl::TObject* Sender);
  void dbMultaPercExit(vcl::TObject* Sender);
  void dbMoraPercExit(vcl::TObject* Sender);
  void DBEdit9Exit(vcl::TObject* Sender);
  void DBEdit12Exit(vcl::TObject* Sender);
  void DBEdit16Exit(vcl::TObject* Sender);
  void AdrockDBCalcEdit4Exit(vcl::TObject* Sender);
  void DBComboBox1Exit(vcl::TObject* Sender);
  void DataLimiteDescontoExit(vcl::TObject* Sender);
  void dbEdtTaxaBoletoExit(vcl::TObject* Sender);
  void edtFavorecidoExit(vcl::TObject* Sender);
  void btnFavorecidoClick(vcl::TObject* Sender);
  void TabFavorecidoShow();
  void b_adicionaClick(vcl::TObject* Sender);
  void b_modificaClick(vcl::TObject* Sender);
  void b_excluiClick(vcl::TObject* Sender);
  void SpeedButton4Click(vcl::TObject* Sender);
  void SpeedButton5Click(vcl::TObject* Sender);
  void b_ImprimeClick(vcl::TObject* Sender);

  // Values of the record.
  rtl::Variant Campo(const char* nome) const;
  double Num(const char* nome) const;
  std::string Txt(const char* nome) const;
  void Define(const char* nome, const rtl::Variant& valor);

 private:
  void MontaCabecalho();
  void MontaOrigem();
  void MontaOcorrencias();
  void MontaModalidades();
  void MontaAnexos();
  // Contract and enrolment fields for the origin value.
  void MostraCamposOrigem(const std::string& valor);
  // The word search of an origin field, filtered by one of the title's values; the chosen
  // row's resultado-th column goes to campo.
  void PesquisaOrigem(vcl::TDBEdit* editor, const char* campo, const std::string& sql,
                      const char* parametro, const char* campoParametro, int resultado);
  // Writes the pending removal of the inbound-invoice link; part of the title's save.
  void AplicaRemocaoNotas();
  void RemocaoNotasGravada();
  void MontaDocumento();
  void MontaDistribuicao();
  void MontaFavorecido();
  void MontaAbasPendentes();
  void MontaHistorico();
  void MontaDocumentosLigados();
  void MontaConsultas();
  void LigaEventos();
  void RegrasDeModo();
  void AbreConsultasDasAbas();
  void Pinta();
  void CamposBasicos(bool habilita);
  void HabilitaControle(vcl::TControl* c, bool habilita);
  void MontaRelatorio();
  // The title row is written before a child row is added, when it is new or its value changed.
  bool TituloPrecisaGravar() const;
  // An inbound-invoice title after the cut-over date takes its distribution from the invoice.
  bool TravadoPelaNota();

  TF_Titulo_Pagar& lista_;
  double valorGravado_ = 0;
  bool gerandoCusto_ = false;
  bool removeNotas_ = false;
  // The group's choice set by code, not by the clerk.
  bool origemPorCodigo_ = false;
};

// Installs the detail window's maker into the payables list.
void RegistraTituloPagarDetalhe();
TF_Titulo_Pagar_Detalhe* TituloPagarDetalheAtual();
