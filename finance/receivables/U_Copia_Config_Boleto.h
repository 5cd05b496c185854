#pragma once
// "Copiar Configuração do Boleto de um Banco para Outro": copies a barcode type with its
// fields to another bank, whole or not at all.
#include "frame/forms/C_Filter.h"
#include "platform/vcl/Vcl.h"

class TF_Copia_Config_Boleto : public TFilter {
  VCL_CLASS(TF_Copia_Config_Boleto, TFilter)
 public:
  explicit TF_Copia_Config_Boleto(vcl::TComponent* AOwner);

  double codigoBancoOrigem = 0;
  double idTipoCodBarOrigem = 0;
  vcl::TLabel* lbBancoOrigem;
  vcl::TLabel* lbTipoOrigem;
  vcl::TEdit* edBancoDestino;
  vcl::TSpeedButton* b_banco;
  vcl::TLabel* lbBancoDestino;

  void FormShow(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender) override;
  void edBancoDestinoExit(vcl::TObject* Sender);
  void b_bancoClick(vcl::TObject* Sender);
};
