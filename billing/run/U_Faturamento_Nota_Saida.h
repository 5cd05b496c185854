#pragma once
// "Detalhes Nota Fiscal": one invoice of the billed-invoice list, for a new invoice typed by
// hand or an alteration: header, items, transport, discounts, taxes and titles. The header
// saves through the list's query (written once); items, discounts and weighings are written as
// they are saved, inside the billing run's transaction when the list was opened from it.
#include <string>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Faturamento_Nota_Saida_Item;

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
  VCL_CLASS(TF_Faturamento_Nota_Saida, TF_DetailGrid2)
 public:
  TF_Faturamento_Nota_Saida(vcl::TComponent* AOwner, data::TQuery& nota);
  ~TF_Faturamento_Nota_Saida() override;

  data::TDataSource* DS_Nota;
  vcl::TPanel* Panel_Cabecalho;
  vcl::TSpeedButton* b_pedido;
  vcl::TSpeedButton* b_cliente;
  vcl::TDBText* DBText_Cliente;
  vcl::TDBEdit* DBEdit11;  // order category
  vcl::TSpeedButton* b_categoria;
  vcl::TDBText* DBText_Categoria;
  vcl::TLabel* Label_Selo;
  vcl::TLabel* Label_SeloSerie;
  vcl::TDBEdit* E_SeloNumero;
  vcl::TDBEdit* E_SeloDigito;
  vcl::TDBEdit* E_SeloSerie;
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TS_Itens;
  vcl::TTabSheet* TS_Transporte;
  vcl::TTabSheet* TS_Valores;
  vcl::TTabSheet* TS_Titulos;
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
  vcl::TDBEdit* E_Marca;

  // ---- items
  vcl::TDBGrid* DBGrid1;
  vcl::TPanel* Panel_Itens;
  vcl::TSpeedButton* B_Adiciona;
  vcl::TSpeedButton* B_Modifica;
  vcl::TSpeedButton* B_Exclui;
  vcl::TGroupBox* GroupBox_Volumes;
  data::TQuery* Q_Item_Saida;
  data::TUpdateSQL* Upd_Item_Saida;
  data::TDataSource* DS_Item_Saida;

  // ---- transport
  vcl::TDBEdit* DBEdit12;  // carrier
  vcl::TSpeedButton* b_transportadora;
  vcl::TDBText* DBText_Transportadora;
  vcl::TDBRadioGroup* RG_TipoFrete;
  vcl::TDBEdit* E_AliquotaFrete;

  // ---- values: discounts and taxes
  vcl::TDBText* DBText_TotalProdutos;
  vcl::TDBEdit* E_Natureza;
  vcl::TDBText* DBText_Natureza;
  vcl::TDBEdit* E_ObservacoesNota;
  vcl::TGroupBox* GroupBox_Descontos;
  vcl::TDBGrid* DBGrid_Desconto;
  vcl::TPanel* Panel_Descontos;
  vcl::TSpeedButton* b_adiciona_desconto;
  vcl::TSpeedButton* b_modifica_desconto;
  vcl::TSpeedButton* b_exclui_desconto;
  vcl::TLabel* Label_TotalDesconto;
  data::TQuery* Q_Desconto_Nota;
  data::TUpdateSQL* Upd_Desconto_Nota;
  data::TDataSource* DS_Desconto_Nota;
  vcl::TGroupBox* GroupBox_Tributacao;
  vcl::TDBGrid* DBGrid_Tributacao;
  vcl::TSpeedButton* b_gerar;
  data::TQuery* Q_Tributacao_Saida;
  data::TDataSource* DS_Tributacao_Saida;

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
  vcl::TSpeedButton* b_especie_cobranca;
  vcl::TSpeedButton* b_agente;
  vcl::TSpeedButton* b_condicao;
  vcl::TSpeedButton* b_GerarTitulo;
  vcl::TSpeedButton* b_adicionartitulo;
  vcl::TSpeedButton* b_modificartitulo;
  vcl::TDBGrid* DBGrid_Titulos;
  data::TQuery* Q_Titulos;
  data::TDataSource* DS_Titulos;

  // What the item dialog reads: the company's activity, the billing method, the load's
  // distribution and the key of the item being removed.
  std::string ramo;
  std::string calculo_faturamento;
  bool carga_distribuida = false;
  double item_saida = 0;
  // Weight of the weighings removed with the item being deleted.
  double pesagens_excluidas = 0;
  TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item = nullptr;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  // The invoice's items, in the form of its company's activity.
  void AbreItens();
  void B_AdicionaClick(vcl::TObject* Sender);
  void B_ModificaClick(vcl::TObject* Sender);
  void B_ExcluiClick(vcl::TObject* Sender);
  void Q_Item_SaidaAfterInsert(data::TDataSet& DataSet);
  void Q_Item_SaidaBeforePost(data::TDataSet& DataSet);
  void Q_Item_SaidaAfterPost(data::TDataSet& DataSet);
  void Q_Item_SaidaAfterDelete(data::TDataSet& DataSet);
  // "METODO_B": the database recomputes the invoice's weights (a step of the open
  // transaction, if any); the record takes them.
  void CalculaPesoB();
  void b_gerarClick(vcl::TObject* Sender);
  void b_adiciona_descontoClick(vcl::TObject* Sender);
  void b_modifica_descontoClick(vcl::TObject* Sender);
  void b_exclui_descontoClick(vcl::TObject* Sender);
  void Q_Desconto_NotaBeforePost(data::TDataSet& DataSet);
  void Q_Desconto_NotaAfterPost(data::TDataSet& DataSet);
  void b_pedidoClick(vcl::TObject* Sender);
  void b_clienteClick(vcl::TObject* Sender);
  void b_categoriaClick(vcl::TObject* Sender);
  void DBEdit11Exit(vcl::TObject* Sender);
  void b_transportadoraClick(vcl::TObject* Sender);
  void DBEdit12Exit(vcl::TObject* Sender);
  // Products, discounts and the invoice's total and volumes into the record (saved with it).
  void Atualiza_Totais();
  void Q_TitulosAfterOpen(data::TDataSet& DataSet);
  void b_GerarTituloClick(vcl::TObject* Sender);
  // A title of the invoice added or altered in the receivable title detail
  // (U_Faturamento_Nota_Saida_Titulos.cpp).
  void b_adicionartituloClick(vcl::TObject* Sender);
  void b_modificartituloClick(vcl::TObject* Sender);
  void DBEdit4Exit(vcl::TObject* Sender);  // the order, by its number
  void DBEdit5Exit(vcl::TObject* Sender);  // the client
  void b_especie_cobrancaClick(vcl::TObject* Sender);
  void b_agenteClick(vcl::TObject* Sender);
  void b_condicaoClick(vcl::TObject* Sender);
  void Edit1Exit(vcl::TObject* Sender);
  void Edit2Exit(vcl::TObject* Sender);
  void Edit3Exit(vcl::TObject* Sender);
  // The latest block-history row of the record's client is a block.
  bool ClienteBloqueado();

  // Locks what only a distributed load still open to changes may change: number, dates, order,
  // client, category, freight, items and discounts (and species and series for "FRIG"/"SOAP"
  // companies).
  void DesabilitaAlteracoes(bool frigOuSoap);

  // Opens the window on the list's query: a new row (novo) or the current one; frees it after.
  // alteravel: the header may change (a new invoice, or a distributed load whose batches are
  // not distributed yet).
  // cargaDistribuida: the load is distributed (its removed items free their batches).
  static void EditaNota(vcl::TComponent* owner, data::TQuery& nota, bool novo, bool alteravel,
                        bool cargaDistribuida = false);

 private:
  bool seloVisivel_ = true;
  void Audita(const std::string& texto, const std::string& acao);
  void SalvaAntes();  // the record written first and put back into editing
  void LigaTitulos();
  void AbreDescontos();
  void AbreTributacao();
};

// The invoice-titles window while it exists (the receivables rules ask for it).
extern TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida;
