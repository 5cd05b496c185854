#pragma once
// "Motivo Devolução Detalhe": one return reason with its sector and marks. A weight-loss
// reason, once saved, stays one.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_MotivoDevolucao;

class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
  VCL_CLASS(TF_MotivoDevolucaoDetalhe, TF_DetailGrid2)
 public:
  TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao* lista, data::TDataSource* DS_MotivoDevolucao);

  vcl::TDBText* DBText1;  // the code
  vcl::TDBEdit* DBEdit1;  // "Descrição"
  data::TQuery* qrySetorOcorrenciaDevolucao;
  data::TDataSource* dsSetorOcorrenciaDevolucao;
  vcl::TDBLookupComboBox* cmbSetorOcorrenciaDevolucao;
  vcl::TDBCheckBox* ckbQuebraPeso;
  vcl::TDBCheckBox* ckbConfirmar;
  vcl::TDBCheckBox* ckbAtivo;

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  // Inside a transaction someone else opened (a return being recorded) the reason is saved
  // as a step of it and nothing is committed; on its own, as the record editor saves.
  void Grava() override;
  // Asks "Deseja excluir registro?" and deletes the current reason the same way.
  void ExcluiMotivo(data::TQuery& MTable);

 private:
  TF_MotivoDevolucao* lista_;
};
