#pragma once
// "Notas de Entrada vinculadas ao Item da Ordem de Compra": one item of a purchase order the
// note delivers, with what was bought and received of it, and every inbound note that
// delivers the order. It only shows.
#include "frame/forms/C_DetailGrid5.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_OC_Novo : public TF_DetailGrid5 {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_OC_Novo, TF_DetailGrid5)
 public:
  explicit TF_Nota_Entrada_Detalhe_OC_Novo(TF_Nota_Entrada_Detalhe_Novo& janela);

  vcl::TLabel* lblMaterial;  // the material, in the header
  vcl::TGroupBox* gbQuantidades;
  vcl::TGroupBox* gbNotas;  // " Notas de Entrada "
  data::TQuery* Q_Notas;
  data::TDataSource* DS_Notas;
  vcl::TcxGrid* grdNotas;
  vcl::TcxGridDBTableView* viewNotas;

  // The notes delivering the order of the order item's current row, and its material.
  void AbreNotas(data::TDataSet& item);
};
