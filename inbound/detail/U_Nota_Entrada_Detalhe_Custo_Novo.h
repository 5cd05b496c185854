#pragma once
// "Detalhes Distribuição Financeira": one line of the inbound note's own distribution (the
// current row of the detail window's Q_DistribuicaoCusto): its commitment (in the unified chart
// the ledger account's number), cost object, ledger account and value, with the note's totals.
// The save checks run in the detail window's before-post of the line.
#include <string>

#include "frame/forms/C_DetailGrid2.h"
#include "inbound/detail/ContaContabilNotaEntrada.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Custo_Novo : public TF_DetailGrid2 {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Custo_Novo, TF_DetailGrid2)
 public:
  explicit TF_Nota_Entrada_Detalhe_Custo_Novo(TF_Nota_Entrada_Detalhe_Novo& janela);

  vcl::TGroupBox* gbDestino;  // "Destino"
  vcl::TLabel* Label2;        // "Empenho" / "Conta Contábil"
  vcl::TDBEdit* DBEdit2;      // CODIGO_EMPENHO
  vcl::TSpeedButton* b_empenho;
  vcl::TDBEdit* DBEdit1;  // CODIGO_OBJETO_CUSTO
  vcl::TSpeedButton* b_ObjetoCusto;
  vcl::TPanel* Panel1;
  vcl::TDBEdit* DBEdit3;  // CONTA
  vcl::TSpeedButton* b_ContaContabil;
  vcl::TPanel* Panel2;
  vcl::TDBEdit* DBEdit4;  // VALOR
  vcl::TDBText* DBTextDistribuido;
  vcl::TDBText* DBTextADistribuir;

  bool plano_contas_unificado = false;
  bool vchecaFormShow = false;
  double old_conta = 0, new_conta = 0;
  // The account data of this window's last run of the account-kind rule.
  contabil::DadosContaContabil Q_ContaContabil;

  void FormShow(vcl::TObject* Sender) override;
  void DBEdit2Enter(vcl::TObject* Sender);
  void DBEdit2Exit(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void DBEdit3Exit(vcl::TObject* Sender);
  void b_empenhoClick(vcl::TObject* Sender);
  void b_ObjetoCustoClick(vcl::TObject* Sender);
  void b_ContaContabilClick(vcl::TObject* Sender);
  // The account-kind rule on the line for a commitment code.
  void verifica_conta_contabil(double codigo);

  data::TDataSet& Linha() const;

 private:
  TF_Nota_Entrada_Detalhe_Novo& janela_;
  double Nota() const;
  rtl::Variant Empresa() const;
  int Referenciada() const;
  // The default account of the line's commitment (commitment mode): the fixed account of
  // the commitment, else its pairing for the company and cost object, else the account of
  // the same number; under the referenced-note restriction when related documents are shown.
  void PreencheContaPadrao();
  bool usaReferenciada_ = false;
};
