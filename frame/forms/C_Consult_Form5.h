#pragma once
// Consult windows: a plain generation 5 window with search, detail and print buttons.
#include "frame/forms/C_Form5.h"

class TF_Consult_Form5 : public TF_Single_Form5 {
  VCL_CLASS(TF_Consult_Form5, TF_Single_Form5)
 public:
  explicit TF_Consult_Form5(vcl::TComponent* AOwner);

  vcl::TBevel* Separador1;
  vcl::TSpeedButton* B_Localiza;
  vcl::TSpeedButton* b_detalhe;
  vcl::TSpeedButton* b_imprime;
  vcl::TSpeedButton* b_grafico;  // hidden
  vcl::TPrintDialog* PrintDialog1;

  // Writes the pending edit; derived windows then search.
  virtual void B_LocalizaClick(vcl::TObject* Sender);
  // Title click of a data grid: sorts its query ascending by the column.
  void CliqueTitulo(vcl::TColumn* Column);
};
