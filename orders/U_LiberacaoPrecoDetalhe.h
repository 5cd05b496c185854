#pragma once
// "Detalhes da Liberação de Preço": one release of the register, edited in place on the
// list's current row. From the order window it opens prefilled with the item handed over,
// and then only the released price, the forced sale, the cost price and the commission may
// be changed.
#include <vector>

#include "orders/C_LiberacaoPrecoDetalhe.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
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
  vcl::TDBEdit* edtCliente = nullptr;  // "Cliente"
  vcl::TDBCheckBox* ckbRede = nullptr;  // "Liberar Rede", REDE
  vcl::TDBEdit* edtNumeroTabela = nullptr;  // "Número Tabela"
  vcl::TSpeedButton* btnPesquisaTabela = nullptr;
  vcl::TDBEdit* edtTabela = nullptr;  // "Tabela Preço"
  vcl::TDBEdit* edtCodigoCondicao = nullptr;  // CODIGO_CONDICAO_PAGAMENTO
  vcl::TSpeedButton* btnPesquisaCondicao = nullptr;
  vcl::TDBEdit* edtCondicao = nullptr;  // "Condição Pagamento"
  vcl::TDBEdit* edtCodigoProduto = nullptr;  // CODIGO_PRODUTO
  vcl::TSpeedButton* btnPesquisaProduto = nullptr;
  vcl::TDBEdit* edtProduto = nullptr;  // "Produto"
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
  vcl::TDBEdit* edtPrecoLiberado = nullptr;   // "Preço Liberado"
  vcl::TDBCheckBox* ckbVendaLiberada = nullptr;  // "Forçar Venda Liberada", VENDA_LIBERADA
  vcl::TDBText* txtPrecoCustoAnterior = nullptr;  // PRECO_CUSTO_ANTERIOR
  vcl::TDBEdit* edtPrecoCustoLiberado = nullptr;  // PRECO_CUSTO_LIBERADO
  vcl::TDBCheckBox* ckbAlteraPrecoCusto = nullptr;  // ALTERA_PRECO_CUSTO
  vcl::TDBEdit* edtComissao = nullptr;  // COMISSAO
  vcl::TDBCheckBox* ckbAlteraComissao = nullptr;  // ALTERA_COMISSAO
  vcl::TDBText* txtUsuarioLiberacao = nullptr;  // "Usuário Liberação"

 private:
  data::TDataSource* ds_ = nullptr;
};

extern TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe;
