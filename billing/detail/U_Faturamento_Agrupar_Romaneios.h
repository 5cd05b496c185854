#pragma once
// Merging billed and authorised loads of one truck and day into one ("Agrupar Romaneios"): the
// orders and invoices of the loads listed under key 14 of ZELTA.CLAUSULA_IN move to the lowest
// of them. It cannot be undone.
#include <cstdint>

#include "frame/forms/C_DetailGrid5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/cxGrid.h"

class TF_Faturamento_Agrupar_Romaneios : public TF_DetailGrid5 {
  VCL_CLASS(TF_Faturamento_Agrupar_Romaneios, TF_DetailGrid5)
 public:
  explicit TF_Faturamento_Agrupar_Romaneios(vcl::TComponent* AOwner);

  data::TQuery* Q_AgruparRomaneios;  // the loads of key 14
  data::TDataSource* DS_AgruparRomaneios;
  vcl::TcxGridDBTableView* grdRomaneioDBTableView1;
  vcl::TcxGrid* grdRomaneio;

  void B_GravaClick(vcl::TObject* Sender) override;
};

// Moves the orders (appended after the master's, previous load kept) and the invoices of the
// loads of key 14 to the lowest of them, in one transaction; returns the master (0: none
// listed). On error everything is rolled back and the error raised again.
std::int64_t AgrupaRomaneios();
