#pragma once
// "Detalhes Informações do Pagamento a Prazo": one instalment of a term freight payment.
#include "frame/forms/C_DetailGrid5.h"

class TF_Faturamento_Detalhe_RomaneioInfoPagPrazo : public TF_DetailGrid5 {
  VCL_CLASS(TF_Faturamento_Detalhe_RomaneioInfoPagPrazo, TF_DetailGrid5)
 public:
  TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(vcl::TComponent* AOwner, data::TDataSource* fonte);

  vcl::TDBDateEdit* DBEVencimento;
  vcl::TDBEdit* DBEValorParcela;
};
