#pragma once
// The fifth-generation listing: from a data grid (every column, visible or not) or from the
// grid pack's table view (every column) and banded view (the visible ones), numbers aligned
// to the right.
#include "frame/reports/U_Relatorio_Default.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/cxGrid.h"

class TF_Listagem5 : public TF_Relatorio_Default5 {
  VCL_CLASS(TF_Listagem5, TF_Relatorio_Default5)
 public:
  explicit TF_Listagem5(vcl::TComponent* AOwner);
  void CriaRelatorio(vcl::TDBGrid* Grid);
  void CriaRelatorio(vcl::TcxGridDBTableView* cxGridTV);
  void CriaRelatorio(vcl::TcxGridDBBandedTableView* cxGridBDTV);

 private:
  void Monta(data::TDataSet* dados, const std::vector<print::TListagemColuna>& colunas);
};
