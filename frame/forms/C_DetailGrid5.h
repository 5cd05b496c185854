#pragma once
// Generation 5 record editor: translated texts, a delete that may be confirmed by the caller,
// and title sort for its grids.
#include "frame/forms/C_DetailGrid2.h"

class TF_DetailGrid5 : public TDetailGridComum {
  VCL_CLASS(TF_DetailGrid5, TDetailGridComum)
 public:
  explicit TF_DetailGrid5(vcl::TComponent* AOwner);
  // With Pergunta the user is asked; without it Retorno stands for the answer.
  void ExcluiRegistro(data::TQuery& MTable, bool Pergunta = true,
                      vcl::TModalResult Retorno = vcl::mrYes);
  // Title click of a data grid: sorts its query by the clicked column.
  void CliqueTitulo(vcl::TColumn* Column);
};
