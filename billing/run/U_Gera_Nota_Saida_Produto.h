#pragma once
// One product line of a hand-built invoice (TF_Gera_Nota_Saida_Produto, "Detalhes do Produto"):
// the product code of the load, the quantity still to invoice and the order's price.
#include "frame/forms/C_DetailGrid2.h"

class TF_Gera_Nota_Saida;

class TF_Gera_Nota_Saida_Produto : public TF_DetailGrid2 {
  VCL_CLASS(TF_Gera_Nota_Saida_Produto, TF_DetailGrid2)
 public:
  TF_Gera_Nota_Saida_Produto(vcl::TComponent* AOwner, TF_Gera_Nota_Saida* janela);

  bool sair = false;
  vcl::TDBEdit* DBEdit1;         // product code
  vcl::TSpeedButton* b_cliente;  // product search
  vcl::TDBText* DBText1;
  vcl::TDBEdit* DBEdit2;  // quantity
  vcl::TDBEdit* DBEdit3;  // unit price

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;
  void DBEdit1Exit(vcl::TObject* Sender);
  void b_clienteClick(vcl::TObject* Sender);
  void Valor_Total();

 private:
  TF_Gera_Nota_Saida* janela_;
};
