#pragma once
// The registry check of a load's clients before billing: the load and the loads grouped under
// it, the client's situation written to SITUACAO_SEFAZ_FATURAMENTO.
#include "edoc/manager/ConsultaClienteSefaz.h"

class TF_FaturamentoConsultaClienteSefaz : public TF_ConsultaClienteSefaz {
  VCL_CLASS(TF_FaturamentoConsultaClienteSefaz, TF_ConsultaClienteSefaz)
 public:
  explicit TF_FaturamentoConsultaClienteSefaz(vcl::TComponent* AOwner)
      : TF_ConsultaClienteSefaz(AOwner, TVarianteConsultaSefaz::Faturamento) {
    SetName("F_FaturamentoConsultaClienteSefaz");
  }
};
