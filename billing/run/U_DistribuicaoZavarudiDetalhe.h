#pragma once
// One product line of a distribution by quantity (TF_DistribuicaoZavarudiDetalhe, "Detalhes
// Distribuição"): product, quantity within what is left of the order, and the order's unit price.
#include <optional>
#include <string>

#include "billing/run/DistribuicaoZavarudi.h"
#include "frame/forms/C_DetailGrid2.h"

class TF_DistribuicaoZavarudi;

class TF_DistribuicaoZavarudiDetalhe : public TF_DetailGrid2 {
  VCL_CLASS(TF_DistribuicaoZavarudiDetalhe, TF_DetailGrid2)
 public:
  TF_DistribuicaoZavarudiDetalhe(vcl::TComponent* AOwner, TF_DistribuicaoZavarudi* janela);

  vcl::TDBEdit* DBEdit1;  // product code
  vcl::TSpeedButton* b_produto;
  vcl::TDBText* DBText1;  // description
  vcl::TDBEdit* DBEdit2;  // quantity
  vcl::TDBEdit* DBEdit3;  // unit price (read-only)

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void b_produtoClick(vcl::TObject* Sender);
  virtual void DBEdit1Exit(vcl::TObject* Sender);
  virtual void DBEdit2Exit(vcl::TObject* Sender);

 protected:
  // The quantity may not pass what is left plus the line's own quantity.
  void VerificaQuantidade();
  std::string CodigoLinha() const;
  TF_DistribuicaoZavarudi* janela_;
  std::optional<TDisponivel> disponivel_;
  std::string codigoAnterior_;
  bool kits_ = true;  // kits are given out as their components
};
