#pragma once
// "Detalhes da Liberação de Preço": one release of the register, edited in place on the
// list's current row. From the order window it opens prefilled with the item handed over,
// and then only the released price, the forced sale, the cost price and the commission may
// be changed.
#include <cstdint>
#include <string>
#include <vector>

#include "orders/items/C_LiberacaoPrecoDetalhe.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Vcl.h"

// An order item handed from the order window to the release detail.
struct TLiberacaoTelaPedido {
  double CODIGO_CLIENTE = 0;  // the client's entity code
  double CODIGO_EMPRESA = 0;
  double CODIGO_REPRESENTANTE = 0;  // the representative's entity code
  double SEQUENCIAL_TABELA_PRECO = 0;
  std::string NUMERO_TABELA;
  double CODIGO_PRODUTO = 0;
  double PRECO_ANTERIOR = 0;
  double PRECO_LIBERADO = 0;
  rtl::TDateTime DATA;
  double COMISSAO = 0;
  double ALTERA_COMISSAO = 0;
  double PRECO_CUSTO_ANTERIOR = 0;
  double PRECO_CUSTO_LIBERADO = 0;
  double ALTERA_PRECO_CUSTO = 0;
  double VENDA_LIBERADA = 0;
  double LIBERADO_PRECO_FORA_ALCADA = 0;
  double PESO_MINIMO_LIBERACAO = 0;
  double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
  std::string CODIGO_CONDICAO_PAGAMENTO;
  double SEQUENCIAL_ITEM_PEDIDO = 0;
};

class TF_LiberacaoPrecoDetalhe : public TCF_LiberacaoPrecoDetalhe {
  VCL_CLASS(TF_LiberacaoPrecoDetalhe, TCF_LiberacaoPrecoDetalhe)
 public:
  // The data controls are bound to the list's data source.
  TF_LiberacaoPrecoDetalhe(vcl::TComponent* AOwner, data::TDataSource* DS_Liberacao);
  ~TF_LiberacaoPrecoDetalhe() override;

  // Empty: a plain register; one element: the item the order window hands over.
  std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;
  bool CondicaoAtiva = true;
  bool Ativo = false;

  // Parties.
  vcl::TPanel* pnlPartes = nullptr;
  vcl::TDBEdit* edtCodigoRepresentante = nullptr;  // CODIGO_ENTIDADE_REPRESENTANTE
  vcl::TSpeedButton* btnPesquisaRepresentante = nullptr;
  vcl::TDBEdit* edtRepresentante = nullptr;  // "Representante"
  vcl::TDBEdit* edtCodigoCliente = nullptr;  // CODIGO_ENTIDADE_CLIENTE
  vcl::TSpeedButton* btnPesquisaCliente = nullptr;
  vcl::TDBEdit* edtCliente = nullptr;       // "Cliente"
  vcl::TDBCheckBox* ckbRede = nullptr;      // "Liberar Rede", REDE
  vcl::TDBEdit* edtNumeroTabela = nullptr;  // "Número Tabela"
  vcl::TSpeedButton* btnPesquisaTabela = nullptr;
  vcl::TDBEdit* edtTabela = nullptr;          // "Tabela Preço"
  vcl::TDBEdit* edtCodigoCondicao = nullptr;  // CODIGO_CONDICAO_PAGAMENTO
  vcl::TSpeedButton* btnPesquisaCondicao = nullptr;
  vcl::TDBEdit* edtCondicao = nullptr;       // "Condição Pagamento"
  vcl::TDBEdit* edtCodigoProduto = nullptr;  // CODIGO_PRODUTO
  vcl::TSpeedButton* btnPesquisaProduto = nullptr;
  vcl::TDBEdit* edtProduto = nullptr;   // "Produto"
  vcl::TDBDateEdit* edtData = nullptr;  // "Data"
  // "Acordo Comercial".
  vcl::TGroupBox* gbAcordoComercial = nullptr;
  vcl::TLabel* lblDescontoFixo = nullptr;
  vcl::TLabel* lblValorTabela = nullptr;
  vcl::TCheckBox* ckbDescontoAcrescido = nullptr;
  data::TQuery* Q_AcordoComercial = nullptr;
  // "Quantidade Prevista", for tables that price by quantity band.
  vcl::TPanel* pnlQuantidadePrevista = nullptr;
  vcl::TDBEdit* edtQuantidadePrevista = nullptr;  // PESO_MINIMO_LIBERACAO
  // Prices.
  vcl::TPanel* pnlPrecos = nullptr;
  vcl::TDBText* txtPrecoAnterior = nullptr;  // "Preço Anterior"
  vcl::TLabel* lblPrecoLiberado = nullptr;
  vcl::TDBEdit* edtPrecoLiberado = nullptr;         // "Preço Liberado"
  vcl::TDBCheckBox* ckbVendaLiberada = nullptr;     // "Forçar Venda Liberada", VENDA_LIBERADA
  vcl::TDBText* txtPrecoCustoAnterior = nullptr;    // PRECO_CUSTO_ANTERIOR
  vcl::TDBEdit* edtPrecoCustoLiberado = nullptr;    // PRECO_CUSTO_LIBERADO
  vcl::TDBCheckBox* ckbAlteraPrecoCusto = nullptr;  // ALTERA_PRECO_CUSTO
  vcl::TDBEdit* edtComissao = nullptr;              // COMISSAO
  vcl::TDBCheckBox* ckbAlteraComissao = nullptr;    // ALTERA_COMISSAO
  vcl::TDBText* txtUsuarioLiberacao = nullptr;      // "Usuário Liberação"
  vcl::TPanel* pnlCorpo = nullptr;
  vcl::TLabel* lblCondicao = nullptr;
  vcl::TLabel* lblQuantidadePrevista = nullptr;

