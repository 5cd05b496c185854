#pragma once
// "Distribuição Financeira": the dialog that edits one row of a payable's cost distribution,
// directly on the detail window's row query. The row checks run when that query posts.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
  VCL_CLASS(TF_Titulo_Pagar_Detalhe_Custo, TF_DetailGrid2)
 public:
  TF_Titulo_Pagar_Detalhe_Custo(vcl::TComponent* AOwner, TF_Titulo_Pagar_Detalhe& detalhe);

  vcl::TDBEdit* DBEdit1;  // value
  vcl::TDBEdit* DBEdit2;  // cost object
  vcl::TSpeedButton* b_objeto;
  vcl::TDBText* DBText_Objeto;
  vcl::TLabel* lblEmpenho;  // "Empenho" or "Conta Contábil"
  vcl::TDBEdit* DBEdit3;    // ledger item
  vcl::TSpeedButton* b_empenho;
  vcl::TDBText* DBText_Empenho;
  vcl::TLabel* lblConta;
  vcl::TPanel* pnlHistorico;
  vcl::TDBEdit* DBEdit4;  // history
  vcl::TSpeedButton* btn_historico;
  vcl::TDBMemo* DBMemo1;
  vcl::TLabel* lblADistribuir;
  vcl::TGroupBox* gbDestino;

  data::TQuery& Linha() const;
  void verifica_conta_contabil(const rtl::Variant& empenho);

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void DBEdit2Exit(vcl::TObject* Sender);
  void DBEdit3Exit(vcl::TObject* Sender);
  void DBEdit4Exit(vcl::TObject* Sender);

 private:
  TF_Titulo_Pagar_Detalhe& detalhe_;
};

// "##,###,###,##0.00" text of a distribution total, the form the total check compares.
std::string TextoTotalRateio(double valor);
