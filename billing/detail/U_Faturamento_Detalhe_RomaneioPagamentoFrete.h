#pragma once
// "Detalhes Pagamento de Frete": one freight payment of a load with its components and, for a
// term payment, its instalments; it closes only when they add up to the contract.
#include "frame/forms/C_DetailGrid5.h"
#include "platform/vcl/cxGrid.h"

class TF_Faturamento_Detalhe_RomaneioPagamentoFrete : public TF_DetailGrid5 {
  VCL_CLASS(TF_Faturamento_Detalhe_RomaneioPagamentoFrete, TF_DetailGrid5)
 public:
  // fonte: the data source of the load window's payments.
  TF_Faturamento_Detalhe_RomaneioPagamentoFrete(vcl::TComponent* AOwner, data::TDataSource* fonte);

  vcl::TDBEdit* DBEResponsavel;
  vcl::TSpeedButton* B_Entidade;
  vcl::TLabel* lblResponsavel;
  vcl::TDBLookupComboBox* DBLK_TipoPagamento;
  vcl::TDBEdit* DBEValorTotal;
  vcl::TDBEdit* DBECNPJ;
  vcl::TDBEdit* DBEBanco;
  vcl::TSpeedButton* B_Banco;
  vcl::TLabel* lblBanco;
  vcl::TDBEdit* DBEAgencia;
  vcl::TDBEdit* DBEDigito;
  vcl::TDBEdit* DBEChavePix;
  vcl::TDBEdit* DBEValorContrato;
  vcl::TDBEdit* DBEVALORADIANTAMENTO;
  vcl::TDBCheckBox* cbAltoDesempenho;
  vcl::TDBCheckBox* cbAnteciparAdiantamento;
  vcl::TDBRadioGroup* rgAntecipacaoParcela;
  vcl::TPageControl* pgcDetalhes;
  vcl::TTabSheet* TBS_Componentes;
  vcl::TTabSheet* TBS_PagamentoPrazo;
  vcl::TcxGrid* grdComponentes;
  vcl::TcxGridDBTableView* grdComponentesView;
  vcl::TButton* B_AddCompPag;
  vcl::TButton* B_ModCompPag;
  vcl::TButton* B_ExcluiCompPag;
  vcl::TcxGrid* grdPrazo;
  vcl::TcxGridDBTableView* grdPrazoView;
  vcl::TButton* B_AddInfoPrazo;
  vcl::TButton* B_ModPagPrazo;
  vcl::TButton* B_ExcluiPagPrazo;
  data::TQuery* Q_TipoPagamento;
  data::TQuery* Q_ComponentesPagFrete;
  data::TUpdateSQL* UPD_ComponentesPagFrete;
  data::TQuery* Q_InformacoesPagPrazo;
  data::TUpdateSQL* UPD_InformacoesPagPrazo;

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void DBLK_TipoPagamentoExit(vcl::TObject* Sender);
  void DBEVALORADIANTAMENTOExit(vcl::TObject* Sender);
  void DBEBancoExit(vcl::TObject* Sender);
  void DBEAgenciaExit(vcl::TObject* Sender);
  void DBECNPJExit(vcl::TObject* Sender);
  void DBEResponsavelExit(vcl::TObject* Sender);
  void B_AddCompPagClick(vcl::TObject* Sender);
  void B_ModCompPagClick(vcl::TObject* Sender);
  void B_ExcluiCompPagClick(vcl::TObject* Sender);
  void B_AddInfoPrazoClick(vcl::TObject* Sender);
  void B_ModPagPrazoClick(vcl::TObject* Sender);
  void B_ExcluiPagPrazoClick(vcl::TObject* Sender);

 private:
  data::TField* Campo(const char* nome) const;
  std::string Texto(vcl::TDBEdit* e) const;
  double IdPagamento() const;
  void ReabreDetalhes();
  void RegraAdiantamento(bool foco);
  void DestinoBanco();
  void GravaPagamentoAntes();
  void Detalhe(bool componente, bool novo);
  void ExcluiDetalhe(data::TQuery& q);
};