  // ---- Show, close
  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  // The save's own checks tell of inactive parties, in their order: the focused party's
  // exit, which the save runs first, leaves that to them.
  void B_GravaClick(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender) override;

  // ---- Field exits; each stops silently after its message
  void edtCodigoRepresentanteExit(vcl::TObject* Sender);
  void edtCodigoClienteExit(vcl::TObject* Sender);
  void edtNumeroTabelaExit(vcl::TObject* Sender);
  void edtCodigoCondicaoExit(vcl::TObject* Sender);
  void edtCodigoProdutoExit(vcl::TObject* Sender);
  void edtDataExit(vcl::TObject* Sender);
  void edtQuantidadePrevistaExit(vcl::TObject* Sender);
  void edtPrecoLiberadoExit(vcl::TObject* Sender);
  // F3 in a code edit clicks its search button when that is enabled.
  void CodigoKeyDown(vcl::TObject* Sender, std::uint16_t& Key);

  // ---- Searches: a pick is written to the edit's field and its exit runs
  void btnPesquisaRepresentanteClick(vcl::TObject* Sender);
  void btnPesquisaClienteClick(vcl::TObject* Sender);
  void btnPesquisaTabelaClick(vcl::TObject* Sender);
  void btnPesquisaCondicaoClick(vcl::TObject* Sender);
  void btnPesquisaProdutoClick(vcl::TObject* Sender);

  // ---- Check boxes "Altera Comissão" and "Altera Preço Custo"
  void ckbAlteraComissaoClick(vcl::TObject* Sender);
  void ckbAlteraPrecoCustoClick(vcl::TObject* Sender);

  // ---- Defaults, table facts, agreement, previous price
  void SugereTabelaCondicao();
  void SugereTabelaPreco();
  void SugereCondicaoPagamento();
  void AtivaCondicao(bool ativa);
  void ExibeQuantidadePrevista(bool exibe);
  void CarregaAcordoComercial();
  void ExibeValorTabela(double acrescido, double descontoFixo, double precoAnterior);
  // "Preço Anterior", its cost and the forced sale from the table, while inserting.
  void AtualizaPrecoAnterior();
  // The order's item handed over: an alteration takes only the released price.
  void AplicaDadosPedido();

  // The agreement last read ("Acordo Comercial").
  double vDescontoFixo = 0;
  double vDescontoAcrescido = 0;

 private:
  data::TDataSource* ds_ = nullptr;
  bool vNovoTravado_ = false;  // "&Novo" disabled by the order's hand-over
  // The entity codes of representative and client last looked up: the clerk is told once
  // about a value, not again each time the focus leaves it (saving or closing does that).
  std::string vEntidadeVerificada_[2];
  bool vGravando_ = false;
  // The lookup of a party's entity code (0 representative, 1 client); false after its message.
  bool VerificaEntidade(int parte);
  data::TQuery* Linha() const;
  bool Inserindo() const;
  bool Editando() const;
  // Puts the row into edit when it is browsing; false when it cannot be changed.
  bool PoeEmEdicao();
  // The search dialog with `sql`; null when nothing was picked.
  rtl::Variant Pesquisa(const std::string& sql, const data::TParams& parametros, int resultado,
                        int campoPadrao);
  // The edits the show sequence locks for an alteration and the order's hand-over.
  void TravaPartes(bool trava);
  void HabilitaEdicaoMarcada(vcl::TDBCheckBox* caixa, vcl::TDBEdit* edit, const char* campo,
                             bool foca);
};

extern TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe;
