#pragma once
// Distribution of an agent's ("zavarudi") order among the agent's clients by quantity
// (TF_DistribuicaoZavarudi, "Distribuição"): each distribution names one client and one payment
// condition and lists products with quantities and unit prices; kits are distributed as their
// components. The billing run later turns the distributions into invoices.
#include <cstdint>
#include <string>

#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_DistribuicaoZavarudiDetalhe;

class TF_DistribuicaoZavarudi : public TF_Single_Form {
  VCL_CLASS(TF_DistribuicaoZavarudi, TF_Single_Form)
 public:
  explicit TF_DistribuicaoZavarudi(vcl::TComponent* AOwner);

  // Quantity of the line being changed (0 while adding): it counts as available again.
  double quantidade = 0;
  double sequencial_condicao = 0;
  double sequencial_distribuicao = 0;
  // The load whose first order is distributed (the billing window's current load).
  std::int64_t Romaneio = 0;

  vcl::TSpeedButton* b_desfaz;
  vcl::TPanel* Panel1;
  vcl::TDBText* DBText1;  // order number
  vcl::TLabel* Label_Agente;
  vcl::TDBText* DBText3;  // agent
  vcl::TDBText* DBText2;  // the order's payment condition
  vcl::TEdit* Edit_Cliente;
  vcl::TSpeedButton* b_cliente;
  vcl::TLabel* Label_Cliente;
  vcl::TEdit* Edit_Condicao;
  vcl::TSpeedButton* b_Condicao;
  vcl::TLabel* Label_Condicao;
  vcl::TLabel* Label_Distribuicao;
  vcl::TEdit* Edit_Distribuicao;
  vcl::TSpeedButton* b_distribuicao;
  vcl::TButton* b_executa;
  vcl::TGroupBox* GroupBox1;  // "A Distribuir"
  vcl::TDBGrid* DBGrid1;
  vcl::TGroupBox* GroupBox2;  // "Distribuição"
  vcl::TDBGrid* DBGrid2;
  vcl::TPanel* Panel2;
  vcl::TButton* b_adiciona;
  vcl::TButton* b_modifica;
  vcl::TButton* b_exclui;

  data::TQuery* Q_Pedido;
  data::TQuery* Q_Produto;
  data::TQuery* Q_Distribuicao;
  data::TUpdateSQL* Upd_Distribuicao;
  data::TQuery* Q_ItemDistribuicao;
  data::TUpdateSQL* Upd_ItemDistribuicao;
  data::TDataSource* DS_Pedido;
  data::TDataSource* DS_Produto;
  data::TDataSource* DS_ItemDistribuicao;

  TF_DistribuicaoZavarudiDetalhe* F_DistribuicaoZavarudiDetalhe = nullptr;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormDestroy(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void FormKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void B_SairClick(vcl::TObject* Sender) override;
  void b_clienteClick(vcl::TObject* Sender);
  virtual void Edit_ClienteExit(vcl::TObject* Sender);
  void b_CondicaoClick(vcl::TObject* Sender);
  virtual void Edit_CondicaoExit(vcl::TObject* Sender);
  void b_distribuicaoClick(vcl::TObject* Sender);
  void Edit_DistribuicaoExit(vcl::TObject* Sender);
  void Edit_DistribuicaoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  virtual void b_executaClick(vcl::TObject* Sender);
  void b_adicionaClick(vcl::TObject* Sender);
  void b_modificaClick(vcl::TObject* Sender);
  void b_excluiClick(vcl::TObject* Sender);
  void b_desfazClick(vcl::TObject* Sender);

  // Saves the current distribution (inserting it when new) and commits.
  virtual void Grava();
  void Cancela();
  void Atualiza();

  // The order being distributed (the load's first order; 0: none).
  std::int64_t Pedido() const;
  std::int64_t Representante() const;

 protected:
  // The line dialog: by quantity here, by weight in the weight window.
  virtual TF_DistribuicaoZavarudiDetalhe* CriaDetalhe();
  void AbreDistribuicao(std::int64_t id, std::int64_t cliente, std::int64_t pedido);
  void AbreItensDistribuicao(std::int64_t id);
  std::int64_t PreencheDistribuicao();
  bool CarregaDistribuicaoCliente();
  // True when the distribution has no line (after telling the clerk).
  bool VerificaItensDistribuicao(std::int64_t id);
  void AposLinha();
  // The typed client (0: none; -1: not a number, the clerk was told).
  std::int64_t Cliente();
  std::int64_t NumeroDistribuicao();
  bool SemCliente();
  void SalvaDistribuicao(std::int64_t cliente);
  bool exigeQuantidade_ = true;
};

extern TF_DistribuicaoZavarudi* F_DistribuicaoZavarudi;
