#pragma once
// The registry check of a load's clients before expedition: the load's own orders that its
// expedition place lets through, the client's situation written to SITUACAO_SEFAZ_EXPEDICAO,
// remittance clients only where the category asks for remittance invoices.
#include "edoc/manager/ConsultaClienteSefaz.h"

class TF_ExpedicaoNovoConsultaClienteSefaz : public TF_ConsultaClienteSefaz {
  VCL_CLASS(TF_ExpedicaoNovoConsultaClienteSefaz, TF_ConsultaClienteSefaz)
 public:
  explicit TF_ExpedicaoNovoConsultaClienteSefaz(vcl::TComponent* AOwner)
      : TF_ConsultaClienteSefaz(AOwner, TVarianteConsultaSefaz::Expedicao) {
    SetName("F_ExpedicaoNovoConsultaClienteSefaz");
  }
};
