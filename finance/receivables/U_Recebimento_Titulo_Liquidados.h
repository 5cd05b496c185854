#pragma once
// The "Liquidados" tab of the receipt window: the receipts of a period (direct, bank, cheque and
// conversion) with their totals, the titles behind the chosen one, the reversal of a whole
// receipt or of one title of a bank receipt, the accounts of a receipt and the promissory notes
// of a conversion. Each reversal is one step: its own transaction standalone, a save point of
// the returns wizard's in return mode.
#include <functional>
#include <string>
#include <vector>

#include "frame/forms/C_Filter.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Recebimento_Titulo;

// What a row of the settled list is.
enum class TTipoLiquidado { Nenhum, Direto, Banco, Cheque, Conversao };

class TAbaRecebimentosLiquidados : public vcl::TComponent {
  VCL_CLASS(TAbaRecebimentosLiquidados, vcl::TComponent)
 public:
  explicit TAbaRecebimentosLiquidados(TF_Recebimento_Titulo& janela);

  vcl::TcxDateEdit* DataInicial;
  vcl::TcxDateEdit* DataFinal;
  vcl::TComboBox* cbTipoBaixa;
  vcl::TSpeedButton* SpeedButton1;  // runs the list
  data::TQuery* Q_Baixa;
  data::TDataSource* DS_Baixa;
  vcl::TDBGrid* DBGridBaixa;
  vcl::TLabel* lbQuantidade;
  vcl::TLabel* lbValorTotal;
  data::TQuery* Q_Recebimento_Fatura;
  data::TQuery* Q_Recebimento;
  data::TQuery* Q_Recebimento_Titulo_Cheque;
  data::TQuery* Q_Recebimento_Conversao;
  data::TDataSource* DS_Detalhe;
  vcl::TDBGrid* DBGridDetalhe;
  vcl::TButton* b_cancelar;   // "C&ancelar": the whole receipt
  vcl::TButton* SpeedButton2;  // "Ca&ncelar": one title of a bank receipt
  vcl::TButton* b_modifica;
  vcl::TButton* B_Imprime;

  // The account dialog of "&Modifica", opened on the stored receipt row; true when saved.
  std::function<bool(data::TQuery& recebimento)> DialogoContas;
  // Shows the promissory notes of these titles.
  std::function<void(const std::vector<double>& titulos)> ImprimeNotas;

  void SpeedButton1Click(vcl::TObject* Sender);
  void b_cancelarClick(vcl::TObject* Sender);
  void SpeedButton2Click(vcl::TObject* Sender);
  void b_modificaClick(vcl::TObject* Sender);
  void B_ImprimeClick(vcl::TObject* Sender);

  TTipoLiquidado TipoLinha() const;
  double ValorTotal() const { return valor_total_; }
  int Quantidade() const { return quantidade_; }
  // The detail list open for the current row (nullptr when none).
  data::TQuery* Detalhe() const;

 private:
  void AbreLista();
  void MudaLinha();
  void FechaDetalhes();
  void CarregaTipos();
  TF_Recebimento_Titulo& janela_;
  std::vector<double> tipos_;
  double valor_total_ = 0;
  int quantidade_ = 0;
};

// The four accounts of a stored receipt row as their visible numbers; values read-only.
class TF_Recebimento_Titulo_Contas : public TFilter {
  VCL_CLASS(TF_Recebimento_Titulo_Contas, TFilter)
 public:
  TF_Recebimento_Titulo_Contas(vcl::TComponent* AOwner, data::TDataSource* recebimento);
  vcl::TEdit* EditContaAcrescimo1;
  vcl::TEdit* EditContaAcrescimo2;
  vcl::TEdit* EditContaDesconto1;
  vcl::TEdit* EditContaDesconto2;
  void FormShow(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender) override;

 private:
  data::TDataSource* recebimento_;
};
