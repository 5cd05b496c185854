#pragma once
// "Detalhes Componentes do Pagamento do Frete": one component of a freight payment; the free
// component 99 says what it is.
#include "frame/forms/C_DetailGrid5.h"

class TF_Faturamento_Detalhe_RomaneioCompPagFrete : public TF_DetailGrid5 {
  VCL_CLASS(TF_Faturamento_Detalhe_RomaneioCompPagFrete, TF_DetailGrid5)
 public:
  TF_Faturamento_Detalhe_RomaneioCompPagFrete(vcl::TComponent* AOwner, data::TDataSource* fonte);

  vcl::TDBLookupComboBox* DBLK_Tipo;
  vcl::TDBEdit* DBEValor;
  vcl::TDBEdit* DBEDescricao;
  data::TQuery* Q_TipoComponente;
  void FormShow(vcl::TObject* Sender) override;
  // The description is typed only for component 99 and cleared for any other.
  void TipoEscolhido();
};
