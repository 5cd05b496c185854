#pragma once
// The weight check ("Verificação de Pesos") the billing run opens when the truck's net
// weighing and the gross weight of the loads on it differ beyond the tolerance. It shows the
// billing window's weighing datasets and closes with OK only once an employee with the right
// released the divergence with a justification.
#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_VerificaPeso : public TF_Single_Form5 {
  VCL_CLASS(TF_VerificaPeso, TF_Single_Form5)
 public:
  explicit TF_VerificaPeso(vcl::TComponent* AOwner);

  vcl::TSpeedButton* btnLiberarDivergencia;
  data::TQuery* Q_Funcionario;
  data::TDataSource* DS_Pesagem;
  data::TDataSource* DS_PesoRomaneios;

  vcl::TGroupBox* gbPesagem;
  vcl::TGroupBox* gbRomaneio;
  vcl::TGroupBox* gbMesmaPesagem;
  vcl::TGroupBox* gbDiferenca;
  vcl::TGroupBox* gbDiferencaLocalEmbarque;
  vcl::TLabel* lbl_dif_peso_bruto;

  // Net weighing minus the gross weight of the loads of the weighing, taken on show.
  double Diferenca() const { return diferenca_; }

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender);
  void btnLiberarDivergenciaClick(vcl::TObject* Sender);

 private:
  double diferenca_ = 0;
};

// Puts this window behind the billing run's weight check.
void RegistraVerificaPesoPadrao();
