#pragma once
// "Gerar Parcelas Contas Pagar": repeats the payable shown in the detail window as further
// instalments. Each instalment, its title and its distribution together, is written as one
// step, so a stop keeps the instalments made before it and nothing of the stopped one.
#include <string>
#include <vector>

#include "frame/forms/C_Form.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Pagar_Detalhe;

// A title number split into what stays and the counter of its instalment: "123-1/3" keeps
// "123" and "3" and counts on from 2; a number without "-" or "/" keeps itself whole and
// counts from 2; a part that is not a whole number counts from 1.
struct TNumeroParcelaPagar {
  std::string Prefixo;
  std::string Sufixo;
  long long Contador = 1;  // of the first instalment created
};
TNumeroParcelaPagar DivideNumeroParcelaPagar(const std::string& numero);
// The number of the i-th instalment created (1-based).
std::string NumeroParcelaPagar(const TNumeroParcelaPagar& n, int i);

enum class TModoVencimento { DataFixa, DiaFixo, ProjecaoDias };
// Due date of the i-th instalment (1-based) from the base date. "Dia Fixo" moves i whole
// months (a month-end base, or a day the month lacks, falls on the month's last day); with
// diaFixo from 1 to 31 it falls on that day (the last day of a shorter month).
rtl::TDateTime VencimentoParcelaPagar(TModoVencimento modo, rtl::TDateTime base, int i, int dias,
                                      int diaFixo);
// The source's distribution values for an instalment of `valor`: unchanged when they add up
// to it, else scaled in proportion, rounded to cents, the largest row taking what is left.
std::vector<double> RateioParcelaPagar(const std::vector<double>& origem, double valor);

class TF_GerarParcelasContasPagar : public TF_Single_Form {
  VCL_CLASS(TF_GerarParcelasContasPagar, TF_Single_Form)
 public:
  TF_GerarParcelasContasPagar(vcl::TComponent* AOwner, TF_Titulo_Pagar_Detalhe& detalhe);

  vcl::TEdit* Edit1;                    // "Parcelas"
  vcl::TRadioGroup* AdrockRadioGroup1;  // "Data Fixa", "Dia Fixo", "Projeção Dias"
  vcl::TcxDateEdit* cxDateEdit1;        // base due date
  vcl::TLabel* Label2;                  // "Prazo"
  vcl::TEdit* Edit2;                    // days
  vcl::TLabel* Label9;                  // "Dia"
  vcl::TEdit* edtDiaFixo;
  vcl::TLabel* Label7;              // instalment value
  vcl::TRadioGroup* cxRadioGroup1;  // "Manter  Origem", "Previsão"
  vcl::TPanel* pnlPrevisao;
  vcl::TEdit* EditEmpresaLocal;
  vcl::TSpeedButton* B_Local;
  vcl::TLabel* Label10;           // local company's name
  vcl::TcxDateEdit* cxDateEdit2;  // "Emissão"
  vcl::TButton* B_OK;

  std::string v_numero_titulo;
  double v_new_sequencial = 0;

  // Sets the count, the value and the base date before the dialog is shown.
  void Prepara(double valor, const rtl::Variant& vencimentoOriginal);
  // Copies the source's distribution rows to the new title when it has none.
  void CopiaRateioParcela(double valor, double novo, double origem);

  void FormShow(vcl::TObject* Sender) override;
  void AdrockRadioGroup1Click(vcl::TObject* Sender);
  void cxRadioGroup1Click(vcl::TObject* Sender);
  void Edit1Exit(vcl::TObject* Sender);
  void B_LocalClick(vcl::TObject* Sender);
  void EditEmpresaLocalExit(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender);

 private:
  TF_Titulo_Pagar_Detalhe& detalhe_;
  rtl::Variant vencimentoOriginal_;
};
