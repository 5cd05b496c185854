#pragma once
// TF_GerarParcelasContasReceber ("Gerar Parcelas Contas Receber"): turns the receivables list's
// current title into a series of instalments. Each further instalment is a copy of the title's
// row with a new key, its own due date and the next parcel of the title's number; every copy is
// written as a step of its own, so a stop (a number already taken, an error) keeps those made
// before. The keys created are listed under ZELTA.CLAUSULA_IN key 33.
#include <cstdint>
#include <functional>
#include <string>

#include "frame/forms/C_Form.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Receber_Novo;

// The prefix and the parcel of a title's number, by the company's separator; the parcel is
// "1" when the number has nothing after the separator.
struct TNumeroParcela {
  std::string Prefixo;
  std::string Parcela;
};
TNumeroParcela SeparaNumeroParcela(const std::string& numeroTitulo, std::int64_t codigoEmpresa);

class TF_GerarParcelasContasReceber : public TF_Single_Form {
  VCL_CLASS(TF_GerarParcelasContasReceber, TF_Single_Form)
 public:
  explicit TF_GerarParcelasContasReceber(vcl::TComponent* AOwner);
  ~TF_GerarParcelasContasReceber() override;

  vcl::TLabel* Label1;                  // "Quantidade de Parcelas"
  vcl::TEdit* Edit1;                    // quantity (digits only)
  vcl::TRadioGroup* AdrockRadioGroup1;  // 0 "Fixo", 1 "Projeção Dias"
  vcl::TLabel* Label2;                  // "Intervalo (dias)"
  vcl::TEdit* Edit2;                    // interval in days
  vcl::TLabel* Label3;                  // first due date ("Fixo")
  vcl::TLabel* Label4;                  // "Valor Parcela"
  vcl::TLabel* Label7;                  // the title's value
  vcl::TLabel* Label5;                  // "Valor Total Parcela"
  vcl::TLabel* Label8;                  // the instalments' total
  vcl::TLabel* Label6;                  // "Valor Contrato"
  vcl::TLabel* DBText1;                 // the contract's value
  vcl::TButton* B_OK;                   // "&OK"

  // Key of the last instalment created; 0 when none (reset on every show).
  double v_new_sequencial = 0;
  // The number of the instalment being created.
  std::string v_numero_titulo;

  // The list whose current row is the title to split.
  TF_Titulo_Receber_Novo* Lista = nullptr;
  // Saves the title detail's row; run when the list's row is being edited or inserted.
  std::function<void()> GravaTitulo;

  // Ordinary case: the title's due date and value, quantity "1", mode "Projeção Dias", the
  // total and contract labels hidden.
  void Prepara(rtl::TDateTime vencimento, double valor);
  // Contract case: the instalments, the current title counting as the first, must add up to
  // the contract's value; mode "Fixo".
  void PreparaContrato(rtl::TDateTime vencimento, double valor, double valorContrato);

  void FormShow(vcl::TObject* Sender) override;
  void AdrockRadioGroup1Click(vcl::TObject* Sender);
  void Edit1Exit(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender);

 private:
  void MostraValores(bool contrato);
  bool TotalDifereContrato(std::int64_t quantidade) const;
  rtl::TDateTime vencimento_;
  double valor_ = 0;
  double valorContrato_ = 0;
  bool contrato_ = false;
};

extern TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber;

// What the detail's "G&erar Parcelas" does with the generator: prepares it for the ordinary
// case on the list's current title (its due date and value as the detail shows them) and
// shows it modally. Returns the key the list is to be reopened on: the last instalment made,
// or the current title's key when none was.
double GerarParcelasTituloReceber(TF_GerarParcelasContasReceber& janela,
                                  TF_Titulo_Receber_Novo& lista, rtl::TDateTime vencimento,
                                  double valor, std::function<void()> gravaTitulo);
// The list on one title: key `chave`, every company, open, settled and overdue.
void AbreListaNoTitulo(TF_Titulo_Receber_Novo& lista, double chave);
// The list back on its plain search after instalments were generated: every company, open
// titles only, first field and operator, no search text.
void ReabreListaTitulosAbertos(TF_Titulo_Receber_Novo& lista);
