#pragma once
// "Gerar Frete": what the database's freight generation needs for the selected invoices of a
// billed load (sender, freight price or nature of cargo, who pays, weights, value, carrier,
// remarks); after generating it shows the freight-bill list on what was generated. The layout
// follows the company's automatic freight calculation: manual, the price chosen from the price
// table; automatic, weights and value taken from the orders of the invoices.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"

// What the window reads of the billing window's load and the billed-invoice list.
struct TNotaFrete {
  rtl::Variant sequencial_nota_saida, sequencial_pedido;
};
struct TCargaFrete {
  rtl::Variant sequencial_romaneio;
  std::string frete;           // the load's freight letter; "E" paid by the issuer
  rtl::Variant codigo_empresa;  // company of the list's current invoice
  std::vector<TNotaFrete> notas;  // the selected invoices
};

class TF_GerarFrete : public TF_Single_Form {
  VCL_CLASS(TF_GerarFrete, TF_Single_Form)
 public:
  TF_GerarFrete(vcl::TComponent* AOwner, TCargaFrete carga);
  ~TF_GerarFrete() override;

  TCargaFrete Carga;

  vcl::TGroupBox* GroupBox1;  // "Remetente"
  vcl::TNumEdit* NumEdit1;
  vcl::TSpeedButton* b_Entidade_Remetente;
  vcl::TLabel* Label1;
  vcl::TLabel* Label11;
  vcl::TGroupBox* GroupBox3;  // "Composição do Frete", manual
  vcl::TRadioGroup* AdrockRadioGroup1;
  vcl::TNumEdit* NumEdit2;
  vcl::TSpeedButton* B_Cidade_Destino;
  vcl::TLabel* Label2;
  vcl::TLabel* Label9;
  vcl::TNumEdit* NumEdit6;
  vcl::TNumEdit* NumEdit3;
  vcl::TSpeedButton* B_NaturezaCarga;
  vcl::TLabel* Label3;
  vcl::TNumEdit* NumEdit4;
  vcl::TNumEdit* NumEdit7;
  vcl::TNumEdit* NumEdit5;
  vcl::TEdit* Edit1;
  vcl::TSpeedButton* b_transportadora;
  vcl::TLabel* Label16;
  vcl::TGroupBox* GroupBox4;  // "Composição do Frete", automatic
  vcl::TRadioGroup* cxRadioGroup1;
  vcl::TNumEdit* NumEdit9;
  vcl::TSpeedButton* SpeedButton4;
  vcl::TLabel* Label22;
  vcl::TGroupBox* GroupBox5;  // "Observações"
  vcl::TMemo* Memo1;
  vcl::TSpeedButton* B_InsereObservacao;
  vcl::TSpeedButton* SpeedButton2;  // transport remark
  vcl::TSpeedButton* SpeedButton1;  // "Gerar Frete"

  data::TQuery* Q_Parametros;
  data::TQuery* Q_Peso;
  data::TQuery* Q_FretePedidoAutomatico;
  data::TQuery* Q_Transportadora;
  data::TQuery* Q_Observacao;
  data::TQuery* Q_Observacao_CTRC;

  // The integer part plus the fraction rounded to Decimal places, ties to even.
  double Truncar(double Valor, int Decimal);

  void FormShow(vcl::TObject* Sender) override;
  void NumEdit1Exit(vcl::TObject* Sender);
  void NumEdit2Exit(vcl::TObject* Sender);
  void NumEdit3Exit(vcl::TObject* Sender);
  void NumEdit9Exit(vcl::TObject* Sender);
  void Edit1Exit(vcl::TObject* Sender);
  void B_InsereObservacaoClick(vcl::TObject* Sender);
  void SpeedButton2Click(vcl::TObject* Sender);
  void SpeedButton1Click(vcl::TObject* Sender);
  bool Automatico() const { return automatico_; }

 private:
  bool automatico_ = false;
};

extern TF_GerarFrete* F_GerarFrete;
