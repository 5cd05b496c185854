#pragma once
// "Opções": for a load that already has freight bills, either the freight-bill list narrowed to
// the load's bills ("Editar CTRC") or the generation of bills for the invoices still without
// one ("Gerar CTRC").
#include "frame/forms/C_Filter5.h"
#include "freight/U_GerarFrete.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Faturada_CTRC : public TFilter5 {
  VCL_CLASS(TF_Nota_Faturada_CTRC, TFilter5)
 public:
  TF_Nota_Faturada_CTRC(vcl::TComponent* AOwner, TCargaFrete carga);

  TCargaFrete Carga;
  vcl::TRadioGroup* cxRadioGroup1;  // 0 "Editar CTRC", 1 "Gerar CTRC"
  data::TQuery* Q_FreteCTRC;

  void SpeedButton2Click(vcl::TObject* Sender) override;
};
