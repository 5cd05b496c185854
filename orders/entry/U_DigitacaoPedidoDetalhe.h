#pragma once
// The order detail window: one sales order, the current row of the order list's dataset, edited
// and saved through the list's header rules; its creation, show-time set-up, new, save, leave
// and closing query, and whether the open order may still be altered.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/forms/C_DetailGrid5.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Vcl.h"

class TF_DigitacaoPedido;

class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5 {
  VCL_CLASS(TF_DigitacaoPedidoDetalhe, TF_DetailGrid5)
 public:
  // The owner is the order list whose dataset the window edits.
  explicit TF_DigitacaoPedidoDetalhe(TF_DigitacaoPedido* lista);
  ~TF_DigitacaoPedidoDetalhe() override;

  vcl::TPanel* Panel_AgenteCliente;
  vcl::TPanel* pnlEquipeVenda;
  vcl::TDBEdit* dbEquipeVenda;
  vcl::TDBEdit* DBEdit1;  // representative
  vcl::TSpeedButton* B_Representante;
  vcl::TDBEdit* DBEdit4;  // client
  vcl::TSpeedButton* B_Cliente;
  vcl::TLabel* lblNomeCliente;
  vcl::TDBEdit* DBEdit3;  // category
  vcl::TDBEdit* DBEdit5;  // price table
  vcl::TSpeedButton* B_TabelaPreco;
  vcl::TDBEdit* DBEditCondicao;
  vcl::TDBEdit* DBEdit11;  // collection species
  vcl::TDBLookupComboBox* DBLookupComboBox2;  // delivery place
  data::TQuery* Q_LocalEntrega;
  data::TDataSource* DS_LocalEntrega;
  vcl::TDBEdit* DBEdit14;  // port of origin, on the export tab
  vcl::TDBEdit* DBEditEmissao;
  vcl::TCheckBox* CheckBox1;  // "Data Entrega"
  vcl::TcxDBDateEdit* AdrockDBDateTimeEdit1;  // the delivery date
  vcl::TDBEdit* DBEdit12;  // client purchase-order number
  vcl::TDBEdit* DBEditModalidade;
  vcl::TPanel* pnlNumeroReservado;
  vcl::TDBEdit* DBNumeroReservado;
  vcl::TDBEdit* DBSerieReservado;
  vcl::TPanel* pnlNotaDevolucao;
  vcl::TDBEdit* DBNotaDevolucao;
  vcl::TGroupBox* gbSefaz;
  vcl::TLabel* txtSituacaoConsultaSefaz;
  vcl::TButton* btnHabilitaPedido;
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* tabProdutos;
  vcl::TTabSheet* Tab_Exp;
  vcl::TTabSheet* tabRemessaContaOrdem;  // "Remessa por Conta e Ordem"
  vcl::TDBEdit* DBEdit15;                // remittance client
  vcl::TPanel* tabRemessaContaOrdemPanelSituacaoSEFAZ;
  vcl::TcxGrid* grdItens;
  vcl::TcxGridDBTableView* viewItens;
  data::TQuery* Q_Item_Pedido;
  data::TDataSource* DS_Item_Pedido;
  data::TDataSource* DS_Pedido;

  bool sair = false;
  bool GravandoPedido = false;
  bool permiteFechar = true;
  bool exibeMensagem = true;
  bool FConsultaRomaneio = false;
  bool FEdicaoDoRomaneio = false;
  bool realiza_consulta = false;
  bool modifica_item = false;
  bool Categoria_OK = false;
  // The collection species come from the client's list instead of the representative's.
  bool especie_pagamento_cliente = false;
  bool FechandoPedido = false;
  // The client's EXIGE_INF_PEDIDO_COMPRA_XML: 1 makes the purchase-order number mandatory.
  int vExigeInfPedidoCompraXML = 0;
  double promocional_ate = 0, especial_ate = 0, financeiro_ate = 0;
  bool v_gerado_automatico_ordem_transferencia = false;
  std::string vFiltro_digitacao_pedido;

  // The module's currency index of the order's price table (companies of country 5860).
  static double IndiceDolar;
  // Whether orders of the category need the client's registry situation.
  static bool ativaConsultaSEFAZ(double categoria);
  // Whether the client was ever blocked as inactive at the registry (any block row of that
  // reason, whatever its type and date).
  static bool ClienteInativoSefaz(const rtl::Variant& cliente);
  // The remittance tab's registry panel for the order's remittance client.
  void MostraSituacaoSefazRemessa();

