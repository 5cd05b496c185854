#pragma once
// "Banco Extrato Bancário": how one description of the bank's statement maps to the
// company's credit and debit bank histories.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
  VCL_CLASS(TF_Banco_Detalhe_Extrato_Bancario, TF_DetailGrid2)
 public:
  TF_Banco_Detalhe_Extrato_Bancario(vcl::TComponent* AOwner, data::TDataSource* DS_Extrato);

  vcl::TDBEdit* edDescricao;  // HISTORICO_CORRESPONDENTE
  vcl::TDBEdit* edCredito;
  vcl::TSpeedButton* b_credito;
  vcl::TLabel* lbCredito;
  vcl::TDBEdit* edDebito;
  vcl::TSpeedButton* b_debito;
  vcl::TLabel* lbDebito;
  vcl::TDBCheckBox* cbAtualizaExtrato;
  vcl::TDBRadioGroup* rgFormaBusca;

  void FormShow(vcl::TObject* Sender) override;
  // Leaving a history code: "C" for the credit edit, "D" for the debit one.
  void HistoricoExit(const std::string& tipo);
  void PesquisaHistorico(const std::string& tipo);

 private:
  data::TDataSource* ds_;
};
