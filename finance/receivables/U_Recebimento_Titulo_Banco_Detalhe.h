#pragma once
// "Detalhes Recebimento Título": one work row of a receipt, its value received as gross or
// net, two additions and two deductions with their ledger accounts, the date and a note.
// Opened on the receipt window's work query by the direct receipts, the bank receipt window
// and the cheque receipt window.
#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
  VCL_CLASS(TF_Recebimento_Titulo_Banco_Detalhe, TF_DetailGrid2)
 public:
  TF_Recebimento_Titulo_Banco_Detalhe(vcl::TComponent* AOwner, data::TDataSource* trabalho);

  vcl::TDBEdit* DBEditEspecie;
  vcl::TDBEdit* DBEditTitulo;
  vcl::TDBEdit* DBEditVencimento;
  vcl::TDBEdit* DBEditValor;
  vcl::TDBEdit* DBEditAberto;
  vcl::TRadioButton* RB_Bruto;
  vcl::TRadioButton* RB_Liquido;
  vcl::TDBEdit* DBEditBruto;
  vcl::TDBEdit* DBEditAcrescimo1;
  vcl::TDBEdit* DBEditAcrescimo2;
  vcl::TDBEdit* DBEditDesconto1;
  vcl::TDBEdit* DBEditDesconto2;
  vcl::TDBEdit* DBEditLiquido;
  vcl::TDBEdit* DBEditContaCA1;
  vcl::TDBEdit* DBEditContaCA2;
  vcl::TDBEdit* DBEditContaCD1;
  vcl::TDBEdit* DBEditContaCD2;
  vcl::TSpeedButton* b_ca1;
  vcl::TSpeedButton* b_ca2;
  vcl::TSpeedButton* b_cd1;
  vcl::TSpeedButton* b_cd2;
  vcl::TLabel* Label_CA1;
  vcl::TLabel* Label_CA2;
  vcl::TLabel* Label_CD1;
  vcl::TLabel* Label_CD2;
  vcl::TDBEdit* DBEditData;
  vcl::TDBMemo* DBMemoObservacao;

  // Set by the caller before opening: the receipt window's return mode and its local company.
  bool devolucao = false;
  double empresa_local = 0;

  // The six amount fields read-only (callers that fix the values), or the date editable.
  void ValoresSomenteLeitura();
  void HabilitaData();

  // Net from gross, or gross from net, by the chosen radio button.
  void Atualiza_Valor();
  // Checks the accounts, turns the typed account numbers into codes and saves the row:
  // outside return mode in a transaction of its own, in return mode as a step of the
  // caller's transaction that it keeps open.
  void Grava() override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;

 private:
  struct TConta {
    vcl::TDBEdit* valor;
    vcl::TDBEdit* conta;
    vcl::TSpeedButton* pesquisa;
    vcl::TLabel* descricao;
    const char* campoValor;
    const char* campoNumero;
    const char* campoCodigo;
    const char* permiteConta;
    const char* permiteValor;
    const char* falta;
  };
  std::string FiltroEmpresa() const;
  void ContaExit(const TConta& c);
  void PesquisaConta(const TConta& c);
  void Alterna();
  data::TDataSource* trabalho_;
  std::vector<TConta> contas_;
};
