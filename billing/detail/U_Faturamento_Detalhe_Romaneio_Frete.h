#pragma once
// "Valor Frete": the clerk, under the authority of an employee who may close freight, changes
// the load's freight value and the expenses the carrier's set-up lets change, with a
// justification. Edits the billing window's load row; the load billing detail saves it.
#include <functional>

#include "frame/forms/C_DetailGrid2.h"

class TF_Faturamento_Detalhe_Romaneio_Frete : public TF_DetailGrid2 {
  VCL_CLASS(TF_Faturamento_Detalhe_Romaneio_Frete, TF_DetailGrid2)
 public:
  // fonte: the data source of the load row.
  TF_Faturamento_Detalhe_Romaneio_Frete(vcl::TComponent* AOwner, data::TDataSource* fonte);

  vcl::TLabel* LbValorFrete;
  vcl::TDBEdit* edtValorFrete;
  vcl::TDBEdit* edtValorDescarga;
  vcl::TDBEdit* edtValorPedagio;
  vcl::TDBEdit* edtValorSeguro;
  vcl::TDBEdit* edtDespesaAdicional;
  vcl::TDBMemo* DBMemo1;  // "Justificativa"

  // Set by the load window: the save of the load row and the container check on leaving the
  // freight value.
  std::function<void()> GravaRomaneio;
  std::function<void()> SaidaValorFrete;

  // Writable or read-only (button face) by the set-up's permissions.
  void Permite(bool descarga, bool pedagio, bool seguro, bool despesa);
  void Grava() override;
};
