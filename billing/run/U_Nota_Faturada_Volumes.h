#pragma once
// "Alterar Volumes Nota Fiscal Saída": the number of volumes of the listed invoices, edited in
// the list's own rows.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Faturada_Volumes : public TF_DetailGrid2 {
  VCL_CLASS(TF_Nota_Faturada_Volumes, TF_DetailGrid2)
 public:
  TF_Nota_Faturada_Volumes(vcl::TComponent* AOwner, data::TDataSource* DS_Nota_Fiscal);

  vcl::TDBGrid* DBGrid1;

  void FormCreate(vcl::TObject* Sender) override;
};
