#pragma once
// The range of loads to print and, when the caller shows them, the details of printing bank
// slips (TF_Faturamento_Impressao_Parametros, "Impressão"): first slip number typed twice, bank,
// dot-matrix or laser, and the base date of index-linked prices.
#include <string>

#include "frame/forms/C_Filter.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"

class TF_Faturamento_Impressao_Parametros : public TFilter {
  VCL_CLASS(TF_Faturamento_Impressao_Parametros, TFilter)
 public:
  explicit TF_Faturamento_Impressao_Parametros(vcl::TComponent* AOwner);

  vcl::TLabel* Label1;
  vcl::TNumEdit* Romaneio_Inicial;
  vcl::TLabel* Label2;
  vcl::TNumEdit* Romaneio_Final;
  vcl::TLabel* Label3;
  vcl::TNumEdit* boleto_1;
  vcl::TLabel* Label4;
  vcl::TNumEdit* boleto_2;
  vcl::TLabel* Label6;
  vcl::TNumEdit* CurrencyEdit1;  // bank
  vcl::TSpeedButton* b_banco;
  vcl::TLabel* Label5;  // the bank's name
  vcl::TRadioGroup* rgTipoImpressao;
  vcl::TLabel* Label7;
  vcl::TDateTimePicker* AdrockDateTimeEdit1;  // base date

  std::string Metodo_Impressao = "M";
  double Banco = 0;

  void FormShow(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender) override;
  void rgTipoImpressaoClick(vcl::TObject* Sender);
  void CurrencyEdit1Exit(vcl::TObject* Sender);
  void b_bancoClick(vcl::TObject* Sender);
  void Romaneio_FinalExit(vcl::TObject* Sender);
};
