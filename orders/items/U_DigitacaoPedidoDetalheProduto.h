#pragma once
// The order item window: one item of a sales order, entered, altered or deleted on the order
// detail's item query. The frame (show, locks, product entry, quantity and unit, save,
// save-and-new, exit, keyboard) lives in U_DigitacaoPedidoDetalheProduto.cpp; the price side in
// _Preco.cpp, the stock, expedition and criteria side in _Estoque.cpp, the reservations and
// indirect export in _Reservas.cpp. Each of those builds its own controls in its Cria* hook,
// which the constructor calls after the tabs and panels exist.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frame/forms/C_DetailGrid5.h"
#include "orders/items/ReservasItem.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Vcl.h"

class TF_DigitacaoPedido;
class TF_DigitacaoPedidoDetalhe;

class TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
  VCL_CLASS(TF_DigitacaoPedidoDetalheProduto, TF_DetailGrid5)
 public:
  // The owner is the order detail whose item query the window edits.
  explicit TF_DigitacaoPedidoDetalheProduto(TF_DigitacaoPedidoDetalhe* detalhe);
  ~TF_DigitacaoPedidoDetalheProduto() override;

  TF_DigitacaoPedidoDetalhe* Detalhe() const { return detalhe_; }
  TF_DigitacaoPedido* Lista() const;
  // The order row (the order list's main query) and the item query.
  data::TQuery* Pedido() const;
  data::TQuery* Item() const;
  data::TDataSource* DS_Item() const;

  // ---- State
  double sequencial_produto = 0;
  double vSequencialTabelaPreco = 0;
  bool vMultiTabelaAppPedido = false;
  double Codigo_Almoxarifado = 0;
  std::string Old_produto, New_produto;
  double Old_quantidade = 0, New_quantidade = 0;
  double Quantidade = 0;
  bool AlteraPreco = false;
  bool Gravou = false;
  std::string vUnidadeMedida;
  int vVisualizaCriterioFat = 0;
  double xPeso = 0, MediaPeso = 0;
  int MediaQuantidade = 0;
  double v_preco_tabela = 0;
  double OldComissao = 0;
  double quantidade_pedido = 0;
  int situacao_alteracao = 0;
  int peso_anterior = 0;

  // ---- Frame controls (built by the constructor)
  vcl::TPageControl* PageControl1 = nullptr;
  vcl::TTabSheet* tabGeral = nullptr;                // "Geral"
  vcl::TTabSheet* tabCriterioExpedicao = nullptr;    // "Critério Expedição"
  vcl::TTabSheet* tabCriterioFaturamento = nullptr;  // "Critério Faturamento"
  vcl::TTabSheet* tabObservacao = nullptr;           // "Observação"
  vcl::TTabSheet* tabExportacao = nullptr;           // "Exportação"
  vcl::TPanel* pnlTabelaPreco = nullptr;  // "Tabela Preço": the list is built by the price side
  vcl::TDBEdit* Codigo_Produto = nullptr;
  vcl::TSpeedButton* B_Produto = nullptr;
  vcl::TDBEdit* DBEditNome = nullptr;  // NOME
  vcl::TDBRadioGroup* dbRgTipoUnidadeMedida = nullptr;  // "Unidade" U, "Quilos" P
  vcl::TDBRadioGroup* AdrockDBRadioGroup2 = nullptr;    // "Leitor" L, "Manual" B
  vcl::TDBEdit* DBEdit2 = nullptr;                      // QUANTIDADE
  vcl::TPanel* pnlRefaturamento = nullptr;
  vcl::TDBEdit* edtQtdeExpedido = nullptr;  // QUANTIDADE_EXPEDIDO
  vcl::TPanel* pnlQtdeAuxiliar = nullptr;
  vcl::TDBEdit* DBEdit10 = nullptr;  // QUANTIDADE_AUXILIAR
  vcl::TDBEdit* DBEdit3 = nullptr;   // VALOR_UNITARIO
  vcl::TLabel* lblDesconto = nullptr;
  vcl::TDBEdit* DBEditDesconto = nullptr;  // DESCONTO
  vcl::TLabel* lblPctDesconto = nullptr;
  vcl::TLabel* lblComissao = nullptr;
  vcl::TDBEdit* DBEdit1 = nullptr;  // COMISSAO
  vcl::TLabel* lblPctComissao = nullptr;
  vcl::TDBEdit* DBEditTotal = nullptr;  // VALOR_TOTAL
  vcl::TLabel* lb_descricao_preco = nullptr;
  vcl::TLabel* lbDescMedia = nullptr;  // "Peso Médio"
  vcl::TLabel* lbMedia = nullptr;
  vcl::TPanel* pnlCampanha = nullptr;  // "Campanha"
  vcl::TDBEdit* edtI_CamanhaFIFO = nullptr;  // ID_CAMPANHA_FIFO
  vcl::TSpeedButton* B_Campanha = nullptr;
  vcl::TDBEdit* DBEditDescricaoCampanha = nullptr;
  vcl::TPanel* pnlCodigoCliente = nullptr;
  vcl::TDBEdit* DBEditItemCliente = nullptr;     // CODIGO_ITEM_PEDIDO_CLIENTE
  vcl::TDBEdit* DBEditProdutoCliente = nullptr;  // CODIGO_PRODUTO_CLIENTE
  vcl::TGroupBox* gbEstoqueComercial = nullptr;  // "Estoque Comercial": filled by the stock side
  vcl::TGroupBox* gbEstoqueCota = nullptr;       // "Estoque Vendas (Cota)": likewise
  vcl::TDBEdit* DBEditTotalPedido = nullptr;     // VALOR_TOTAL_GERAL_PEDIDO
  // Shipping-criterion tab.
  vcl::TDBCheckBox* DBCheckBox1 = nullptr;  // "Permite Carregar Produção Dia"
  vcl::TPanel* pnlDesativarContrato = nullptr;
  vcl::TDBCheckBox* DBCheckBox2 = nullptr;  // "Desativar Validação da Ordem de Venda"
  vcl::TDBEdit* DBEdit9 = nullptr;          // ID_ORDEM_VENDA
  vcl::TSpeedButton* b_OrdemVenda = nullptr;
  vcl::TDBEdit* DBEditDescOrdemVenda = nullptr;
  vcl::TPanel* pnlMercadoDestino = nullptr;  // "Mercado Destino"
  vcl::TDBEdit* dbedtDestinoAbate = nullptr;  // ID_DESTINO_ABATE
  vcl::TSpeedButton* btnDestinoAbate = nullptr;
  vcl::TDBEdit* DBEditDescDestinoAbate = nullptr;
  vcl::TGroupBox* gbFifoFefo = nullptr;  // " FIFO / FEFO ": filled by the stock side
  vcl::TGroupBox* gbReservas = nullptr;  // " Reservas ": filled by the reservations side
  // Observation tab.
  vcl::TDBMemo* DBMemo1 = nullptr;  // OBSERVACAO

  // Queries of the frame.
  data::TQuery* Q_Verifica = nullptr;
  data::TQuery* Q_Linha = nullptr;
  data::TQuery* Q_Parametro_Funcionario = nullptr;
  data::TQuery* Q_CodigoProdutoClienteAnterior = nullptr;

  // ---- Controls the other sides build in their hooks (null until then)
  vcl::TDBLookupComboBox* cmbTabelaPreco = nullptr;
  data::TQuery* Q_TabelaPreco = nullptr;
  data::TDataSource* DS_TabelaPreco = nullptr;
  data::TQuery* Q_Comissao = nullptr;
  data::TQuery* Q_Estoque_venda = nullptr;
  data::TQuery* Q_Disponibilidade = nullptr;
  data::TQuery* Q_Peso = nullptr;
  data::TQuery* Q_CriterioExpedicao = nullptr;
  vcl::TRadioButton* RBDataProducao = nullptr;
  vcl::TRadioButton* RbDataValidade = nullptr;
  vcl::TButton* b_adiciona = nullptr;
  vcl::TButton* b_altera = nullptr;
  vcl::TButton* B_Exclui = nullptr;
  data::TQuery* Q_ReservaPallet = nullptr;
  data::TQuery* Q_ReservaCaixa = nullptr;
  data::TQuery* Q_Reserva = nullptr;
  data::TQuery* Q_ItemPedidoExportacao = nullptr;
  vcl::TGroupBox* gbNotaReferenciada = nullptr;
  vcl::TButton* btnincluiNEEXP = nullptr;
  vcl::TButton* btnAlteraItemExp = nullptr;
  vcl::TButton* btnexcluiItemExp = nullptr;
  // The referenced-note dialog, created with the window by the reservations side.
  vcl::TForm* F_DigitacaoPedidoDetalheProdutoExportacao = nullptr;

  // ---- Frame operations and handlers
  // After a validation message: the product code while inserting, the quantity while altering.
  void FocaEditAposMensagem();
  void ConfiguraPermissoesEdicao();
  // Clicks the new-item button when an inserted item is complete.
  void GravaENovoItem();
  // Whether the item query is in insert / edit (or insert) state.
  bool Inserindo() const;
  bool Editando() const;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormActivate(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void FormDestroy(vcl::TObject* Sender);
  void FormKeyPress(vcl::TObject* Sender, char16_t& Key) override;
  void Codigo_ProdutoEnter(vcl::TObject* Sender);
  void Codigo_ProdutoExit(vcl::TObject* Sender);
  void Codigo_ProdutoKeyDown(vcl::TObject* Sender, std::uint16_t& Key);
  void B_ProdutoClick(vcl::TObject* Sender);
  void DBEdit2Enter(vcl::TObject* Sender);
  void DBEdit2Exit(vcl::TObject* Sender);
  void dbRgTipoUnidadeMedidaClick(vcl::TObject* Sender);
  void dbRgTipoUnidadeMedidaExit(vcl::TObject* Sender);
  void AdrockDBRadioGroup2Click(vcl::TObject* Sender);
  void DBEdit3Exit(vcl::TObject* Sender);
  void DBEditDescontoExit(vcl::TObject* Sender);
  void B_NovoClick(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;

  // ---- Price side (U_DigitacaoPedidoDetalheProduto_Preco.cpp)
  void CriaControlesPreco();
  double PrecoItemTabela(const std::string& produto);
  static double ArredondaValor(int casas, double valor);
  void Valor_Total();
  void CalculaPesoMedio();
  bool PermiteAlterarPreco(double tabela);
  bool ValidaPermissaoUsuario(double comissao);
  bool validaTabelaPrecoItem();
  void CalculaValorFaturamento();
  // Show: the price-table list is prepared (after vMultiTabelaAppPedido is set).
  void PreparaListaTabelaPreco();
  // Show: the commission field and its rights.
  void MostraComissao();
  // Product entry: the unit price of the product entered.
  void PrecoEntradaProduto();
  // Product entry, with or without a code: the proposed commission; false stops the entry.
  bool ComissaoEntradaProduto();
  // Quantity exit with a changed quantity: the repricing.
  void PrecoMudancaQuantidade();
  void cmbTabelaPrecoCloseUp(vcl::TObject* Sender);
  void cmbTabelaPrecoExit(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void b_DescFaturamentoClick(vcl::TObject* Sender);
  void DBEdit4Exit(vcl::TObject* Sender);
  void DBEdit4KeyDown(vcl::TObject* Sender, std::uint16_t& Key);
  void btnUnidadeClick(vcl::TObject* Sender);
  void DBEdit6Exit(vcl::TObject* Sender);
  void DBEdit6KeyDown(vcl::TObject* Sender, std::uint16_t& Key);
  void DBEdit7Exit(vcl::TObject* Sender);
  void DBEdit8Exit(vcl::TObject* Sender);

  // ---- Stock, expedition, campaign and criteria side (U_DigitacaoPedidoDetalheProduto_Estoque.cpp)
  void CriaControlesEstoque();
  void Estoque_Vendas(double produto);
  // Raises an error when the quantity is below the expedited amount.
  void VerificaExpedicao();
  int LeBloqueiaFormaExpedicao(double empresa);
  bool PermiteAlterarFormaExpedicao();
  void HabilitaFormaExpedicao();
  bool CampanhaVigente(const std::string& produto);
  void AtualizaCriteriosExpedicao();
  void AtualizaOpcoesCriterio();
  void AtualizaColunasCriterio();
  // The stock quota closed / reopened for the item's product and campaign.
  void FechaCota();
  void AbreCota();
  // Show: which stock box is visible, and the stock of an item not being inserted.
  void MostraEstoque();
  // The commercial stock of the item's product read again (after product entry, failed save).
  void AtualizaEstoqueComercial();
  // Product entry: the FIFO campaign offer.
  void OfereceCampanha();
  void btnAtualizaEstoqueClick(vcl::TObject* Sender);
  void SpeedButton1Click(vcl::TObject* Sender);
  void B_CampanhaClick(vcl::TObject* Sender);
  void edtI_CamanhaFIFOKeyDown(vcl::TObject* Sender, std::uint16_t& Key);
  void edtI_CamanhaFIFOExit(vcl::TObject* Sender);
  void DBCheckBox2Click(vcl::TObject* Sender);
  void b_OrdemVendaClick(vcl::TObject* Sender);
  void DBEdit9Exit(vcl::TObject* Sender);
  void DBEdit9KeyDown(vcl::TObject* Sender, std::uint16_t& Key);
  void btnDestinoAbateClick(vcl::TObject* Sender);
  void dbedtDestinoAbateExit(vcl::TObject* Sender);
  void dbedtDestinoAbateKeyDown(vcl::TObject* Sender, std::uint16_t& Key);
  void RBDataProducaoClick(vcl::TObject* Sender);
  void RbDataValidadeClick(vcl::TObject* Sender);
  void b_adicionaClick(vcl::TObject* Sender);
  void b_alteraClick(vcl::TObject* Sender);
  void B_ExcluiClick(vcl::TObject* Sender);
  void DBGrid1DblClick(vcl::TObject* Sender);

  // ---- Reservations and indirect export side (U_DigitacaoPedidoDetalheProduto_Reservas.cpp)
  void CriaControlesReservas();
  void AtualizaDadosReserva();
  void ConfiguraAbaExportacao();
  // False (after its message) when the referenced quantity differs from the item's weight.
  bool validaQuantidadeExpIndireta();
  void btnReservaPalletClick(vcl::TObject* Sender);
  void btnReservaCaixaClick(vcl::TObject* Sender);
  void btnExcluiReservaPalletClick(vcl::TObject* Sender);
  void btnExcluiReservaCaixaClick(vcl::TObject* Sender);
  void btnincluiNEEXPClick(vcl::TObject* Sender);
  void btnAlteraItemExpClick(vcl::TObject* Sender);
  void btnexcluiItemExpClick(vcl::TObject* Sender);
  void PageControl1Change(vcl::TObject* Sender);

  // ---- Price side's own members (U_DigitacaoPedidoDetalheProduto_Preco.cpp)
  // Billing-criterion tab.
  vcl::TDBEdit* DBEdit4 = nullptr;  // CODIGO_PRODUTO_FATURAMENTO
  vcl::TSpeedButton* b_DescFaturamento = nullptr;
  vcl::TDBEdit* DBEditNomeFaturamento = nullptr;  // NOME_PRODUTO_FATURAMENTO
  vcl::TDBEdit* DBEdit6 = nullptr;                // UNIDADE_MEDIDA_FATURAMENTO
  vcl::TSpeedButton* btnUnidade = nullptr;
  vcl::TDBEdit* DBEditDescUnidadeFat = nullptr;    // DESC_UNIDADE_MEDIDA_FAT
  vcl::TDBEdit* DBEdit7 = nullptr;                 // QUANTIDADE_FATURAMENTO
  vcl::TDBEdit* DBEdit8 = nullptr;                 // VALOR_UNITARIO_FATURAMENTO
  vcl::TDBEdit* DBEditTotalFaturamento = nullptr;  // VALOR_TOTAL_FATURAMENTO
  // The order's commission set-up read again; true when the clerk sees the commission edit.
  bool ComissaoVisivel();
  // The commission the database proposes for the item's product and table (null: none).
  rtl::Variant ComissaoProposta();
  // The list's table became the item's: the product is cleared and the table checked.
  void TrocaTabelaItem(bool entradaProduto);
  std::string SqlUnidadesFaturamento() const;

 private:
  TF_DigitacaoPedidoDetalhe* detalhe_;
  void CriaControles();
  void AplicaTravas();
  void LeDireitosFuncionario();
  bool PedidoRefaturado() const;
  int TravaQuantidadeRefaturada() const;
  bool TabelaContemProduto(const std::string& produto);
  bool LinhaLiberada(const std::string& produto);
  bool MaterialBloqueado(const std::string& produto);
  void HabilitaDesconto(const std::string& produto);
  void DefaultsNovoProduto(const std::string& produto);
  void CodigoProdutoClienteAnterior();
  bool novoEmCurso_ = false;
  bool mostrando_ = false;

  // ---- Stock, campaign and criteria side: its own controls and events
 public:
  data::TDataSource* DS_Estoque_venda = nullptr;
  data::TDataSource* DS_Disponibilidade = nullptr;
  data::TDataSource* DS_CriterioExpedicao = nullptr;
  vcl::TDBEdit* edtEstoqueVolumes = nullptr;     // DISPONIVEL_CAIXA
  vcl::TDBEdit* edtEstoqueQuantidade = nullptr;  // DISPONIVEL_PESO
  vcl::TDBEdit* edtEstoqueUnidade = nullptr;     // UNIDADE_MEDIDA
  vcl::TSpeedButton* btnAtualizaEstoque = nullptr;
  vcl::TDBEdit* edtCotaVolumes = nullptr;     // DISPONIVEL
  vcl::TDBEdit* edtCotaQuantidade = nullptr;  // DISPONIVEL_PESO
  vcl::TDBEdit* edtCotaUnidade = nullptr;     // UNIDADE_MEDIDA
  vcl::TSpeedButton* SpeedButton1 = nullptr;
  vcl::TDBGrid* DBGrid1 = nullptr;
  void Q_Estoque_vendaAfterOpen(data::TDataSet& DataSet);
  void Q_DisponibilidadeAfterOpen(data::TDataSet& DataSet);
  void Q_CriterioExpedicaoAfterInsert(data::TDataSet& DataSet);
  void Q_CriterioExpedicaoBeforePost(data::TDataSet& DataSet);
  void Q_CriterioExpedicaoAfterPost(data::TDataSet& DataSet);
  void Q_CriterioExpedicaoAfterDelete(data::TDataSet& DataSet);

 private:
  // The criterion dialog of the action under way (null between actions).
  class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao* criterio_ = nullptr;
  std::unique_ptr<data::TUpdateSQL> updateCriterios_;
  // Creates the criterion dialog, runs the action on it and releases it, also on failure.
  void AcaoCriterio(const std::function<void(class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao&)>& acao,
                    bool gravaItem);
  // The product of the item, by key when the row has it, else by code.
  rtl::Variant SequencialProdutoItem();

 public:
  // ---- Reservations and indirect export: their controls and state
  // (U_DigitacaoPedidoDetalheProduto_Reservas.cpp)
  double TOTAL_RESERVA = 0;  // reserved pallet quantities plus reserved boxes
  data::TDataSource* DS_ReservaPallet = nullptr;
  data::TDataSource* DS_ReservaCaixa = nullptr;
  data::TDataSource* DS_ItemPedidoExportacao = nullptr;
  std::unique_ptr<data::TUpdateSQL> UpdItemPedidoExportacao;
  vcl::TButton* btnReservaPallet = nullptr;
  vcl::TButton* btnExcluiReservaPallet = nullptr;
  vcl::TButton* btnReservaCaixa = nullptr;
  vcl::TButton* btnExcluiReservaCaixa = nullptr;
  vcl::TcxGrid* grdReservaPallet = nullptr;
  vcl::TcxGridDBTableView* viewReservaPallet = nullptr;
  vcl::TcxGrid* grdReservaCaixa = nullptr;
  vcl::TcxGridDBTableView* viewReservaCaixa = nullptr;
  vcl::TLabel* lblTotalItem = nullptr;  // beside "Total do Ítem:"
  vcl::TLabel* lblFaltam = nullptr;     // beside "Faltam:"
  vcl::TLabel* lblProdutoExportacao = nullptr;
  vcl::TLabel* lblQuantidadeExportacao = nullptr;  // the item's weight for export
  vcl::TLabel* lblUnidadeExportacao = nullptr;     // "Quilos" or "Unidade"
  vcl::TDBEdit* DBEditDrawnback = nullptr;
  vcl::TcxGrid* grdNotaReferenciada = nullptr;
  vcl::TcxGridDBTableView* viewNotaReferenciada = nullptr;
  // What the selection dialogs know of the item.
  TItemReserva ItemReserva();
  // "Unidade" chosen for the item.
  bool UnidadeEscolhida() const;
  // The average weight the export tab and its check use: the item's, else the stored one's.
  double PesoMedioExportacao();
  // The item's weight as the export check compares it.
  double PesoItemExportacao();
};

// The window of the item being typed, while it exists.
extern TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto;
