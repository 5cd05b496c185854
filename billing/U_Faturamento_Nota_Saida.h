#pragma once
// "Nota Fiscal de Saída": the header of one invoice of the billed-invoice list, for a new
// invoice typed by hand or an alteration. Saves through the list's query (written once).
#include "frame/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
  VCL_CLASS(TF_Faturamento_Nota_Saida, TF_DetailGrid2)
 public:
  TF_Faturamento_Nota_Saida(vcl::TComponent* AOwner, data::TQuery& nota);

  data::TDataSource* DS_Nota;
  vcl::TDBEdit* E_Pedido;
  vcl::TDBEdit* E_Nota;
  vcl::TDBEdit* E_Serie;
  vcl::TDBEdit* E_Especie;
  vcl::TDBEdit* E_Cliente;
  vcl::TDBEdit* E_Emissao;
  vcl::TDBEdit* E_Saida;
  vcl::TDBEdit* E_TotalProdutos;
  vcl::TDBEdit* E_ValorTotal;
  vcl::TDBEdit* E_Volumes;
  vcl::TDBEdit* E_EspecieVolumes;
  vcl::TDBEdit* E_PesoLiquido;
  vcl::TDBEdit* E_PesoBruto;
  vcl::TDBEdit* E_Observacoes;
  vcl::TDBEdit* E_Frete;

  // ---- the invoice's receivable titles
  vcl::TGroupBox* GroupBox_Titulos;
  vcl::TLabel* Label_Especie;
  vcl::TEdit* Edit1;  // collection species
  vcl::TLabel* Label24;
  vcl::TLabel* Label_Agente;
  vcl::TEdit* Edit2;  // sales agent
  vcl::TLabel* Label25;
  vcl::TLabel* Label_Condicao;
  vcl::TEdit* Edit3;  // payment condition code
  vcl::TLabel* Label27;
  vcl::TSpeedButton* b_GerarTitulo;
  vcl::TSpeedButton* b_adicionartitulo;
  vcl::TSpeedButton* b_modificartitulo;
  vcl::TDBGrid* DBGrid_Titulos;
  data::TQuery* Q_Titulos;
  data::TDataSource* DS_Titulos;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  // Products, discounts and the invoice's total and volumes into the record (saved with it).
  void Atualiza_Totais();
  void Q_TitulosAfterOpen(data::TDataSet& DataSet);
  void b_GerarTituloClick(vcl::TObject* Sender);
  void DBEdit4Exit(vcl::TObject* Sender);  // the order, by its number
  void DBEdit5Exit(vcl::TObject* Sender);  // the client
  void Edit1Exit(vcl::TObject* Sender);
  void Edit2Exit(vcl::TObject* Sender);
  void Edit3Exit(vcl::TObject* Sender);
  // The latest block-history row of the record's client is a block.
  bool ClienteBloqueado();

  // Locks what only a distributed load still open to changes may change: number, dates, order,
  // client and freight (and species and series for "FRIG"/"SOAP" companies).
  void DesabilitaAlteracoes(bool frigOuSoap);

  // Opens the window on the list's query: a new row (novo) or the current one; frees it after.
  // alteravel: the header may change (a new invoice, or a distributed load whose batches are
  // not distributed yet).
  static void EditaNota(vcl::TComponent* owner, data::TQuery& nota, bool novo, bool alteravel);
};