  bool alterarPedido() const;
  void ValidaIndiceDolar();
  void verificaOrdemTransferencia(double pedido);
  void bloqueiaPedidoOrdemTransferencia();
  void HabilitaDataEntrega();
  // The minimum order value of the collection species and representative, while saving or
  // closing; below it the action stops (or, while leaving, the clerk may drop the items).
  void validaValorMinimoPedido();
  // The client's purchase-order number, when the client demands it.
  void ValidaPedidoCliente();
  // The delivery places of the order's client, the current place kept.
  void AbreLocaisEntrega();

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);
  void B_NovoClick(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;
  // Enables an order whose client could not be consulted at the registry: a user with the right
  // confirms with the password and gives the reason; the order is saved as "F".
  void btnHabilitaPedidoClick(vcl::TObject* Sender);
  void registraOcorrenciaCliente(const std::string& historico, double cliente);

 private:
  TF_DigitacaoPedido* lista_;
  void PerguntaFechar();
  void ConfiguraPaineisCategoria();

 public:
  // The client's credit panel "Situação do Cliente " and the limits an order's value is tested
  // against (U_DigitacaoPedidoDetalhe_Credito.cpp).
  vcl::TGroupBox* gbSituacaoCliente;
  vcl::TPanel* pnlSituacaoCliente;
  vcl::TPanel* pnlVencimentos;
  vcl::TPanel* pnlCartao;  // card orders: the payment link's situation
  vcl::TLabel* lblLimitePedido;       // "Limite p/ Pedido" or "Limite p/ Dia"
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
  vcl::TDBText* dbSituacaoCliente;
  vcl::TDBText* dbVencimentos;
  vcl::TDBText* dbObservacaoAtualizacao;
  vcl::TDBText* dbCartaoSituacao;
  vcl::TSpeedButton* btnAtualizaLimiteCredito;  // "Atualizar Situação do Cliente"
  // A client whose credit is analysed by an outside financier (credit-analysis form 2) shows
  // that financier's logo in place of the update note and the credit buttons.
  vcl::TPanel* pnlLogoAnaliseCredito = nullptr;
  vcl::TImage* imgLogoAnaliseCredito = nullptr;
  data::TQuery* Q_LogoAnaliseCredito = nullptr;
  data::TQuery* Q_Cliente;
  data::TQuery* Q_Credito_Cliente;
  data::TQuery* Q_Categoria;
  data::TDataSource* DS_Credito_Cliente;
  int vUtilizaLimiteCreditoRpl = 0;
  bool vExecutouAtualizacaoLimiteCredCliente = false;
  // Waits between two failed refreshes of the replicated history; tests replace it.
  static std::function<void()> EsperaHistoricoCredito;

  // Reopens the client row and the credit row (refreshing the replicated history once per
  // showing and client).
  void CarregaCreditoCliente();
  void ExibeLimitesRede();
  void AjustaPainelSituacaoCliente();
  // The logo of the client's credit financier, or the update note and credit buttons.
  void MostraAnaliseCredito(bool financiador);
  // The credit limit: true when the category and the client block by it and the pending value
  // is above the available credit. Card orders never exceed.
  bool UltrapassouLimiteCredito(bool atualizaItem, double valorPendente);
  // The per-order limit (the client's, else its head office's). An error reading it reaches
  // the caller, which stops.
  bool UltrapassouLimitePedido(double valorPendente);
  // The day limit of clients whose order limit is per day.
  bool UltrapassouLimiteDia(double valorPendente);
  // The species minimum while saving or closing; false when it stopped nothing.
  bool ValidaPedidoMinimoEspecie();
  void btnAtualizaLimiteCreditoClick(vcl::TObject* Sender);

  // Payment condition and collection species (U_DigitacaoPedidoDetalhe_Condicao.cpp).
  bool CondicaoPagamento_OK = false;
  bool EspeciePagamento_OK = false;
  int especie_pagamento_cliente_padrao = 0;
  // The discount ceilings of the order's company, agent, client, species and condition, read
  // again when the condition changes; no-op until the discounts are wired in.
  std::function<void()> AoMudarCondicaoDescontos;
  // Number of items of the order.
  double QuantidadeItensPedido(double pedido);
  // The condition may change only while the order has no items: they are priced by it.
  void HabilitaCondicaoPagamento();
  void DBEdit6Exit();   // condition field (DBEditCondicao)
  void DBEdit11Exit();  // collection species field
  // The condition and species proposed once a client is chosen.
  void PropoeCondicaoCliente();
  void PropoeEspecieCliente();
  // The client's default species for the condition, else the species of its latest billed
  // order of that category and company, else the company's default.
  rtl::Variant buscaEspecieCobrancaPadrao(const rtl::Variant& condicao,
                                          const rtl::Variant& categoria,
                                          const rtl::Variant& cliente,
                                          const rtl::Variant& empresa);

  // Category and price table (U_DigitacaoPedidoDetalhe_Categoria.cpp).
  bool TabelaPreco_OK = false;
  bool NotaDevolucao_Ok = true;
  // Company parameter FILTRO_CATEGORIA_PEDIDO: 0 the agent's categories, 1 the client's, 2 and
  // 3 both (2 the agent's first, 3 the client's).
  int vFiltroCategoriaVenda = 0;
  void DBEdit3Exit();  // category field
  void DBEdit5Exit();  // price-table field
  // The category proposed once a client is chosen.
  void PropoeCategoriaCliente();
  // Configuration UTILIZA_TABELA_PRECO is 1.
  static bool ValidaTabelaPreco();

  // The client field (U_DigitacaoPedidoDetalhe_Cliente.cpp). The field holds the client code.
  bool Agente_OK = false;
  bool Cliente_OK = false;
  bool Secao_OK = false;
  bool DataEntrega_OK = true;
  bool QuantidadePrevista_OK = true;
  std::string vUf_Cliente;
  double vcodClienteAntigo = 0, vcodClienteNovo = 0;
  // What the client rule set calls of the agent side: the client applied to an order without
  // agent, and the price table proposed for a client; no-ops until wired in.
  std::function<void()> AplicaClienteEscolhido;
  std::function<void()> PropoeTabelaCliente;
  void DBEdit4Exit();
  void DBEdit4KeyDown(std::uint16_t& Key);
  // The client look-up: the agent's clients (by region, those of the order's or the agent's
  // regions), or every client with an agent.
  void B_ClienteClick();
  // A new order whose header is complete opens the item entry; otherwise the field before the
  // first missing one takes the focus.
  void ContinuaCabecalho();
  // Opens the item entry of a new order; no-op until the item window is wired in.
  std::function<void()> AbreInclusaoItens;

 private:
  void MontaSituacaoCliente(vcl::TWinControl* cabecalho);
  void MostraSituacaoCliente();
  // ---- The header's commercial fields: agent, sales team and region; section, port,
  // remittance client, return note and reserved number; discounts; delivery place; freight,
  // commissions and the small operations.
 public:
  vcl::TSpeedButton* b_EquipeVenda = nullptr;
  vcl::TLabel* lblRegiaoVenda = nullptr;
  vcl::TPanel* Panel_Secao = nullptr;
  vcl::TDBEdit* DBEdit9 = nullptr;  // commercial section
  vcl::TSpeedButton* b_secao = nullptr;
  vcl::TLabel* lblDescricaoSecao = nullptr;
  vcl::TLabel* lblDescricaoTabela = nullptr;
  vcl::TSpeedButton* b_porto = nullptr;
  vcl::TLabel* lblDescricaoPorto = nullptr;
  vcl::TSpeedButton* SpeedButton4 = nullptr;  // remittance client search
  vcl::TLabel* lblRazaoClienteRemessa = nullptr;
  vcl::TSpeedButton* b_nota_dev = nullptr;
  vcl::TLabel* lblDescEntradaDev = nullptr;
  vcl::TTabSheet* tabDescontos = nullptr;
  vcl::TLabel *lblDescontoPromocional = nullptr, *lblPctPromocional = nullptr;
  vcl::TDBEdit* DBEditDescontoPromocional = nullptr;
  vcl::TLabel *lblDescontoEspecial = nullptr, *lblPctEspecial = nullptr;
  vcl::TDBEdit* DBEditDescontoEspecial = nullptr;
  vcl::TLabel *lblDescontoFinanceiro = nullptr, *lblPctFinanceiro = nullptr;
  vcl::TDBEdit* DBEditDescontoFinanceiro = nullptr;
  vcl::TLabel* lblSuframa = nullptr;  // "* Desconto referênte ao Suframa"
  vcl::TTabSheet* tabEntrega = nullptr;
  vcl::TPageControl* pgEntrega = nullptr;
  vcl::TTabSheet* tabLocal = nullptr;
  vcl::TTabSheet* tabHistoricoReentrega = nullptr;
  vcl::TCheckBox* check_enderecoprincipal = nullptr;
  vcl::TCheckBox* check_outro = nullptr;
  vcl::TSpeedButton* B_Local_Entrega = nullptr;
  vcl::TLabel *lblEnderecoCliente = nullptr, *lblBairroCliente = nullptr,
              *lblCidadeCliente = nullptr, *lblCepCliente = nullptr, *lblUfCliente = nullptr;
  vcl::TLabel *lblBairroLocal = nullptr, *lblCidadeLocal = nullptr, *lblCepLocal = nullptr,
              *lblUfLocal = nullptr;
  data::TQuery* Q_HistoricoReentrega = nullptr;
  data::TDataSource* DS_HistoricoReentrega = nullptr;
  vcl::TTabSheet* tabComissao = nullptr;
  data::TQuery* Q_ItemComissao = nullptr;
  data::TDataSource* DS_ItemComissao = nullptr;
  data::TQuery* Q_ModalidadePadrao = nullptr;
  data::TDataSource* DS_ModalidadePadrao = nullptr;
  vcl::TDBLookupComboBox* dblkModalidadeFrete = nullptr;
  vcl::TDBCheckBox* chkCobrarFrete = nullptr;  // "Cobrar Frete do Cliente"
  vcl::TDBEdit* DBEditValorFrete = nullptr;
  vcl::TButton* B_AlteraItem = nullptr;  // "Altera Itens Pedido"
  vcl::TPanel* pnlSituacaoPagamento = nullptr;
  vcl::TButton* btnSituacaoPagamento = nullptr;

  bool necessitaAprovacao = false;
  bool vRepresentanteDigitando = false;
  int vExigeInfQtdeAuxiliar = 0;
  bool vValidarCotaEstoqueComercial = false;

  // Representative, sales team and the client's region.
  void b_representanteClick(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void b_EquipeVendaClick(vcl::TObject* Sender);
  void dbEquipeVendaExit(vcl::TObject* Sender);
  void DBEdit4Enter(vcl::TObject* Sender);
  void buscaRegiaoRepresentanteCliente();
  void Q_ClienteAfterOpen(data::TDataSet& cliente);
  // Other header fields.
  void b_secaoClick(vcl::TObject* Sender);
  void DBEdit9Exit(vcl::TObject* Sender);
  void b_portoClick(vcl::TObject* Sender);
  void DBEdit14Exit(vcl::TObject* Sender);
  void SpeedButton4Click(vcl::TObject* Sender);
  void DBEdit15Exit(vcl::TObject* Sender);
  void b_nota_devClick(vcl::TObject* Sender);
  void DBNotaDevolucaoExit(vcl::TObject* Sender);
  void configuraAbasCategoria();
  void exibeNumeroReservado();
  // The price tables the search offers ("L") or the item window reads ("P"); the statement's
  // parameters, bound by the caller, come in `parametros`.
  void alimentaSqlTabelaPreco(const std::string& pTipo, std::string& result,
                              data::TParams& parametros);
  // Discounts and the maximum price of an item (U, released L, maximum M; an item of a FIFO
  // campaign is never refused).
  void Visualiza_Descontos();
  void validaPrecoMaximoItem(double U, double L, double M, double campanhaFifo = 0);
  // Delivery place.
  void check_enderecoprincipalClick(vcl::TObject* Sender);
  void check_outroClick(vcl::TObject* Sender);
  void B_Local_EntregaClick(vcl::TObject* Sender);
  void DBLookupComboBox2Exit(vcl::TObject* Sender);
  void AdrockDBDateTimeEdit1Enter(vcl::TObject* Sender);
  void AdrockDBDateTimeEdit1Exit(vcl::TObject* Sender);
  void AbreLocalEntrega(const rtl::Variant& local, int comLocal);
  void AbreHistoricoReentrega();
  // Small operations.
  void B_AlteraClick(vcl::TObject* Sender);
  void Q_CategoriaAfterOpen(data::TDataSet& categoria);
  void buscaEquipeVendaUsuario(std::string& equipe, double representante);
  static double arredondaValor(int casas, double valor);
  static double truncaValor(int casas, double valor);
  void Q_ItemComissaoAfterOpen();
  void ajustaAlturaPaineis();
  void buscaModalidadeFretePadrao();
  void dblkModalidadeFreteCloseUp();
  void cxDBCheckBox1PropertiesChange();

 private:
  void CriaCabecalhoComercial();
  void MostraCabecalhoComercial();
  void MostraLocalEntrega();
  bool PermiteTodasRegioes();

  // ---- The credit panel's layout, the credit request and the chain distribution box; the
  // remittance observation and the texts the header fields write to the order row
  // (U_DigitacaoPedidoDetalhe_Painel.cpp).
 public:
  vcl::TButton* B_SolicitaCredito = nullptr;       // "Solicitar &Crédito"
  vcl::TCheckBox* ckbDistribuicaoRede = nullptr;   // "Distribuição Rede"
  data::TQuery* Q_Observacoes = nullptr;           // the order's remittance observation
  data::TDataSource* DS_Observacoes = nullptr;
  vcl::TDBMemo* DBMemoObservacaoRemessa = nullptr;
  // The client query and the credit panel read again (the panel depends on the delivery date).
  void atualizaSituacaoCliente();
  // The credit request's button: shown where the company controls credit analysis, enabled
  // for the users who may ask.
  void ValidaBotaoSolicitaCredito();
  void B_SolicitaCreditoClick(vcl::TObject* Sender);
  void ckbDistribuicaoRedeClick(vcl::TObject* Sender);
  // The order's observation row, read when the window is shown and written with the order.
  void AbreObservacoes();
  void ConfirmaObservacoesPedido();
  // The items' pending changes (the credit an item was accepted against) written with the order.
  void GravaItensPendentes();
  // Clears the remittance observation when it holds more than blanks.
  void LimpaObservacaoNotaRemessa();

 private:
  void CriaPainelSituacaoCliente();
  // The texts the section, port, remittance and return-note fields keep on the order row.
  void MostraTextosCampos();
  std::unique_ptr<data::TUpdateSQL> updateObservacoes_;
  std::unique_ptr<data::TUpdateSQL> updateItens_;
  // ---- The look-ups of category, price table, condition and species (F3 in each field), the
  // price table proposed for a client, the table's negotiated quantity and its index, and the
  // client applied to an order typed without agent.
 public:
  vcl::TSpeedButton* B_Categoria = nullptr;
  vcl::TSpeedButton* B_CondicaoPagamento = nullptr;
  vcl::TSpeedButton* B_EspeciePagamento = nullptr;
  // "Quantidade Negociada Por Pedido (Mix de Produtos)": the planned quantity of the order.
  vcl::TGroupBox* gbQtdeNegociada = nullptr;
  vcl::TDBEdit* edtQuantidadePrevista = nullptr;
  vcl::TButton* btnCalcular = nullptr;
  void B_CategoriaClick();
  void B_TabelaPrecoClick();
  void B_CondicaoPagamentoClick();
  void B_EspeciePagamentoClick();
  // The client's tables (the default first), else the agent's only one; the field is locked
  // when there is nothing to choose.
  void PropoeTabelaPrecoCliente();
  // The list's mix and per-item flags and the order's negotiated columns, from the table.
  void AplicaQuantidadeNegociadaTabela(const std::string& tipoQtde, double variacao);
  // Country 5860: the description gets the table's index, which the item list binds.
  void DescreveIndiceTabela();
  void AtualizaQuantidadeNegociada();
  // Every flag the field exits test (the section's aside): a new order goes on to its items.
  bool CabecalhoCompleto() const;
  // A new order whose header flags are all set opens its item entry.
  void AbreItensCabecalhoCompleto();
  // Show time: the look-ups follow their fields, the mix group the order's table.
  void MostraPesquisasCabecalho();
  // The categories of the filter mode for the look-up and the exit.
  static std::string SqlCategoriasPedido(int modo, bool usaveis);

 private:
  void CriaPesquisasCabecalho();
  void HabilitaTabelaPreco(bool sim);

  // ---- The order's items: the list, its buttons and events, the order's weight, the lock of
  // agent and client once the order has items (U_DigitacaoPedidoDetalhe_Itens.cpp).
 public:
  vcl::TPanel* pnlBotoesItens = nullptr;
  vcl::TButton* B_Adiciona = nullptr;              // "Inclui Itens Pedido"
  vcl::TButton* B_Exclui = nullptr;                // "Exclui Itens Pedido"
  vcl::TButton* btnListaCortesProdutos = nullptr;  // "Lista de Cortes de Produtos"
  vcl::TButton* btnCortarProdutoPedido = nullptr;  // "Cortar Produto do Pedido"
  vcl::TMenuItem* ListaCortes1 = nullptr;
  vcl::TMenuItem* CortarProduto1 = nullptr;
  vcl::TPanel* pnlTotaisItens = nullptr;
  vcl::TDBText* dbPesoPedido = nullptr;   // the order's gross weight
  vcl::TDBText* dbTotalPedido = nullptr;  // the order's total
  data::TQuery* Q_Peso = nullptr;
  data::TDataSource* DS_Peso = nullptr;
  double old_sequencial_produto = 0;
  bool inseriu = false;

  void B_AdicionaClick(vcl::TObject* Sender);
  void B_ExcluiClick(vcl::TObject* Sender);
  void cxGridItensDBTVDblClick(vcl::TObject* Sender);
  void btnListaCortesProdutosClick(vcl::TObject* Sender);
  void btnCortarProdutoPedidoClick(vcl::TObject* Sender);
  // Whether the item may be cut: not while it is in expedition.
  bool permiteCortarProduto(double item);
  void Q_Item_PedidoAfterOpen(data::TDataSet& itens);
  void Q_Item_PedidoBeforeInsert(data::TDataSet& itens);
  void Q_Item_PedidoAfterInsert(data::TDataSet& itens);
  void Q_Item_PedidoBeforeDelete(data::TDataSet& itens);
  void Q_Item_PedidoAfterDelete(data::TDataSet& itens);
  void Q_Item_PedidoAfterPost(data::TDataSet& itens);
  void Q_Item_PedidoAfterScroll(data::TDataSet& itens);
  void Q_PesoAfterOpen(data::TDataSet& peso);
  // The credit panel's colours: the available credit red once spent, the update note red
  // while the client's situation was not brought up to date.
  void Q_Credito_ClienteAfterOpen(data::TDataSet& credito);
  // Agent and client locked while the order has items.
  void TravaAgenteCliente();
  // Show time: the item list of the order, its buttons and the weight.
  void MostraItens();
  void AbrePeso();
  void AbreItens();

 private:
  void CriaListaItens();
  void CriaBotoesItens();
  void ReabreItensPesoSituacao();
  // The first item of a new order opens by itself once, whichever header exit gets there first.
  bool inclusaoItensAberta_ = false;

  // ---- The checks and corrections an item passes before it is written, and the price-table
  // row of an item (U_DigitacaoPedidoDetalhe_GravacaoItem.cpp).
 public:
  // The price-table row of one product for the order (every column of the pipelined price).
  data::TQuery* Q_PPL_TABELA_PRECO = nullptr;
  int limite_itens_pedido = 0;
  // Product line of the last product typed in the item window.
  double sequencial_linha = 0;
  double v_codigo_pais_empresa = 0;
  double v_total_itens_nota = 0;
  void AbreTabelaPrecoItem(const rtl::Variant& tabela, const rtl::Variant& produto,
                           const rtl::Variant& empresa, const rtl::Variant& cliente,
                           const rtl::Variant& condicao, const rtl::Variant& data,
                           const rtl::Variant& linha, const rtl::Variant& regiao,
                           const rtl::Variant& representante, const rtl::Variant& especie,
                           const rtl::Variant& secao, const rtl::Variant& peso,
                           const rtl::Variant& quantidadePrevista, const rtl::Variant& item,
                           const rtl::Variant& campanhaFifo);
  // Before-post of the item query: the whole chain, first refusal wins.
  void Q_Item_PedidoBeforePost(data::TDataSet& item);
  // Show time: the configuration the chain reads.
  void LeConfiguracaoGravacaoItem();

 private:
  void CriaGravacaoItem();
  // The order total as it was before the item's first attempt, so a refused save retried
  // does not add its value twice.
  struct TotalItemPendente {
    bool valido = false;
    rtl::Variant item;
    data::TDataSetState estado = data::dsInactive;
    double totalItemAntigo = 0;
    double totalPedidoBase = 0;
    double totalPedidoAplicado = 0;
  } totalPendente_;

  // ---- Price-release list, hidden for the window's life (U_DigitacaoPedidoDetalhe.cpp).
 public:
  // Also the global F_LiberacaoPreco, which the release detail reads.
  class TF_LiberacaoPreco* ListaLiberacaoPreco = nullptr;

  // ---- The chain distribution: the tab "Distribuição Rede" with its store columns, the
  // stores' picker, the rows that follow the items, and the rules of orders copied from a
  // distribution (U_DigitacaoPedidoDetalhe_Rede.cpp).
 public:
  vcl::TTabSheet* tabDistribuicaoRede = nullptr;
  vcl::TPanel* pnlDistribuicaoRede = nullptr;
  vcl::TButton* btnDestinos = nullptr;  // "Destinos"
  vcl::TcxGrid* cxGridDistribuicaoRede = nullptr;
  vcl::TcxGridDBBandedTableView* cxGridDistribuicaoRedeDBBTV = nullptr;
  data::TQuery* Q_ItemDistribuicaoRede = nullptr;
  data::TDataSource* DS_ItemDistribuicaoRede = nullptr;
  // The quantity column of store slot n (1 … 50).
  vcl::TcxGridDBColumn* ColunaQuantidadeRede(int n) const;
  void btnDestinosClick(vcl::TObject* Sender);
  // Every item gets its row with the stores chosen, then the grid shows one column per store.
  void montaGridDistribuicaoRede();
  void Q_ItemDistribuicaoRedeAfterOpen(data::TDataSet& itens);
  void Q_ItemDistribuicaoRedeBeforePost(data::TDataSet& itens);
  void Q_ItemDistribuicaoRedeAfterPost(data::TDataSet& itens);
  // The validator of quantity column n: a value that takes the row's total above the item's
  // quantity is refused.
  void cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(int n, rtl::Variant& DisplayValue,
                                                               std::string& ErrorText,
                                                               bool& Error);
  // The current row's distributed total with column `coluna` taken as `novoValor`.
  double calculaTotalDistribuido(const rtl::Variant& novoValor, int coluna);
  void cxGridDistribuicaoRedeExit(vcl::TObject* Sender);
  bool possuiPedidosDistribuidos();
  bool pedidoOrigemDistribuido();
  bool permiteAlterarPedidoCliente();
  void habilitaObservacoesDistribuicao();
  // The tab follows the check box (at show time, the order's flag).
  void MostraDistribuicaoRede();
  // A saved item of a distribution order gets its row, carrying the order's stores.
  void CriaDistribuicaoItem(const rtl::Variant& item);

 private:
  void CriaDistribuicaoRede();
  std::unique_ptr<data::TUpdateSQL> UPD_ItemDistribuicaoRede;

  // ---- The negotiated mix and the minimum prices: the expected quantity and "&Calcular", the
  // minimum-price column of the item list with its marking, and the price-release request of
  // an item (U_DigitacaoPedidoDetalhe_PrecoMinimo.cpp).
 public:
  vcl::TButton* btnLiberarPrecoVenda = nullptr;  // "Liberar Preço de Venda"
  vcl::TPanel* pnlMensagemGrid = nullptr;        // an item below its minimum price
  // The release of the item's product for the order's parties, the item's own before a
  // general one.
  data::TQuery* Q_LiberacaoPreco = nullptr;
  bool vPERMITE_LIBERAR_PRECO_VENDA = false;
  void edtQuantidadePrevistaExit(vcl::TObject* Sender);
  // Every item priced at the table's minimum for the order's quantity; all items or none.
  void btnCalcularClick(vcl::TObject* Sender);
  void atualizaPrecoMinimoGrid();
  // The minimum the list shows for an item; null while it has none.
  rtl::Variant PrecoMinimoItem(double item) const;
  void cxGridItensDBTVCustomDrawCell(vcl::TcxGridDBTableView* Sender,
                                     vcl::TcxGridDBColumn* Column, bool Selected,
                                     vcl::TCellStyle& Style);
  void btnLiberarPrecoVendaClick(vcl::TObject* Sender);
  // The hint of "Nº Itens", once per record the mouse comes over.
  void cxGridItensDBTVMouseMove(int viewRow, vcl::TcxGridDBColumn* Column);
  void cxGridItensDBTVMouseLeave();
  // Show time: the release right, the columns of a table that varies by units sold, the
  // release button and the minimum prices.
  void MostraPrecoMinimo();

 private:
  void CriaPrecoMinimo();
  std::map<double, double> precosMinimos_;
  int registroDica_ = -1;  // the record whose hint is shown

  // ---- The open order's card-transaction history (U_DigitacaoPedidoDetalhe_Cartao.cpp).
 public:
  void btnSituacaoPagamentoClick(vcl::TObject* Sender);

  // ---- Closing and reopening the order, its situation text and colour, and the controls
  // each state leaves to the clerk (U_DigitacaoPedidoDetalhe_Fechamento.cpp).
 public:
  vcl::TSpeedButton* B_FecharPedido = nullptr;  // "&Fechar" while open, "&Reabrir" once closed
  vcl::TDBText* txtSituacaoPedido = nullptr;    // SITUACAO_PED, coloured
  vcl::TLabel* lblNumeroPedido = nullptr;       // "Pedido " and the order's number
  // The list's situation rule for the one order.
  data::TQuery* Q_BuscaSituacao = nullptr;
  void B_FecharPedidoClick(vcl::TObject* Sender);
  void fecharPedido();
  void reabrirPedido();
  // An open order already on a load is closed (and the window with it).
  void ValidaFecharAutomatico();
  void atualizaSituacao();
  void atualizaCorSituacaoPedido();
  void habilitaControlesSituacao();
  // A copied order whose close button is off is saved as soon as its delivery date changes.
  void AdrockDBDateTimeEdit1PropertiesChange(vcl::TObject* Sender);
  // The client's purchase-order number of a copied order goes straight to the order.
  void DBEdit12Exit(vcl::TObject* Sender);
  // The colour of a situation text; false for a text without colour of its own.
  static bool CorSituacaoPedido(const std::string& situacao, vcl::TColor& cor);

 private:
  void CriaFechamento();
  void AbreBuscaSituacao();
  // Show time: caption, situation, control rules and the purchase-order field.
  void MostraFechamento();
  void GravaEmEdicao();
  // What the open order had enabled and writable before a closed state switched it off.
  struct EstadoControle {
    vcl::TControl* controle;
    bool habilitado;
    bool somenteLeitura;
  };
  std::vector<EstadoControle> estadoAberto_;
  void BloqueiaControles();
  void RestauraControles();
  bool fechandoJanela_ = false;

  // ---- The collection species: its check when the window becomes active and the card-payment
  // link of an order paid by card (U_DigitacaoPedidoDetalhe_Especie.cpp).
 public:
  // TIPO, ID_INTEGRACAO_API, TIPO_INTEGRACAO_API, ID_AUTO_TEXTO_INTEGRACAO of one species.
  data::TQuery* Q_EspecieCobranca = nullptr;
  void FormActivate(vcl::TObject* Sender) override;
  // The order's payment link when its species is the card checkout's; raises on failure, the
  // order already saved.
  void GeraSuperLinkCartao();
  // The row takes the order's closed flag and situation as the database now has them, after a
  // step of this window wrote them itself (closing, reopening, the card link).
  void SincronizaEstadoPedido();
  // After a refused species: the field and its look-up open to the clerk, the field focused.
  void LiberaEspecieCobranca(vcl::TColor cor);

 private:
  // The species shown must be one of the client's, or of the representative's when the client
  // has none; refused, the clerk is put on the field.
  void VerificaEspecieCobrancaCliente();
  data::TQuery& EspecieCobranca();

 public:
  // A species refusal is said once for what it compared (species, client and representative):
  // every closed message activates the window again, and the field's exit follows the focus, so
  // a check that spoke each time would never let the clerk go. True: say it now.
  bool DizRecusaEspecie(const std::string& comparado);
  // The order's species, client and representative, as the refusals compare them.
  std::string EspecieComparada() const;
  // A refusal of the order's species said by another check (the condition's): the activation
  // that follows its message stays silent on the same species.
  void EspecieRecusada() { especieRecusada_ = EspecieComparada(); }
  void EspecieAceita() { especieRecusada_.clear(); }

 private:
  std::string especieRecusada_;
};
