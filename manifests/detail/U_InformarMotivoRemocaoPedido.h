#pragma once
// Asks why orders are taken off a manifest and, for a manifest the routing system arranged,
// whether every order may go at once.
#include <cstdint>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_InformarMotivoRemocaoPedido : public TF_Single_Form5 {
  VCL_CLASS(TF_InformarMotivoRemocaoPedido, TF_Single_Form5)
 public:
  explicit TF_InformarMotivoRemocaoPedido(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_OK;
  vcl::TSpeedButton* B_Cancela;
  vcl::TLabel* Label1;
  vcl::TDBLookupComboBox* DBLKMotivo;
  data::TQuery* Q_MotivoRemocaoPedido;
  data::TDataSource* DS_MotivoRemocaoPedido;

  // The manifest of the caller's current order row.
  std::int64_t SequencialRomaneio = 0;
  // True once the user accepted to take every order off a routed manifest.
  bool FRoteirizado = false;

  // Shows the dialog modally: the chosen reason when confirmed, else 0. The caller then reads
  // ModalResult() and FRoteirizado.
  std::int64_t MotivoRemocao();

  void FormShow(vcl::TObject* Sender) override;
  void B_OKClick(vcl::TObject* Sender);
  void B_CancelaClick(vcl::TObject* Sender);

 private:
  // An order of the manifest has an answer of the routing system.
  bool PossuiRetornoRoteirizador(std::int64_t romaneio);
};
