#pragma once
// "Detalhes Pedidos Remessa Armazenagem": the batches a warehouse's return file gave a load,
// grouped by order and product, with their sums. Read-only.
#include <cstdint>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/cxGrid.h"

class TF_Faturamento_Detalhe_Romaneio_Remessa : public TF_Single_Form5 {
  VCL_CLASS(TF_Faturamento_Detalhe_Romaneio_Remessa, TF_Single_Form5)
 public:
  TF_Faturamento_Detalhe_Romaneio_Remessa(vcl::TComponent* AOwner, std::int64_t romaneio);

  data::TQuery* Q_Remessa;
  vcl::TcxGrid* grdRemessa;
  vcl::TcxGridDBTableView* grdRemessaView;
  void FormShow(vcl::TObject* Sender) override;

 private:
  std::int64_t romaneio_;
};
