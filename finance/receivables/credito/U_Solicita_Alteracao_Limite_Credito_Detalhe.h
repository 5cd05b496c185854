#pragma once
// "Detalhes Solicitação de Limite de Crédito": one request with the client's current credit
// situation beside it, for the client and for its network (head office).
#include <string>

#include "finance/receivables/credito/SituacaoCreditoCliente.h"
#include "frame/forms/C_DetailGrid5.h"
#include "platform/vcl/Vcl.h"

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
  VCL_CLASS(TF_Solicita_Alteracao_Limite_Credito_Detalhe, TF_DetailGrid5)
 public:
  TF_Solicita_Alteracao_Limite_Credito_Detalhe(vcl::TComponent* AOwner,
                                               data::TDataSource* DS_Solicitacao);

  vcl::TDBEdit* edCodigoCliente;
  vcl::TSpeedButton* b_cliente;
  vcl::TLabel* lbCGC;
  vcl::TDBEdit* edCGC;
  vcl::TLabel* lbRazaoSocial;
  vcl::TDBEdit* edRazaoSocial;
  vcl::TDBEdit* edNomeFantasia;
  vcl::TDBEdit* edValorSolicitado;
  vcl::TDBEdit* edMotivo;
  vcl::TDBText* lbSituacao;
  vcl::TDBText* lbOrigem;
  vcl::TGroupBox* gbSituacaoCliente;
  // Values of the client (column 0) and of its network (column 1), in the order of the
  // captions: credit limit, tolerance, debit, pending orders, balance, order limit.
  vcl::TLabel* lbValor[2][6];
  vcl::TLabel* lbTituloRede;
  vcl::TLabel* lbSituacaoCliente;

  // Order entry's request for its client: the list's query reopened, a new request of that
  // client and origin, shown modally. Refused, with the list's messages, when the user may
  // not ask for credit.
  void DadosCliente(const std::string& AOrigem, double ACodigoCliente);

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void Grava() override;
  void Novo() override;
  void edCodigoClienteExit(vcl::TObject* Sender);
  void b_clienteClick(vcl::TObject* Sender);

  // Fills the panel from the client of the current request.
  void MostraSituacaoCliente();
  const TSituacaoCliente& Situacao() const { return situacao_; }

 private:
  void AjustaPessoa(const std::string& tipoPessoa);
  data::TDataSource* ds_;
  TSituacaoCliente situacao_;
  std::string origemPedida_;  // set while DadosCliente opens its request
  double clientePedido_ = 0;
};

extern TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe;
