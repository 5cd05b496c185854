#pragma once
// TF_DigitacaoPedidoMover ("Mover Pedido"): moves the order list's current order to another
// company through the order package, or undoes such a move (the moved copy deleted, the order
// it came from reactivated).
#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBCtrls.h"

class TF_DigitacaoPedido;

class TF_DigitacaoPedidoMover : public TF_Single_Form5 {
  VCL_CLASS(TF_DigitacaoPedidoMover, TF_Single_Form5)
 public:
  // The owner is the order list whose current row is moved.
  explicit TF_DigitacaoPedidoMover(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Confirmar;
  vcl::TGroupBox* gbOrigem;  // "Pedido Origem"
  vcl::TLabel* txtEmpresa;
  vcl::TLabel* txtPedido;
  vcl::TLabel* txtAgente;
  vcl::TLabel* txtCliente;
  vcl::TLabel* txtCategoria;
  vcl::TLabel* txtTotalPedido;
  vcl::TDBLookupComboBox* ComboEmpresa;  // "Empresa Destino"
  data::TQuery* Q_Empresa;
  data::TDataSource* DS_Empresa;

  int vDesfazer = 0;  // 1: undo the move that made this order

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void B_ConfirmarClick(vcl::TObject* Sender);

 private:
  void ExibeDadosPedido();
  void Move(const rtl::Variant& destino);
  void Desfaz(const rtl::Variant& destino);
  TF_DigitacaoPedido* lista_ = nullptr;
  vcl::TBevel* separador_ = nullptr;
};

// Opens the dialog on the list's current order, modally, and releases it.
void MoveOuDesfazPedido(TF_DigitacaoPedido& lista, bool desfazer);
