#pragma once
// Distribution of an agent's order by weight (TF_DistribuicaoZavarudiPeso, "Distribuição"): as
// the distribution by quantity, but kits are not split, each line also carries a weight taken
// from the weights loaded for the order, each distribution may carry a collection kind, and the
// clients of any representative of the order's client may receive.
#include "billing/run/U_DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudiDetalhe.h"

class TF_DistribuicaoZavarudiPeso : public TF_DistribuicaoZavarudi {
  VCL_CLASS(TF_DistribuicaoZavarudiPeso, TF_DistribuicaoZavarudi)
 public:
  explicit TF_DistribuicaoZavarudiPeso(vcl::TComponent* AOwner);

  vcl::TEdit* Edit_Especie;
  vcl::TSpeedButton* B_especie;
  vcl::TLabel* Label_especie;
  vcl::TRadioGroup* cxRadioGroup1;

  void FormShow(vcl::TObject* Sender) override;
  void Edit_ClienteExit(vcl::TObject* Sender) override;
  void Edit_CondicaoExit(vcl::TObject* Sender) override;
  void b_executaClick(vcl::TObject* Sender) override;
  void B_especieClick(vcl::TObject* Sender);
  void Edit_EspecieExit(vcl::TObject* Sender);
  void Grava() override;

  // The average weight of a product's row of the list chosen in the radio group.
  double PesoMedio(const std::string& codigoProduto);

 protected:
  TF_DistribuicaoZavarudiDetalhe* CriaDetalhe() override;

 private:
  void MostraChave(bool mostra);
  std::int64_t Especie() const;
};

// One line of a distribution by weight (TF_DistribuicaoZavarudiDetalhePeso).
class TF_DistribuicaoZavarudiDetalhePeso : public TF_DistribuicaoZavarudiDetalhe {
  VCL_CLASS(TF_DistribuicaoZavarudiDetalhePeso, TF_DistribuicaoZavarudiDetalhe)
 public:
  TF_DistribuicaoZavarudiDetalhePeso(vcl::TComponent* AOwner, TF_DistribuicaoZavarudiPeso* janela);

  vcl::TDBEdit* DBEdit4;  // weight

  void FormShow(vcl::TObject* Sender) override;
  void DBEdit1Exit(vcl::TObject* Sender) override;
  void DBEdit2Exit(vcl::TObject* Sender) override;

 private:
  TF_DistribuicaoZavarudiPeso* peso_;
};

extern TF_DistribuicaoZavarudiPeso* F_DistribuicaoZavarudiPeso;
