#pragma once
// Building a distributed load's invoices by hand (TF_Gera_Nota_Saida, "Gera Nota Fiscal"): for
// each invoice the clerk picks the client and the category, generates the header and adds the
// load's products one at a time; each line takes its weight from the load's free weighed
// batches, which are tied to it. Closing removes invoices left empty and undoes the billing
// when none is left.
#include <cstdint>
#include <string>

#include "billing/run/GeraNotaSaida.h"
#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Gera_Nota_Saida_Produto;

// The load the window works on, as the billing window's current row gives it.
struct TCargaNota {
  std::int64_t Romaneio = 0;
  std::int64_t Empresa = 0;
  std::int64_t Transportadora = 0;
  std::string Distribuir;  // "C": lines by product over the whole load
  rtl::TDateTime DataFaturamento;
};

class TF_Gera_Nota_Saida : public TF_Single_Form {
  VCL_CLASS(TF_Gera_Nota_Saida, TF_Single_Form)
 public:
  explicit TF_Gera_Nota_Saida(vcl::TComponent* AOwner);

  double nota_saida = 0;
  double item_saida = 0;
  double peso_bruto = 0;
  double peso_liquido = 0;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  TCargaNota Carga;

  vcl::TSpeedButton* SpeedButton3;  // "&Nova Nota"
  vcl::TSpeedButton* b_Detalhe;
  vcl::TPanel* Panel1;
  vcl::TEdit* Edit2;  // client
  vcl::TSpeedButton* b_cliente;
  vcl::TLabel* Label4;
  vcl::TEdit* Edit3;  // category
  vcl::TSpeedButton* b_categoria;
  vcl::TLabel* Label7;
  vcl::TDateTimePicker* AdrockDateTimeEdit2;  // issue
  vcl::TDateTimePicker* AdrockDateTimeEdit1;  // exit
  vcl::TLabel* Label8;                        // number
  vcl::TLabel* DBText1;                       // load
  vcl::TCheckBox* CheckBox1;                  // "Utiliza Pauta"
  vcl::TButton* b_executa;
  vcl::TLabel* LabelPesoDistribuido;
  vcl::TDBGrid* DBGrid1;
  vcl::TPanel* Panel2;
  vcl::TButton* SpeedButton1;  // "&Adiciona"
  vcl::TButton* SpeedButton2;  // "&Remove"
  vcl::TDBGrid* DBGrid2;
  vcl::TPanel* Panel3;
  vcl::TLabel* LabelTotalPecas;
  vcl::TLabel* LabelTotalQuilos;

  data::TQuery* Q_Pedido;
  data::TQuery* Q_Item_Pedido;
  data::TQuery* Q_Item_Saida;
  data::TUpdateSQL* Upd_Item_Saida;
  data::TQuery* Q_Peso_Romaneio;
  data::TDataSource* DS_Item_Pedido;
  data::TDataSource* DS_Item_Saida;

  TF_Gera_Nota_Saida_Produto* F_Gera_Nota_Saida_Produto = nullptr;

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void b_clienteClick(vcl::TObject* Sender);
  void Edit2Exit(vcl::TObject* Sender);
  void b_categoriaClick(vcl::TObject* Sender);
  void Edit3Exit(vcl::TObject* Sender);
  void b_executaClick(vcl::TObject* Sender);
  void SpeedButton1Click(vcl::TObject* Sender);
  void SpeedButton2Click(vcl::TObject* Sender);
  void SpeedButton3Click(vcl::TObject* Sender);
  void b_DetalheClick(vcl::TObject* Sender);
  void AtivaQuery();
  void Atualiza_Totais();
  void Atualiza_Pesos();

  // The first order of the load in loading order (0: none).
  std::int64_t Pedido() const;
  // What the product dialog found for the line being added.
  struct TProdutoLinha {
    std::int64_t SequencialProduto = 0;
    std::int64_t ItemPedido = 0;  // 0: by product over the load
    double Quantidade = 0;        // what the orders hold
    double Faturada = 0;          // already on the load's invoices
  } produtoLinha;
  TLotes lotesLinha;  // the batches the line being saved weighs

 private:
  void Q_Item_SaidaBeforePost(data::TDataSet& ds);
  void Chamadas(const std::string& bloco);
  void Tributacao();
  std::int64_t Numero(vcl::TEdit* e) const;
  bool fechando_ = false;
};

extern TF_Gera_Nota_Saida* F_Gera_Nota_Saida;
