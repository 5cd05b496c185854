#pragma once
// "Solicitação de Limite de Crédito": the requests for a new credit limit of a period and
// client, which the credit analysts decide elsewhere. Only users the sales parameters allow
// may use it.
#include "frame/forms/C_EntryGrid5.h"
#include "platform/vcl/Vcl.h"

class TF_Solicita_Alteracao_Limite_Credito_Detalhe;

// The requests' query on the shared session: rows of the client (0 = all) from the first
// date up to the whole last day, with the texts of situation and origin.
extern const char* const kSqlSolicitacaoLimite;

class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
  VCL_CLASS(TF_Solicita_Alteracao_Limite_Credito, TF_EntryGrid5)
 public:
  explicit TF_Solicita_Alteracao_Limite_Credito(vcl::TComponent* AOwner);
  ~TF_Solicita_Alteracao_Limite_Credito() override;

  vcl::TPanel* pnFiltro;
  vcl::TcxDateEdit* dtInicial;
  vcl::TcxDateEdit* dtFinal;
  vcl::TEdit* edCliente;
  vcl::TSpeedButton* b_cliente;
  vcl::TLabel* lbCliente;
  vcl::TcxGrid* grdSolicitacao;
  vcl::TcxGridDBBandedTableView* viewSolicitacao;
  vcl::TMenuItem* Localiza1;
  TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Detalhe;

  void FormShow(vcl::TObject* Sender) override;
  void B_LocalizaClick(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender);
  void B_AlteraClick(vcl::TObject* Sender) override;
  void B_ExcluiClick(vcl::TObject* Sender) override;
  void edClienteExit(vcl::TObject* Sender);
  void b_clienteClick(vcl::TObject* Sender);

  // Reads the requests again with the period and client of the filter.
  void AbreSolicitacoes();
  // The client typed in the filter (0 = every client).
  double ClienteFiltro() const;

 private:
  void NovaSolicitacao(data::TDataSet& ds);
};

extern TF_Solicita_Alteracao_Limite_Credito* F_Solicita_Alteracao_Limite_Credito;

// The client search of the list and of the record window: code, legal name and CNPJ, by
// legal name. Null when the clerk gives up.
rtl::Variant PesquisaClienteLimite(vcl::TForm* dono);
