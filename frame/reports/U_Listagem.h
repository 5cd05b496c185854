#pragma once
// The listing a list window prints: what its grid shows, column by column, on the page frame
// of TF_Relatorio_Default. A grid wider than the portrait page turns it to landscape; a
// column that still does not fit is left out.
#include "frame/forms/C_EntryGrid2.h"
#include "frame/reports/U_Relatorio_Default.h"
#include "platform/vcl/DBGrids.h"

class TF_Listagem : public TF_Relatorio_Default {
  VCL_CLASS(TF_Listagem, TF_Relatorio_Default)
 public:
  explicit TF_Listagem(vcl::TComponent* AOwner);
  // The visible columns of the grid, aligned as the grid aligns their titles and cells.
  void CriaRelatorio(vcl::TDBGrid* Grid);
};

// The print button of the list windows: the listing of the first grid set (the
// fifth-generation listing for the grid pack's views and for every grid of a
// fifth-generation list), titled, previewed and freed.
void ImprimeListagemGrade(const TPedidoListagem& pedido);

// A grid column's alignment as the report engine writes it.
print::TAlinhamento AlinhamentoRelatorio(vcl::TAlignment alinhamento);
