#pragma once
// "Receituarios": the agronomic prescriptions emitted for the invoices chosen in the
// billed-invoice list; the clerk marks the ones to print and the list prints them.
#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Faturada_Lista;

class TF_Receituarios : public TF_Single_Form {
  VCL_CLASS(TF_Receituarios, TF_Single_Form)
 public:
  TF_Receituarios(vcl::TComponent* AOwner, TF_Nota_Faturada_Lista& lista);
  ~TF_Receituarios() override;

  vcl::TPanel* Panel1;
  vcl::TSpeedButton* btSelecionaTodos;
  vcl::TSpeedButton* b_imprimir;
  vcl::TDBGrid* DBGrid1;
  vcl::TPopupMenu* PopupMenu1;
  vcl::TMenuItem* SelecionarTodos1;
  vcl::TMenuItem* Imprimir1;
  vcl::TMenuItem* N1;
  data::TQuery* Q_ReceituarioB;
  data::TDataSource* DS_ReceituarioB;

  void btSelecionaTodosClick(vcl::TObject* Sender);
  void b_imprimirClick(vcl::TObject* Sender);

 private:
  TF_Nota_Faturada_Lista& lista_;
};

extern TF_Receituarios* F_Receituarios;
