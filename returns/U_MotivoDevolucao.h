#pragma once
// "Motivo Devolução": the register of the reasons a customer return is recorded under, listed
// active or inactive. The returns wizard opens it from its reason page.
#include "frame/forms/C_EntryGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_MotivoDevolucaoDetalhe;

class TF_MotivoDevolucao : public TF_EntryGrid2 {
  VCL_CLASS(TF_MotivoDevolucao, TF_EntryGrid2)
 public:
  explicit TF_MotivoDevolucao(vcl::TComponent* AOwner);
  ~TF_MotivoDevolucao() override;

  data::TQuery* Q_MotivoDevolucao;
  data::TUpdateSQL* UPD_MotivoDevolucao;
  data::TDataSource* DS_MotivoDevolucao;
  vcl::TRadioGroup* rdgAtivos;  // "Ativo" (1), "Inativo" (0)
  vcl::TDBGrid* DBGrid1;
  TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe = nullptr;

  void FormShow(vcl::TObject* Sender) override;
  void rdgAtivosClick(vcl::TObject* Sender);
  void B_NovoClick(vcl::TObject* Sender);
  void B_AlteraClick(vcl::TObject* Sender) override;
  void B_ExcluiClick(vcl::TObject* Sender) override;
  // Reads the list again for the chosen radio item.
  void AbreLista();

 private:
  void NovoMotivo(data::TDataSet& d);
};

extern TF_MotivoDevolucao* F_MotivoDevolucao;
