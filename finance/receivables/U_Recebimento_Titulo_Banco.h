#pragma once
// "Recebimento Título": the receipt of the gathered titles into a current account. OK writes
// one bank movement for the work rows' net total and one receipt row per work row, in one
// step that reads every title again under its row lock.
#include <string>

#include "frame/forms/C_Filter.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Banco_Detalhe;

class TF_Recebimento_Titulo_Banco : public TFilter {
  VCL_CLASS(TF_Recebimento_Titulo_Banco, TFilter)
 public:
  explicit TF_Recebimento_Titulo_Banco(TF_Recebimento_Titulo* recebimento);

  vcl::TEdit* Edit_Conta;
  vcl::TSpeedButton* b_conta;
  vcl::TLabel* Label_NomeConta;
  vcl::TLabel* Label_CodigoBanco;
  vcl::TLabel* Label_NomeBanco;
  vcl::TLabel* Label_CodigoAgencia;
  vcl::TLabel* Label_NomeAgencia;
  vcl::TEdit* Edit_Historico;
  vcl::TSpeedButton* b_historico;
  vcl::TLabel* Label_Historico;
  vcl::TEdit* Edit_Especie;
  vcl::TSpeedButton* b_especie;
  vcl::TEdit* Edit_Documento;
  vcl::TcxDateEdit* DataMovimento;
  vcl::TLabel* Label_Indice;
  vcl::TLabel* lbTotal;
  vcl::TDBGrid* DBGrid1;
  vcl::TButton* b_modifica;
  vcl::TButton* b_exclui;
  vcl::TPopupMenu* PopupGrade;
  vcl::TMenuItem* Modifica1;
  vcl::TMenuItem* Exclui1;
  TF_Recebimento_Titulo_Banco_Detalhe* Detalhe;

  double seq_conta = 0;
  double seq_movimento_bancario = 0;
  std::string operacao;

  // What the receipt window sets before showing it: date, total, proposed document,
  // the company's receipt history and the index.
  void Prepara();
  void FormShow(vcl::TObject* Sender);
  // The field checks; `usuario` when the clerk left the field (their messages are shown
  // then). False: the action stops.
  bool ContaExit(bool usuario);
  bool DocumentoExit();
  void HistoricoExit(bool usuario);
  void B_OKClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender) override;
  void Modifica();
  void Exclui();
  void AtualizaTotal();

 private:
  std::string FiltroEmpresa() const;
  void Grava(double total);
  TF_Recebimento_Titulo& rec_;
  double tipo_baixa_ = 0;
  bool doc_sequencial_ = false;
};

// Kind "B" of the receipt window: the bank receipt window on its work rows, shown modally.
void RecebimentoPorBanco(TF_Recebimento_Titulo& recebimento);
