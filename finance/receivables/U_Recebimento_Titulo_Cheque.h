#pragma once
// "Detalhes Recebimento": the titles of a receipt paid by post-dated cheques. The work rows
// above, the cheques entered below; OK accepts only cheques that add up to the net total and
// records one receipt per title linked to every cheque. Everything the window and its detail
// save is a step of one transaction taken at show: OK commits it, Cancela or closing undoes it,
// so a cheque never stays without its receipt.
#include <functional>
#include <string>

#include "frame/forms/C_Filter.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Cheque_Detalhe;
class TF_Recebimento_Titulo_Banco_Detalhe;

class TF_Recebimento_Titulo_Cheque : public TFilter {
  VCL_CLASS(TF_Recebimento_Titulo_Cheque, TFilter)
 public:
  // The receipt window whose work rows are paid; it owns this window.
  explicit TF_Recebimento_Titulo_Cheque(TF_Recebimento_Titulo& recebimento);
  ~TF_Recebimento_Titulo_Cheque() override;

  TF_Recebimento_Titulo& recebimento;
  // The receipt window's work rows, read-only here.
  vcl::TDBGrid* DBGrid1;
  vcl::TButton* b_modifica;
  vcl::TButton* b_exclui;
  vcl::TLabel* lbTotal;
  vcl::TEdit* EditConta;
  vcl::TSpeedButton* b_conta;
  vcl::TLabel* Label_Conta;
  // The cheques of this receipt.
  data::TQuery* Q_Cheque_Pre;
  data::TUpdateSQL* UpdateSQL3;
  data::TDataSource* DS_Cheque_Pre;
  vcl::TDBGrid* DBGrid2;
  vcl::TButton* SpeedButton1;  // Adiciona
  vcl::TButton* SpeedButton2;  // Modifica
  vcl::TButton* SpeedButton3;  // Exclui
  vcl::TLabel* lbTotalCheques;
  TF_Recebimento_Titulo_Cheque_Detalhe* Detalhe;
  // Modifica and Exclui of a work row.
  TF_Recebimento_Titulo_Banco_Detalhe* DialogoTrabalho;

  std::string operacao;  // "N" adding a cheque, "A" modifying one
  std::string operacao_cheque = "N";
  int v_total_cheques_inserido = 0;
  double ultima_sequence = 0;

  void FormShow(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender) override;
  void b_modificaClick(vcl::TObject* Sender);
  void b_excluiClick(vcl::TObject* Sender);
  void SpeedButton1Click(vcl::TObject* Sender);
  void SpeedButton2Click(vcl::TObject* Sender);
  void SpeedButton3Click(vcl::TObject* Sender);
  // Leaving the account: false (and, when the clerk left it, "Número de Conta Corrente
  // Inválido !") for an account this kind may not receive into.
  bool EditContaExit(bool usuario);
  void b_contaClick(vcl::TObject* Sender);

  // Several titles are paid by one cheque; one title may take several.
  void RegraUmCheque();
  int QuantidadeTrabalho() const;
  double TotalLiquido() const;
  double TotalCheques() const;
  // A test's hook: runs inside OK's step after the receipt rows are written.
  std::function<void()> DepoisDeGravar;

 private:
  void AtualizaTotais();
  void NovoCheque(data::TDataSet& d);
  void AntesGravarCheque(data::TDataSet& d);
  void GravaRecebimentos();
  // Ends the transaction taken at show: kept or undone.
  void Finaliza(bool grava);
  bool aberta_ = false;
  bool propria_ = false;  // the window began the transaction (else a save point of the caller's)
  double seq_conta_ = 0;
};

// The cheque receipt of the receipt window's work rows: shown modally, then released.
void RecebimentoPorCheque(TF_Recebimento_Titulo& recebimento);
