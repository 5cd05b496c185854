#pragma once
// "Detalhes Item": one item of the invoice open in the invoice edit (its items query is the
// record) and the item's weighings, each written as soon as it is posted or removed.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Faturamento_Nota_Saida;

class TF_Faturamento_Nota_Saida_Item : public TF_DetailGrid2 {
  VCL_CLASS(TF_Faturamento_Nota_Saida_Item, TF_DetailGrid2)
 public:
  TF_Faturamento_Nota_Saida_Item(vcl::TComponent* AOwner, TF_Faturamento_Nota_Saida* nota);

  vcl::TLabel* Label1;
  vcl::TDBEdit* DBEdit1;  // product code
  vcl::TSpeedButton* b_produto;
  vcl::TDBText* DBText_Descricao;
  vcl::TLabel* Label3;
  vcl::TDBEdit* DBEdit3;  // quantity
  vcl::TDBRadioGroup* AdrockDBRadioGroup1;  // unit type: "Peso" P, "Unidade" U
  vcl::TLabel* Label2;
  vcl::TDBEdit* DBEdit2;  // weight
  vcl::TLabel* Label4;
  vcl::TDBEdit* DBEdit4;  // unit price
  vcl::TLabel* Label5;
  vcl::TDBEdit* DBEdit5;  // discount, hidden
  vcl::TLabel* Label6;    // "%"
  vcl::TLabel* Label7;
  vcl::TDBText* DBText_ValorTotal;
  vcl::TLabel* Label8;
  vcl::TDBText* DBText_Pauta;

  vcl::TGroupBox* GroupBox1;  // "Pesagens"
  vcl::TDBGrid* DBGrid1;
  vcl::TSpeedButton* B_Adiciona;
  vcl::TSpeedButton* B_Modifica;
  vcl::TSpeedButton* B_Exclui;
  data::TQuery* Q_Item_Lote;
  data::TUpdateSQL* Upd_Item_Lote;
  data::TDataSource* DS_Item_Lote;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void b_produtoClick(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void Valor_Total();
  // The weighings against the quantity; a difference is shown, the item goes back into
  // editing and the action stops (silent abort).
  void Verifica_Pesagens();
  void B_AdicionaClick(vcl::TObject* Sender);
  void B_ModificaClick(vcl::TObject* Sender);
  void B_ExcluiClick(vcl::TObject* Sender);

 private:
  void AbrePesagens();
  void PostaPesagem();
  // The invoice's net weight moves by the weighing's change (from `anterior` to `novo`).
  void AjustaPesoLiquido(double anterior, double novo);
  bool Frig() const;

  TF_Faturamento_Nota_Saida* nota_;
  double pesoAntes_ = 0;  // the weighing row's weight before its edit
};
