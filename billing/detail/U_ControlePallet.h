#pragma once
// Pallets per order of a load (TF_ControlePallet, "Controle Pallet's"): each
// order of the load with its stored pallet count, or the distinct expedition
// pallets of its boneless batches; the clerk corrects the counts and "&Grava"
// writes them to the orders and their sum to the load.
#include <cstdint>
#include <functional>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"

using TEventoAtualizaQtde = std::function<void(vcl::TObject* Sender, int qtde)>;

class TF_ControlePallet : public TF_Single_Form5 {
  VCL_CLASS(TF_ControlePallet, TF_Single_Form5)
 public:
  explicit TF_ControlePallet(vcl::TComponent* AOwner);

  vcl::TSpeedButton* SpeedButton1;  // "&Grava"
  vcl::TcxGrid* grdPedidos;
  vcl::TcxGridDBTableView* grdPedidosDBTableView1;
  vcl::TcxGridDBColumn* colQtdePallet;
  data::TQuery* q_pedidos;
  data::TDataSource* ds_pedidos;
  TEventoAtualizaQtde vAtualizaQtde;

  // Opens the orders of the load.
  void Abre(std::int64_t romaneio);
  void SpeedButton1Click(vcl::TObject* Sender);

 private:
  void ValidaQuantidade(rtl::Variant& valor);
  std::int64_t romaneio_ = 0;
};
