#pragma once
// One toll voucher of a load ("Detalhes CT-e Vale Pedagio"): supplier and payer CNPJ, receipt
// number and value, all four required; type and vehicle combination optional.
#include "frame/forms/C_DetailGrid5.h"

class TF_Faturamento_Detalhe_RomaneioValePedagio : public TF_DetailGrid5 {
  VCL_CLASS(TF_Faturamento_Detalhe_RomaneioValePedagio, TF_DetailGrid5)
 public:
  // romaneio: the load a new voucher belongs to; mascaraCnpj: the configured CNPJ mask.
  TF_Faturamento_Detalhe_RomaneioValePedagio(vcl::TComponent* AOwner, std::int64_t romaneio,
                                             const std::string& mascaraCnpj);

  vcl::TDBEdit* edtFornecedorCnpj;
  vcl::TDBEdit* edtNumComprovante;
  vcl::TDBEdit* edtResponsavelCnpj;
  vcl::TDBEdit* edtValor;
  vcl::TDBLookupComboBox* cmbTipo;
  vcl::TDBLookupComboBox* cmbCombinacaoVeicular;
  data::TQuery* Q_TipoValePedagio;
  data::TQuery* Q_CombinacaoVeicular;

  // Binds the fields to the vouchers' query before NovoRegistro or AlteraRegistro.
  void Liga(data::TQuery& vales);
  void FormShow(vcl::TObject* Sender) override;

 private:
  std::int64_t romaneio_;
  data::TDataSource* fonte_;
};
