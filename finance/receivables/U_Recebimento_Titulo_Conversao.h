#pragma once
// "Detalhes Recebimento" of a conversion: the receipt window's work rows (the titles of one
// client being converted) above, the new titles that replace them below. The window holds one
// transaction from its show: each new title saved in the detail is a step of it, OK adds the
// conversion with its items and commits all, Cancela or closing undoes all.
#include <functional>
#include <string>

#include "frame/forms/C_Filter.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Conversao_Detalhe;

class TF_Recebimento_Titulo_Conversao : public TFilter {
  VCL_CLASS(TF_Recebimento_Titulo_Conversao, TFilter)
 public:
  TF_Recebimento_Titulo_Conversao(vcl::TComponent* AOwner, TF_Recebimento_Titulo& recebimento);
  ~TF_Recebimento_Titulo_Conversao() override;

  vcl::TLabel* lbCliente;
  // Origin: this receipt's work rows.
  data::TQuery* Q_Origem;
  data::TDataSource* DS_Origem;
  vcl::TDBGrid* DBGridOrigem;
  vcl::TButton* b_exclui_origem;
  vcl::TLabel* lbTotalOrigem;
  data::TQuery* Q_Total;
  // Destination: the titles created in this dialog.
  data::TQuery* Q_Titulo_Destino;
  data::TUpdateSQL* Upd_Titulo_Destino;
  data::TDataSource* DS_Titulo_Destino;
  vcl::TDBGrid* DBGridDestino;
  vcl::TButton* b_adiciona;
  vcl::TButton* b_modifica;
  vcl::TButton* b_exclui;
  vcl::TButton* b_imprime;
  vcl::TLabel* lbTotalDestino;
  TF_Recebimento_Titulo_Conversao_Detalhe* F_Detalhe;

  double valor_novo_titulo = 0;
  // Shows the promissory note of a destination title (tests look at it).
  std::function<void(double titulo)> ImprimeNota;

  void FormShow(vcl::TObject* Sender);
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void B_OKClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender) override;
  void b_exclui_origemClick(vcl::TObject* Sender);
  void b_adicionaClick(vcl::TObject* Sender);
  void b_modificaClick(vcl::TObject* Sender);
  void b_excluiClick(vcl::TObject* Sender);
  void b_imprimeClick(vcl::TObject* Sender);

  double TotalOrigem();
  double TotalDestino();
  void AbreOrigem();

 private:
  void AtualizaTotais();
  void Desfaz();
  void Libera(bool gravar);
  TF_Recebimento_Titulo& recebimento_;
  bool proprio_ = false;  // the transaction is the window's own (else a save point of the caller's)
  bool retido_ = false;
};
